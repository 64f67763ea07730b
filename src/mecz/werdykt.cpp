/*
 * Compares the rounds' counts: 9 fleeing against 7 chasing gives wygrana.
 */
#include "mecz/werdykt.h"

Werdykt werdykt(int ruchyUcieczki, int ruchyPogoni) {
  if (ruchyUcieczki > ruchyPogoni) {
    return Werdykt::wygrana;
  }
  return ruchyUcieczki < ruchyPogoni ? Werdykt::przegrana : Werdykt::remis;
}
