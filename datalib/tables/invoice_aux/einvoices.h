// The tables of electronic invoicing: the company's settings with the
// e-invoice intermediary and the state e-invoice system (ERACUN_SET, one
// row, ID "X"), the work table into which the status synchronisation loads
// the intermediary's answer (JSONRES, named by JSONRES_DAT) and a register of
// electronic documents with an attachment (EDOC). None has relations or
// field checks.
//
// The password and the interface key of ERACUN_SET are kept enciphered:
// ProtectSecret gives the text to store, RevealSecret the value to send.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The e-invoice settings; only the row whose ID is "X" is read.
struct ERACUN_SET : dh::db::Table {
    dh::db::Text ID{this, "ID", 10};
    dh::db::Text USERNAME{this, "USERNAME", 30};            // account with the intermediary
    dh::db::Text PASSWORD{this, "PASSWORD", 201};           // its password, as ProtectSecret stores it
    dh::db::Text EMAIL{this, "EMAIL", 255};                 // seller contact's e-mail
    dh::db::Text TELEFON{this, "TELEFON", 30};              // seller contact's telephone
    dh::db::Text OSOBA{this, "OSOBA", 50};                  // seller contact's name
    dh::db::Long DATUMREGISTRACIJE{this, "DATUMREGISTRACIJE"};  // invoices before it are not sent
    dh::db::Text APIKLJUC{this, "APIKLJUC", 201};           // key of the state system, as ProtectSecret stores it
    dh::db::Byte APIAKTIVAN{this, "APIAKTIVAN"};            // 1: send directly to the state system
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    explicit ERACUN_SET(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ERACUN_SET, ER)

// One document of the intermediary's status answer.
struct JSONRES : dh::db::Table {
    dh::db::Long ELETRONICID{this, "ELETRONICID"};          // the intermediary's id of the document
    dh::db::Text DOCUMENTNR{this, "DOCUMENTNR", 51};
    dh::db::Long STATUSID{this, "STATUSID"};
    dh::db::Text SENT{this, "SENT", 51};
    dh::db::Text DELIVERED{this, "DELIVERED", 51};          // date in 1-10, time in 12-19
    dh::db::Text DOCUMENTPROCESSSTATUSID{this, "DOCUMENTPROCESSSTATUSID", 3};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ELETRONICID}};
    explicit JSONRES(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(JSONRES, JSO)

// Electronic documents; the first ten columns are those of the invoice
// header's e-invoice columns.
struct EDOC : dh::db::Table {
    dh::db::Byte INVOICETYPE{this, "INVOICETYPE"};
    dh::db::Byte COPYINDICATOR{this, "COPYINDICATOR"};
    dh::db::Text ISSUEDATE{this, "ISSUEDATE", 11};
    dh::db::Text ISSUETIME{this, "ISSUETIME", 9};
    dh::db::Text DELIVERYDATE{this, "DELIVERYDATE", 11};
    dh::db::Text DELIVERYTIME{this, "DELIVERYTIME", 9};
    dh::db::Text PAIDDATE{this, "PAIDDATE", 20};
    dh::db::Long STATUSID{this, "STATUSID"};
    dh::db::Long ELETRONICID{this, "ELETRONICID"};
    dh::db::Text SOFTWAREID{this, "SOFTWAREID", 21};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 20};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real PDV1{this, "PDV1"};                        // VAT of rate group 1
    dh::db::Real PDV2{this, "PDV2"};                        // VAT of rate group 2
    dh::db::Byte IMPORTOVAN{this, "IMPORTOVAN"};
    dh::db::Text TIP{this, "TIP", 20};
    dh::db::BlobField PRILOG{this, "PRILOG"};               // the attachment
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ELETRONICID}};
    dh::db::Key PO_DOKUMENTU{this, "PO_DOKUMENTU", dh::db::KeyNoCase, {&DOKUMENT}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &ELETRONICID}};
    explicit EDOC(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(EDOC, EDOC)

namespace dh::invoice_aux {

// The stored form of a secret setting (ERACUN_SET's PASSWORD and APIKLJUC):
// "ENC1:" and the base64 of nonce, tag and AES-256-GCM cipher text. The key
// is the installation's secrets key file, never the database: the file named
// by DH_SECRETS_KEY_FILE, else "secrets.key" in the base folder; it is made
// (32 random bytes, readable by its owner only) when the first secret is
// stored. An empty secret stays empty. Throws std::runtime_error when the key
// file can be neither read nor made.
std::string ProtectSecret(std::string_view plain);

// The secret of a stored value: a value stored without protection (an older
// row) is returned as it stands; a protected value is deciphered. Nothing
// when the key file is missing or does not open the value.
std::optional<std::string> RevealSecret(std::string_view stored);

}  // namespace dh::invoice_aux
