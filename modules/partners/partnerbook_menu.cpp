// The partner library's entries in the host's menu: the lists and processes
// a bookkeeper starts, each under the caption of the window it opens. The
// forms, pick lists and prints are reached from these lists.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(partnerbook, "&Komitenti",
               {"&Nalozi", "KNJIŽENJE - NALOZI", "BrowseNalozis"},
               {"&Nalozi", "NALOZI", "VidiNalogeSAL"},
               {"&Obrade", "PRESABIR NALOGA I KARTICA", "PRESABIRSAL"},
               {"&Šifarnici", "KOMITENTI", "BrowseNazivi"},
               {"&Šifarnici", "SINTETIČKA KONTA", "BrowseSintetikeSAL"},
               {"&Stanja", "STANJA ANALITIČKIH KARTICA (za traženi period)", "StanjaPeriodSAL"},
               {"&IOS", "STANJA ANALITIČKIH KARTICA (za traženi period)", "IzborKomitentaO"},
               {"&Stanja", "RAČUNI KOJI DOSPEVAJU U ZADATOM PERIODU", "RacuniKojiDospevaju"},
               {"&Stanja", "PREDLOG ZA KOMPENZACIJU", "PredlogKompenzacije"});
