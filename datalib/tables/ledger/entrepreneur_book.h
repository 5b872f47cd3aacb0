// General ledger tables: entrepreneurs' income and expense book.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The book (form PK-1); amounts are exact decimals with 2 places.
struct Poslov : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text NALOG{this, "NALOG", 20};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::DecimalField PRODROBE2{this, "PRODROBE2", 6, 2};                  // 4A
    dh::db::DecimalField PRODROBE1{this, "PRODROBE1", 6, 2};                  // 4B
    dh::db::DecimalField PRODROBE0{this, "PRODROBE0", 6, 2};                  // 5
    dh::db::DecimalField PRODUSLUGA7{this, "PRODUSLUGA7", 6, 2};              // 6a
    dh::db::DecimalField PRODUSLUGA0{this, "PRODUSLUGA0", 6, 2};              // 6b
    dh::db::DecimalField OSTALIPRIHODI{this, "OSTALIPRIHODI", 6, 2};          // 7
    dh::db::DecimalField PRIHOD{this, "PRIHOD", 6, 2};                        // 8
    dh::db::DecimalField PDV_OBRACUNATI{this, "PDV_OBRACUNATI", 6, 2};        // 9
    dh::db::DecimalField PDV_PRETHODNI{this, "PDV_PRETHODNI", 6, 2};          // 10
    dh::db::DecimalField PDV_UPLACEN{this, "PDV_UPLACEN", 6, 2};              // 11
    dh::db::DecimalField NABAVNAVREDNOST{this, "NABAVNAVREDNOST", 6, 2};      // 12
    dh::db::DecimalField VREDNOSTPROIZVODA{this, "VREDNOSTPROIZVODA", 6, 2};  // 13
    dh::db::DecimalField RUC{this, "RUC", 6, 2};                              // 14
    dh::db::DecimalField OBRACUNATPDV{this, "OBRACUNATPDV", 6, 2};            // 15
    dh::db::DecimalField PRODAJNAVREDNOST{this, "PRODAJNAVREDNOST", 6, 2};    // 16
    dh::db::DecimalField TROSKOVIZARADA{this, "TROSKOVIZARADA", 6, 2};        // 17
    dh::db::DecimalField TROSKOVIUSLUGA{this, "TROSKOVIUSLUGA", 6, 2};        // 18
    dh::db::DecimalField FINANSIJSKIRASHODI{this, "FINANSIJSKIRASHODI", 6, 2};// 19
    dh::db::DecimalField RASHODI{this, "RASHODI", 6, 2};                      // 20
    dh::db::DecimalField UPLATA{this, "UPLATA", 6, 2};                        // 21
    dh::db::DecimalField ISPLATA{this, "ISPLATA", 6, 2};                      // 22
    dh::db::Byte TIP{this, "TIP"};                                            // the form's "K" mark
    dh::db::Key PORB{this, "PORB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PODATUMU{this, "PODATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    Poslov() : Table(def()) {
        PORB.setDescription("PK1:PoRB");
        PODATUMU.setDescription("PK1:PoDatumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Poslov, PK1)

// The taxpayer whose book it is.
struct Firma : dh::db::Table {
    dh::db::Long ID{this, "ID"};
    dh::db::Text OBVEZNIK{this, "OBVEZNIK", 30};
    dh::db::Text MESTO{this, "MESTO", 30};
    dh::db::Text OPSTINA{this, "OPSTINA", 30};
    dh::db::Text SHOBVEZ{this, "SHOBVEZ", 20};
    dh::db::Text DELATNOST{this, "DELATNOST", 20};
    dh::db::FixedText OBRPOREZA{this, "OBRPOREZA", 11};
    dh::db::Key POID{this, "POID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    Firma() : Table(def()) { POID.setDescription("FIR:PoId"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Firma, FIR)
