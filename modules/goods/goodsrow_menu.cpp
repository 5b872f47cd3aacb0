// The goods library's entries in the host's menu: the lists and processes
// the warehouse staff start, each under the caption of the window it opens.
// The forms, pick lists and prints are reached from these lists.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(goodsrow, "&Roba",
               {"&Šifarnici", "ARTIKLI", "BrowseArtikliROB"},
               {"&Šifarnici", "MAGACINI", "BrowseMagaciniROB"},
               {"&Cenovnik", "KOPIJE CENOVNIKA MAGACINA", "KopijeRobCenov"},
               {"&Cenovnik", "VRSTE POSEBNIH CENOVNIKA", "VrstePosebnihCen"},
               {"&Cenovnik", "SVI ARTIKLI U CENOVNIK", "SVIUCENOVNIK"},
               {"&Cenovnik", "KONTROLA CENOVNIKA MAGACINA", "KontrolaCenovnikaROB"});
