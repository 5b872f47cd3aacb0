// The general-ledger tables: the chart of accounts and cost centres, ledger
// vouchers and postings, the ledger check and renumbering tables, the
// trial-balance and financial-statement work tables, the statutory forms of
// budget users, the statutory-book work tables, the entrepreneurs' book of
// income and expenditure, and the mail register with its letters.
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (NAL, GKP, ...) and its two managers
// (ACCESS_NALOZI, RELATE_NALOZI). Each topic has a header of its own
// (chart_of_accounts.h, vouchers.h, ...) beside the .cpp of the same name that
// defines its tables; a procedure includes the topic headers of the tables it
// uses, and this header includes them all.
//
// What the managers add to the common table layer:
//   - ANALITIK, GKPROMET, Bilans and Posta check their code fields against
//     their code tables (message 18), also before every Insert and Update
//     through the file manager; ANALITIKAlias checks its fields in ANALITIK;
//   - B1, B3, Bilans, BS, BU, BABS, BPBS, BPIR, KIIF, NOVTOK and BUD5 open
//     with write access denied to others (OpenMode 0x22) unless the opener set
//     a mode of its own before the first use;
//   - the relations of the chart, the vouchers, the trial balances, MatAOP and
//     the mail register, with their restrict and cascade rules.
//
// Work tables take their SQL name from a name global (B1_DAT, STANJA_DAT ...)
// at every create, open and removal; the caller stores the name first, made
// with dh::datalib::WorkTableName() (datalib/runtime/globals.h) or
// BudgetFormName() (budget_forms.h).
#pragma once

#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/ledger/ledger_checks.h"
#include "datalib/tables/ledger/trial_balances.h"
#include "datalib/tables/ledger/statements.h"
#include "datalib/tables/ledger/budget_forms.h"
#include "datalib/tables/ledger/statutory_books.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "datalib/tables/ledger/mail_register.h"
