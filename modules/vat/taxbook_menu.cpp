// The VAT library's entries in the host's menu, each under the caption of
// the window it opens. Forms and pick lists are reached from these lists.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(taxbook, "&PDV",
               {"&Evidencija", "PDV EVIDENCIJA", "BrowsePDVEVID"},
               {"&Evidencija", "ODREDI PERIOD ZA PREGLED", "OdrediPeriodPDV"},
               {"&Evidencija", "REKAPITULACIJA", "pdvaop"},
               {"&Evidencija", "EVIDENCIJA PRETHODNOG POREZA", "BrowseEPP"},
               {"&Evidencija", "Browse the SEFP file", "PojedinacnaPDVe"},
               {"&Evidencija", "ZBIRNA PDV EVIDENCIJA", "ZbirnaPDVe"},
               {"&Evidencija", "PDV NADOKNADE", "PregledNadoknade"},
               {"&Evidencija", "OBRAZAC REF 4E", "ObrazacREF4E"},
               {"&Šifarnici", "Vrste PDV evidencija", "BrowseTIPEVID"},
               {"&Knjige", "PDV EVIDENCIJA", "PDVKnjige"},
               {"&Knjige", "Unesi vremenski interval za pregled", "RPDVKnjige"},
               {"&Šifarnici", "POPDV", "BrowsePOPDV"},
               {"&Šifarnici", "PDV Kategorije", "BrowsePDVK"},
               {"&Šifarnici", "PDV Oslobodjenje", "BrowsePDVI"},
               {"&Šifarnici", "PORESKE STOPE", "PoreskeStopeFKP"});
