#include "menu.h"

int main() {
  return menuGlowne();
}
