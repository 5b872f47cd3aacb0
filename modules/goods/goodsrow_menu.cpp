// The goods library's entries in the host's menu: the lists and processes
// the warehouse staff start, each under the caption of the window it opens.
// The forms, pick lists and prints are reached from these lists.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(goodsrow, "&Roba",
               {"&Nalozi", "ROBNO KNJIGOVODSTVO - NALOZI", "BrowseNaloziROB"},
               {"&Nalozi", "ROBNO KNJIGOVODSTVO - NALOZI NIVELACIJA", "BrowseNaloziRobN"},
               {"&Nalozi", "NALOZI INVENTARA MAGACINA", "BrowseInvNalRob"},
               {"&Nalozi", "NALOZI POPISA MAGACINA", "NalogPopisaROB"},
               {"&Nalozi", "KREIRANJE POČETNOG STANJA ... (ROBNO-MATERIJALNO)", "PS_ROB"},
               {"&Šifarnici", "ARTIKLI", "BrowseArtikliROB"},
               {"&Šifarnici", "MAGACINI", "BrowseMagaciniROB"},
               {"&Šifarnici", "PROIZVOĐAČI", "BrowseBrand"},
               {"&Šifarnici", "KATEGORIJE ARTIKALA", "BrowseKategorijeART"},
               {"&Šifarnici", "ARTIKLI INFO", "BrowseARTINFO"},
               {"&Šifarnici", "ATRIBUTI ARTIKALA", "BrowseAtArt"},
               {"&Šifarnici", "RASPOLOŽIVI LAGER DOBAVLJAČA", "BrowseDArtikli"},
               {"&Cenovnik", "KOPIJE CENOVNIKA MAGACINA", "KopijeRobCenov"},
               {"&Cenovnik", "VRSTE POSEBNIH CENOVNIKA", "VrstePosebnihCen"},
               {"&Cenovnik", "SVI ARTIKLI U CENOVNIK", "SVIUCENOVNIK"},
               {"&Cenovnik", "KONTROLA CENOVNIKA MAGACINA", "KontrolaCenovnikaROB"},
               {"&Stanje", "STANJA ARTIKALA ZA IZABRANI PERIOD", "StanjaROB"},
               {"&Stanje", "STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", "StanjaROBnaStanju"},
               {"&Stanje", "STANJA ARTIKALA", "TrenutnaStanjaROB"},
               {"&Stanje", "ARTIKLI (sa stanjem ispod minimuma)", "ArtikliMinimumROB"},
               {"&Stanje", "ROBNO KNJIGOVODSTVO (SVE STAVKE)", "SveStavkeROB"},
               {"&Stanje", "PRESABIR ARTIKALA", "PRESABIRROB"},
               {"&Stanje", "POPISNE LISTE", "PopisneListeROB"},
               {"&Etikete", "ISPIS ETIKETA ARTIKALA MAGACINA", "IzborEtiketaROB"},
               {"&Etikete", "ETIKETE SA CENOM I BARKODOM", "IspisEtiketaCenaBR"},
               {"&Etikete", "ETIKETE SA CENOM", "IspisEtiketaCenaR"},
               {"&Etikete", "ETIKETE SA BROJEM SPISKA (75x50)", "IspisEteketaL75x50"});
