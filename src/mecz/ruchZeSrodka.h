#pragma once

// The computer on the centre and the player on an edge cell t (2, 4, 6 or 8):
// the cell for the second draw s = rand() % 10. Both hard policies use it:
// t and staying on 5 with 1/10 each, the other four cells of t's reach with
// 1/5 each. Returns 5 for any other t.
int ruchZeSrodka(int t, int s);
