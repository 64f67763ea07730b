// One header, named where this file is built, included as a file of one
// library would include it.
#include NAGLOWEK
