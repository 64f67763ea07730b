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
