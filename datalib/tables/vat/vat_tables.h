// The VAT tables the general ledger works with: the VAT record types
// (TIPEVID, with the second view TIPEVIDAlias), the VAT records (PDVEVID) and
// the two one-row lock-date settings tables (ZPDV for documents that carry
// VAT, ZKPDV for ledger, partner and goods vouchers).
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (TIP, PDV, ...) and its two managers
// (ACCESS_TIPEVID, RELATE_TIPEVID). Each topic has a header of its own
// (record_types.h, vat_records.h, lock_dates.h) beside the .cpp of the same
// name that defines its tables; a procedure includes the topic headers of the
// tables it uses, and this header includes them all.
//
// What the managers add to the common table layer:
//   - TIPEVID checks TIP:SINTVPP1 against the synthetic accounts (SINTETIK),
//     PDVEVID checks PDV:TIP against the record types; both checks also guard
//     every Insert and Update through the file manager (message 18, nothing
//     written); TIPEVIDAlias is checked by the rule of TIPEVID;
//   - a new ZPDV or ZKPDV row is numbered by the file manager: RB becomes one
//     above the highest RB of the table (1 in an empty table);
//   - a record type that VAT records name can be neither deleted nor
//     renumbered through its relation manager (messages 36 and 37).
//
// The lock dates reach the rest of the process through the globals ZDATUM
// and ZKDATUM; LoadVatLockDate() and LoadVoucherLockDate() (lock_dates.h)
// refresh them from row 1 of their table.
#pragma once

#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/lock_dates.h"
