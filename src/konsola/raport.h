#pragma once

// The report of `poscig --analiza`: for each level, the chances of best and
// of random play, the expected counts of both rounds, and the best move for
// every position. Computed afresh, in milliseconds.
void pokazAnalize();
