// The invoicing library's entries in the host's menu, each under the caption
// of the window it opens. The pick lists and forms are reached from the
// invoice windows.
#include "datalib/runtime/exports.h"

DH_EXPORT_MENU(billbook, "&Fakturisanje",
               {"&Fakture", "IZRADA FAKTURA", "BrowseFakture"},
               {"&Fakture", "SPISAK FAKTURA", "SpiskoviFaktura"},
               {"&Fakture", "SPISAK SVIH FAKTURA", "SpisakSveFakture"},
               {"&Fakture", "FAKTURE MALOPRODAJE", "BrowseMalFakture"},
               {"&Fakture", "GRUPNO KNJIŽENJE FAKTURA MALOPRODAJE", "GrupnoKnjF"},
               {"&Fakture", "PROVERA ZADUZENJA", "PROVERAZADUZENJAZAD"},
               {"&Fakture", "KREIRANJE FAKTURA PO OTPREMNICAMA", "KreirajFaktureOTP"},
               {"&Fakture", "KREIRANJE FAKTURA PO UGOVORIMA", "KreirajFaktureUGO"},
               {"&Kontrole", "KONTROLA (FAKTURE VELEPRODAJA)", "CHK_FAK"},
               {"&Kontrole", "KONTROLA (INTERNI RAČUNI) - MAGACINI", "CHK_IRN_ROB"},
               {"&Kontrole", "KONTROLA (INTERNI RAČUNI) - PRODAVNICE", "CHK_IRN_PRO"},
               {"&Šifarnici", "PODACI O FIRMI (ČLAN 22)", "BrowseClan22"},
               {"&Šifarnici", "PODACI ZA SWIFT NA FAKTURI", "BrowseSwift"},
               {"&Šifarnici", "PODACI ZA FAKTURISANJE", "BrowseKlauzula"},
               {"&Šifarnici", "SPISAK KOMITENATA ZA FAKTURISANJE PO UGOVORIMA", "BrowseSabloniF"},
               {"&Šifarnici", "NAPOMENE ZA FAKTURE PO UGOVORIMA", "BrowseNAPOMF"},
               {"&Šifarnici", "IZBOR TEKUĆIH RAČUNA", "PodesavanjeRacuna"});
