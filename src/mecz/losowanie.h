// The one way in which the matches and the computer's policies use the
// random generator. The game links the C library's generator; tests link a
// scripted list of results in its place.
#pragma once

// Seeds the generator; called once at the start of every match.
void zasiejLosowanie();

// One result of rand(), to be reduced by the caller with % 9, % 10 or % 100.
int losuj();
