// The VAT tables: the VAT record types (TIPEVID, with the second view
// TIPEVIDAlias), the VAT records (PDVEVID) and the VAT split of incoming
// invoices (PDVEVIDX), the tax rates (FKPOREZI) and tariff groups (PTARIFE),
// the two lock-date settings tables (ZPDV for documents that carry VAT,
// ZKPDV for ledger, partner and goods vouchers), the POPDV positions (POPDV)
// with their template (POPDVSH), the work tables of the VAT return (REKAOP),
// of its POPDV annex (POPDVX, POPDVXS, POPDVXAlias) and of the 7.2 list
// (PDVEVIDT), the VAT categories (PDVK) and exemption reasons (PDVI) with
// their templates (PDVKSH, PDVISH), the state e-VAT records (SEFP, SEFPR,
// SEFZ), the electronic input-tax record (EPP) and the REF-4 refund records
// (REF4N, REF4S).
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (TIP, PDV, ...) and its two managers
// (ACCESS_TIPEVID, RELATE_TIPEVID). Each topic has a header of its own beside
// the .cpp of the same name that defines its tables; a procedure includes the
// topic headers of the tables it uses, and this header includes them all.
//
// What the managers add to the common table layer:
//   - TIPEVID checks TIP:SINTVPP1 against the synthetic accounts (SINTETIK),
//     PDVEVID checks PDV:TIP against the record types, FKPOREZI checks
//     FKP:OPSTINA against the municipalities and FKP:SINTVPP against the
//     synthetic accounts; the checks also guard every Insert and Update
//     through the file manager (message 18, nothing written); the second
//     views are checked by the rule of their table;
//   - a new ZPDV or ZKPDV row is numbered by the file manager: RB becomes one
//     above the highest RB of the table (1 in an empty table);
//   - a record type that VAT records name, and a REF-4 header that has
//     lines, can be neither deleted nor renumbered through its relation
//     manager (messages 36 and 37); every other link of these tables carries
//     no rule.
//
// The templates PDVKSH, PDVISH and POPDVSH are tables of the company
// database that the installation fills; the work tables are named by their name
// globals (vat_work_tables.h). The lock dates reach the rest of the process
// through the globals ZDATUM and ZKDATUM; LoadVatLockDate() and
// LoadVoucherLockDate() (lock_dates.h) refresh them from row 1 of their table.
#pragma once

#include "datalib/tables/vat/evat_records.h"
#include "datalib/tables/vat/lock_dates.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/refund_records.h"
#include "datalib/tables/vat/tax_rates.h"
#include "datalib/tables/vat/vat_categories.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
