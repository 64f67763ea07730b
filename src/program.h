#pragma once

// The whole program behind main: reads the options and hands over to what
// they ask for, by default the dialogue. Returns the exit status: 0, 1 when
// standard input or output failed, 2 for a wrong command line.
int program(int argc, char* argv[]);
