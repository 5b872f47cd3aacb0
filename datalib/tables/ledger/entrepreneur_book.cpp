// The entrepreneurs' book of income and expenditure (Poslov) and its
// taxpayer (Firma). Their definitions name no connection of their own; they
// live in the company-year database like every other ledger table.
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "datalib/tables/ledger/ledger_managers.h"

using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;

const dh::db::TableInfo& Poslov::def() {
    static const dh::db::TableInfo d{.label = "Poslov",
                                     .prefix = "PK1",
                                     .name = "POSLOV",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .attributes = 0x34};
    return d;
}

const dh::db::TableInfo& Firma::def() {
    static const dh::db::TableInfo d{.label = "Firma",
                                     .prefix = "FIR",
                                     .name = "FIRMA",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .attributes = 0x34};
    return d;
}

DH_DEFINE_TABLE(Firma, FIR, 0)
DH_DEFINE_TABLE(Poslov, PK1, 0)
