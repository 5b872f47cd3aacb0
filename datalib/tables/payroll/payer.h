// The payer of the payroll tax return (XEISPLAT): the company as the tax
// authority knows it, one row with code 1, also read by the VAT return's XML
// file.
#pragma once
#include "platform/db/registry.h"

struct XEISPLAT : dh::db::Table {
    dh::db::Byte SIFRA{this, "SIFRA"};                                          // payer code; the row used is 1
    dh::db::Byte TIPISPLATIOCA{this, "TIPISPLATIOCA"};                          // payer type, 1 to 7
    dh::db::Text PORESKIIDENTIFIKACIONIBROJ{this, "PORESKIIDENTIFIKACIONIBROJ", 14};  // tax number
    dh::db::Short BROJZAPOSLENIH{this, "BROJZAPOSLENIH"};                       // number of employees
    dh::db::Real MESECNIFONDSATI{this, "MESECNIFONDSATI"};                      // monthly hours fund
    dh::db::Text MATICNIBROJISPLATIOCA{this, "MATICNIBROJISPLATIOCA", 9};       // registration number
    dh::db::Text NAZIVPREZIMEIME{this, "NAZIVPREZIMEIME", 60};                  // name
    dh::db::Text SEDISTEPREBIVALISTA{this, "SEDISTEPREBIVALISTA", 4};           // municipality of the seat
    dh::db::Text TELEFON{this, "TELEFON", 15};                                  // telephone
    dh::db::Text ULICAIBROJ{this, "ULICAIBROJ", 50};                            // street and number
    dh::db::Text EMAIL{this, "EMAIL", 60};                                      // e-mail address
    dh::db::Byte PDVPERIOD{this, "PDVPERIOD"};                                  // 0 outside VAT, 1 monthly, 3 quarterly
    dh::db::Text IMEPREZIMEPODNOSIOCA{this, "IMEPREZIMEPODNOSIOCA", 40};        // who files the return
    dh::db::Text JMBGPODNOSIOCA{this, "JMBGPODNOSIOCA", 20};                    // that person's personal number
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    XEISPLAT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XEISPLAT, XEI)
