// Every table of the invoice auxiliary area: for tests and tools that want
// the whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/invoice_aux/proformas.h"
