// The shared system tables of the data library: result carriers, export
// file and notes, change and start logs, users and rights, partners,
// municipalities and rates, the transport register, the SMS gateway tables,
// the company-database list and the housekeeping tables, and their relations.
#pragma once
#include "datalib/system/carriers.h"
#include "datalib/system/export.h"
#include "datalib/system/housekeeping.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/system/rights.h"
#include "datalib/system/sms.h"
#include "datalib/system/system_relations.h"
#include "datalib/system/vehicles.h"
