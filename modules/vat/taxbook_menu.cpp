// The VAT library's entries in the host's menu, each under the caption of
// the window it opens.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(taxbook, "&PDV",
               {"&Šifarnici", "VRSTE PDV EVIDENCIJE", "BrowseTIPEVID"});
