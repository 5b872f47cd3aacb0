// The transport register: drivers (SOFERI) and their account entries
// (SOFAKONT), trip orders (DISPOZ), the per-driver and per-vehicle work
// tables (DISPOZS, DISPOZV, named by DISPOZS_DAT and DISPOZV_DAT), vehicles
// (VOZILA) with their service (VOZSERV) and fuelling (VOZTANK) records.
//
// The file managers of DISPOZ, VOZILA, VOZSERV and VOZTANK check that the
// codes and names a row holds exist in the registers they name (a blank one
// is accepted); a row that fails a check is not inserted or updated.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct SOFERI : dh::db::Table {
    dh::db::Text SHSOFERA{this, "SHSOFERA", 6};  // driver code
    dh::db::Text IME{this, "IME", 30};           // name
    dh::db::Text ADRESA{this, "ADRESA", 30};
    dh::db::Text MESTO{this, "MESTO", 30};
    dh::db::Long DATUMR{this, "DATUMR"};         // date of birth
    dh::db::Text JMBG{this, "JMBG", 14};         // personal identity number
    dh::db::Text LK{this, "LK", 30};             // identity-card number
    dh::db::Text TELEFON{this, "TELEFON", 20};
    dh::db::Text ZAPOSLEN{this, "ZAPOSLEN", 3};  // employment marker
    dh::db::Key PO_SHSOFERA{this, "PO_SHSOFERA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHSOFERA}};
    dh::db::Key PO_IMENU{this, "PO_IMENU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&IME, &SHSOFERA}};
    SOFERI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SOFERI, SOF)

struct SOFAKONT : dh::db::Table {
    dh::db::Text SHSOFERA{this, "SHSOFERA", 6};  // driver (SOFERI)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long VEZA{this, "VEZA"};             // link number
    dh::db::Text OPIS{this, "OPIS", 30};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Text RECNO{this, "RECNO", 40};       // keeps entries of one driver and day apart
    dh::db::Key PO_SOFERU{this, "PO_SOFERU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHSOFERA, &DATUM, &RECNO}};
    SOFAKONT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SOFAKONT, SOFA)

struct DISPOZ : dh::db::Table {
    dh::db::Long REDBR{this, "REDBR"};                // order number, given by the caller
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Byte MESEC{this, "MESEC"};
    dh::db::Text SHSOFERA{this, "SHSOFERA", 6};       // driver (SOFERI)
    dh::db::Text SHVOZILA{this, "SHVOZILA", 6};       // vehicle (VOZILA)
    dh::db::Text PLATILAC{this, "PLATILAC", 6};       // payer (NAZIVI)
    dh::db::Text ZAKOGA{this, "ZAKOGA", 30};          // customer (IMENAKUPACA)
    dh::db::Text SHKAT{this, "SHKAT", 13};            // article category (KATARTIK)
    dh::db::Text ROBA{this, "ROBA", 30};
    dh::db::Real TONA{this, "TONA"};
    dh::db::Text UTOVAR{this, "UTOVAR", 31};
    dh::db::Text ISTOVAR{this, "ISTOVAR", 31};
    dh::db::ULong POCETNA{this, "POCETNA"};           // odometer at the start
    dh::db::Long KRAJNJA{this, "KRAJNJA"};            // odometer at the end (signed)
    dh::db::ULong PREDJENO{this, "PREDJENO"};         // kilometres travelled
    dh::db::Real GORIVOL{this, "GORIVOL"};
    dh::db::Real GORIVODIN{this, "GORIVODIN"};
    dh::db::Real PTROSAK{this, "PTROSAK"};
    dh::db::Real NTROSAK{this, "NTROSAK"};
    dh::db::Real VREDNOST{this, "VREDNOST"};
    dh::db::Real IVREDNOST{this, "IVREDNOST"};
    dh::db::Real SATIRADA{this, "SATIRADA"};
    dh::db::Text PRIK1{this, "PRIK1", 10};            // first trailer
    dh::db::Text PRIK2{this, "PRIK2", 10};            // second trailer
    dh::db::Byte GOTOVO{this, "GOTOVO"};
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Real PUTARINA{this, "PUTARINA"};
    dh::db::Real NOCENJE{this, "NOCENJE"};
    dh::db::Real TROSKOVI{this, "TROSKOVI"};
    dh::db::Text OTPREMNICA{this, "OTPREMNICA", 20};  // dispatch-note number
    dh::db::Short UDALJENOST{this, "UDALJENOST"};
    dh::db::Real POCETNISATI{this, "POCETNISATI"};
    dh::db::Real KRAJSATI{this, "KRAJSATI"};
    dh::db::Key PO_REDBR{this, "PO_REDBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REDBR}};
    dh::db::Key PO_VOZILU{this, "PO_VOZILU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHVOZILA, &DATUM, &REDBR}};
    dh::db::Key PO_VOZACU{this, "PO_VOZACU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHSOFERA, &DATUM, &REDBR}};
    dh::db::Key PO_PLATIOCU{this, "PO_PLATIOCU", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                            {&PLATILAC, &DATUM, &REDBR}};
    DISPOZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DISPOZ, DIS)

// The trip-order measures of one driver (DISPOZS) or one vehicle (DISPOZV):
// the fields of DISPOZ without its number, dates, trailers, flags and costs.
struct DispozWorkFields : dh::db::Table {
    dh::db::Text SHSOFERA{this, "SHSOFERA", 6};
    dh::db::Text SHVOZILA{this, "SHVOZILA", 6};
    dh::db::Text PLATILAC{this, "PLATILAC", 6};
    dh::db::Text ZAKOGA{this, "ZAKOGA", 30};
    dh::db::Text SHKAT{this, "SHKAT", 13};
    dh::db::Text ROBA{this, "ROBA", 30};
    dh::db::Real TONA{this, "TONA"};
    dh::db::Text UTOVAR{this, "UTOVAR", 31};
    dh::db::Text ISTOVAR{this, "ISTOVAR", 31};
    dh::db::ULong POCETNA{this, "POCETNA"};
    dh::db::Long KRAJNJA{this, "KRAJNJA"};
    dh::db::ULong PREDJENO{this, "PREDJENO"};
    dh::db::Real GORIVOL{this, "GORIVOL"};
    dh::db::Real GORIVODIN{this, "GORIVODIN"};
    dh::db::Real PTROSAK{this, "PTROSAK"};
    dh::db::Real NTROSAK{this, "NTROSAK"};
    dh::db::Real VREDNOST{this, "VREDNOST"};
    dh::db::Real IVREDNOST{this, "IVREDNOST"};
    dh::db::Real SATIRADA{this, "SATIRADA"};
    dh::db::Real POCETNISATI{this, "POCETNISATI"};
    dh::db::Real KRAJSATI{this, "KRAJSATI"};
    explicit DispozWorkFields(const dh::db::TableInfo& d) : Table(d) {}
};

struct DISPOZS : DispozWorkFields {
    dh::db::Key PO_VOZACU{this, "PO_VOZACU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHSOFERA}};
    DISPOZS() : DispozWorkFields(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DISPOZS, DISS)

struct DISPOZV : DispozWorkFields {
    dh::db::Key PO_VOZILU{this, "PO_VOZILU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVOZILA}};
    DISPOZV() : DispozWorkFields(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DISPOZV, DISV)

struct VOZILA : dh::db::Table {
    dh::db::Text SHVOZILA{this, "SHVOZILA", 6};      // vehicle code
    dh::db::Text REGBR{this, "REGBR", 20};           // registration number
    dh::db::Text NAZIV{this, "NAZIV", 30};
    dh::db::Long DATUMR{this, "DATUMR"};             // registration date
    dh::db::Byte SOPSTVENO{this, "SOPSTVENO"};       // own vehicle
    dh::db::Text SHVLASNIKA{this, "SHVLASNIKA", 6};  // owner (NAZIVI)
    dh::db::ULong POCETNA{this, "POCETNA"};          // initial odometer reading
    dh::db::Real POCETNISATI{this, "POCETNISATI"};   // initial hour-meter reading
    dh::db::Byte RM{this, "RM"};
    dh::db::Key PO_SHVOZILA{this, "PO_SHVOZILA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVOZILA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &SHVOZILA}};
    dh::db::Key PO_REGBR{this, "PO_REGBR", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&REGBR}};
    VOZILA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VOZILA, VOZ)

struct VOZSERV : dh::db::Table {
    dh::db::Text SHVOZILA{this, "SHVOZILA", 6};     // vehicle (VOZILA)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 30};
    dh::db::Text NAPOMENA{this, "NAPOMENA", 1024};
    dh::db::Real VREDNOST{this, "VREDNOST"};
    dh::db::Long KM{this, "KM"};                    // odometer reading
    dh::db::Text RACUN{this, "RACUN", 20};          // invoice number
    dh::db::Real SATI{this, "SATI"};                // hour-meter reading
    dh::db::Key PO_SHVOZILA{this, "PO_SHVOZILA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVOZILA, &DATUM, &KM}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &SHVOZILA, &KM}};
    VOZSERV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VOZSERV, VOZS)

struct VOZTANK : dh::db::Table {
    dh::db::Text SHVOZILA{this, "SHVOZILA", 6};  // vehicle (VOZILA)
    dh::db::Long KM{this, "KM"};                 // odometer reading at fuelling
    dh::db::Real LITARA{this, "LITARA"};
    dh::db::Real DINARA{this, "DINARA"};
    dh::db::Real EURIZNOS{this, "EURIZNOS"};
    dh::db::Long VEZA{this, "VEZA"};             // link number
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text GDE{this, "GDE", 6};            // filling station (NAZIVI)
    dh::db::Text RACUN{this, "RACUN", 20};
    dh::db::Real SATI{this, "SATI"};
    dh::db::Key PO_SHVOZILA{this, "PO_SHVOZILA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVOZILA, &KM}};
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VEZA, &KM}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &SHVOZILA, &KM}};
    VOZTANK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VOZTANK, VOZT)
