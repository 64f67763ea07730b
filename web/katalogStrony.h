// The catalog of the page's language: what the page loads from its JSON
// (made from po/LANG.po), the stand-in for gettext's catalogs there.
#pragma once

#include <map>
#include <string>
#include <vector>

struct KatalogStrony {
  std::string jezyk;  // "" for the Polish texts themselves
  // By message id (a context is joined to it by EOT, as gettext does):
  // the translation, or its forms for one and for more.
  std::map<std::string, std::vector<std::string>, std::less<>> wpisy;
};

// The one catalog in use in the page.
KatalogStrony& katalogStrony();

// Takes the catalog that the page loaded, in the language `jezyk` ("" for
// the Polish texts), its entries in one text (a few calls across, where an
// entry a call would cost the page's thread much more): each entry an id
// and its forms, parted by US (0x1f), the entries by RS (0x1e).
void ustawKatalogStrony(const std::string& jezyk, const std::string& wpisy);
