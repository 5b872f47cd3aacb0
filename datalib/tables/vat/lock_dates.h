// VAT tables: lock dates.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// A new ZPDV or ZKPDV row is numbered by the file manager: RB becomes one
// above the highest RB of the table (1 in an empty table). The lock dates
// reach the rest of the process through the globals ZDATUM and ZKDATUM;
// LoadVatLockDate() and LoadVoucherLockDate() refresh them from row 1.
#pragma once
#include <cstdint>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The VAT lock date: documents that carry VAT and are dated before DATUM can
// no longer be changed, deleted or posted. Only the row with RB = 1 counts;
// a new row is numbered by the file manager.
struct ZPDV : dh::db::Table {
    dh::db::Short RB{this, "RB"};        // row number; 1 is the row in use
    dh::db::Long DATUM{this, "DATUM"};   // the lock date (day number)
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyAutoNumber, {&RB}};
    ZPDV() : Table(def()) { PO_RB.setDescription("ZPD:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZPDV, ZPD)

// The voucher lock date: general-ledger, partner and goods vouchers dated
// before DATUM can no longer be changed, deleted or posted. As ZPDV.
struct ZKPDV : dh::db::Table {
    dh::db::Short RB{this, "RB"};        // row number; 1 is the row in use
    dh::db::Long DATUM{this, "DATUM"};   // the lock date (day number)
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyAutoNumber, {&RB}};
    ZKPDV() : Table(def()) { PO_RB.setDescription("ZKP:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZKPDV, ZKP)

namespace dh::vat {

// Loads the VAT lock date into ZDATUM: DATUM of the ZPDV row with RB = 1, or
// 1 January of the business year RAD_GOD when that row is missing or cannot be
// read (0 while RAD_GOD is 0). Shows no message. Returns the value stored.
// Leaves the row read (or the buffer as it was) in ZPD. The caller must hold
// the running thread's table objects (the runtime makes them per thread) and
// CON set; when the thread has not opened ZPDV, it is opened for the read
// and closed again.
int32_t LoadVatLockDate();

// The same for the voucher lock date: ZKPDV into ZKDATUM.
int32_t LoadVoucherLockDate();

}  // namespace dh::vat
