// The general ledger's entries in the host's menu: the lists and processes a
// bookkeeper starts, each under the caption of the window it opens. The
// forms, pick lists, line lists and prints are reached from these lists.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(ledgerline, "&Glavna knjiga",
               {"&Nalozi", "KNJIŽENJE", "FINNalozi"},
               {"&Nalozi", "NEZATVORENI NALOZI", "Nezatvoreni"},
               {"&Nalozi", "STANJA NALOGA", "StanjaNaloga"},
               {"&Nalozi", "STANJA NALOGA GLAVNE KNJIGE", "StanjaNalogaGK"},
               {"&Nalozi", "NALOZI PO KLASAMA", "ProveraNaloga"},
               {"&Šifarnici", "KLASE", "BrowseKLASE"},
               {"&Šifarnici", "SINTETIČKA KONTA", "BrowseSintetike"},
               {"&Šifarnici", "ANALITIČKA KONTA", "BrowseAnalitike"},
               {"&Šifarnici", "KONTNI PLAN", "TreePlan"},
               {"&Šifarnici", "TROŠKOVNA MESTA", "BrowseTRMesta"},
               {"&Obrade", "PRESABIR NALOGA", "PRESABIRNALOGAGK"},
               {"&Obrade", "PROVERA PROMETA", "PROVERAPROMETA"},
               {"&Obrade", "IZMENA KONTNOG PLANA", "IzmenaKonta"},
               {"&Obrade", "ZATVARANJE KARTICA", "ZatvoriKartice"},
               {"&Obrade", "KREIRANJE POČETNOG STANJA ...", "PS_FIN"},
               {"&Kartice i dnevnik", "IZBOR ANALITIČKE KARTICE", "IzborKartice"},
               {"&Kartice i dnevnik", "DNEVNIK KNJIŽENJA - EUR", "DnevnikEUR"},
               {"&Kartice i dnevnik", "DNEVNIK KNJIŽENJA U XML", "XML_DNEVNIK"},
               {"&PK-1", "PODACI O FIRMI", "BrowseFirma"},
               {"&PK-1", "PK-1 POSLOVNA KNJIGA", "BrowsePoslov"});
