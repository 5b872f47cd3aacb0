// Users and rights: the rights of a login (PRAVA), the register of users
// (USERS) and the per-user rights on warehouses (MPRAVA) and shops (PPRAVA).
//
// Of all these the system itself reads one flag: PRAVA:ADM_RW, which the
// document forms require before they delete a document (PravaMayDelete).
// The other rows are kept by the program that starts the libraries.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/db/registry.h"

// Rights of a login: a read-write and a read-only flag per module (set when
// not 0), and a shop and a warehouse code.
struct PRAVA : dh::db::Table {
    dh::db::Text LOGIN_NAME{this, "LOGIN_NAME", 21};
    dh::db::Byte ADM_RW{this, "ADM_RW"};  // administration; not 0 allows deleting documents
    dh::db::Byte ADM_R{this, "ADM_R"};
    dh::db::Byte FIN_RW{this, "FIN_RW"};  // general ledger
    dh::db::Byte FIN_R{this, "FIN_R"};
    dh::db::Byte BAN_RW{this, "BAN_RW"};  // bank statements
    dh::db::Byte BAN_R{this, "BAN_R"};
    dh::db::Byte SAL_RW{this, "SAL_RW"};  // partner sub-ledger
    dh::db::Byte SAL_R{this, "SAL_R"};
    dh::db::Byte PDV_RW{this, "PDV_RW"};  // VAT records
    dh::db::Byte PDV_R{this, "PDV_R"};
    dh::db::Byte ROB_RW{this, "ROB_RW"};  // goods and stock
    dh::db::Byte ROB_R{this, "ROB_R"};
    dh::db::Byte PRO_RW{this, "PRO_RW"};  // retail shops
    dh::db::Byte PRO_R{this, "PRO_R"};
    dh::db::Byte FAK_RW{this, "FAK_RW"};  // sales invoices
    dh::db::Byte FAK_R{this, "FAK_R"};
    dh::db::Byte PRE_RW{this, "PRE_RW"};  // pro-forma invoices
    dh::db::Byte PRE_R{this, "PRE_R"};
    dh::db::Byte IRN_RW{this, "IRN_RW"};  // internal invoices
    dh::db::Byte IRN_R{this, "IRN_R"};
    dh::db::Byte ULK_RW{this, "ULK_RW"};  // wholesale incoming costing
    dh::db::Byte ULK_R{this, "ULK_R"};
    dh::db::Byte ULM_RW{this, "ULM_RW"};  // retail incoming costing
    dh::db::Byte ULM_R{this, "ULM_R"};
    dh::db::Byte ULR_RW{this, "ULR_RW"};  // incoming invoices
    dh::db::Byte ULR_R{this, "ULR_R"};
    dh::db::Byte KNJ_RW{this, "KNJ_RW"};  // statutory books
    dh::db::Byte KNJ_R{this, "KNJ_R"};
    dh::db::Byte OTP_RW{this, "OTP_RW"};  // dispatch notes
    dh::db::Byte OTP_R{this, "OTP_R"};
    dh::db::Byte OBP_RW{this, "OBP_RW"};  // production costing
    dh::db::Byte OBP_R{this, "OBP_R"};
    dh::db::Byte OSR_RW{this, "OSR_RW"};  // fixed assets
    dh::db::Byte OSR_R{this, "OSR_R"};
    dh::db::Byte PLA_RW{this, "PLA_RW"};  // payroll
    dh::db::Byte PLA_R{this, "PLA_R"};
    dh::db::Byte VIR_RW{this, "VIR_RW"};  // payment orders
    dh::db::Byte VIR_R{this, "VIR_R"};
    dh::db::Byte KAM_RW{this, "KAM_RW"};  // late-payment interest
    dh::db::Byte KAM_R{this, "KAM_R"};
    dh::db::Byte ZAD_RW{this, "ZAD_RW"};  // cooperative crop purchase
    dh::db::Byte ZAD_R{this, "ZAD_R"};
    dh::db::Text SHPRO{this, "SHPRO", 4};  // a shop code of the login
    dh::db::Text SHMAG{this, "SHMAG", 4};  // a warehouse code of the login
    dh::db::Key PO_LOGIN_NAME{this, "PO_LOGIN_NAME", dh::db::KeyPrimary | dh::db::KeyNoCase, {&LOGIN_NAME}};
    PRAVA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRAVA, PRAVA)

struct USERS : dh::db::Table {
    dh::db::Text USERID{this, "USERID", 11};
    dh::db::Text IME{this, "IME", 31};
    // Rows with a blank identifier are left out of the key.
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&USERID}};
    USERS() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(USERS, USERS)

// Rights of a user on a warehouse (0: none).
struct MPRAVA : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Byte PRAVO{this, "PRAVO"};
    dh::db::Key PO_USER{this, "PO_USER", dh::db::KeyPrimary | dh::db::KeyNoCase, {&USERNAME, &SIFRAMAG}};
    dh::db::Key PO_MAG{this, "PO_MAG", dh::db::KeyNoCase, {&SIFRAMAG, &USERNAME}};
    MPRAVA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MPRAVA, MP)

// Rights of a user on a shop (0: none).
struct PPRAVA : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};
    dh::db::Text SIFRAPRO{this, "SIFRAPRO", 4};
    dh::db::Byte PRAVO{this, "PRAVO"};
    dh::db::Key PO_USER{this, "PO_USER", dh::db::KeyPrimary | dh::db::KeyNoCase, {&USERNAME, &SIFRAPRO}};
    dh::db::Key PO_PRO{this, "PO_PRO", dh::db::KeyNoCase, {&SIFRAPRO, &USERNAME}};
    PPRAVA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PPRAVA, PP)

namespace dh::datalib {

// The login name under which PRAVA is searched for a user name: the part
// before the first "@" found among characters 2 to 20; the whole name when
// there is none there. Cut to 20 characters, trailing blanks dropped.
std::string PravaLoginName(std::string_view userName);

// The deletion rule of the document forms, for the user in GLO:NAME: looks
// the login up in PRAVA and answers true when the user may delete (no row,
// or PRAVA:ADM_RW not 0). Otherwise (ADM_RW 0, or PRAVA could not be read)
// beeps, shows "Korisnik:" + login + " nema pravo brisanja!" and answers
// false: the form must not delete. The running thread must own its table
// objects; PRAVA's record buffer is left as the lookup found it.
bool PravaMayDelete();

}  // namespace dh::datalib
