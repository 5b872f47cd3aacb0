// Every table of the invoice auxiliary area: for tests and tools that want
// the whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/invoice_aux/einvoices.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "datalib/tables/invoice_aux/lock_date_log.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoice_aux/proformas.h"
