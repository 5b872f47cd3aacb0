// What the tests of the VAT return share: writers of record types with their
// return and POPDV mappings, of VAT records with all their amounts, of bank
// statement lines and of the payer; the POPDV positions; the driver that keeps
// the reports it is handed; and readers of the work tables.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "modules/vat/tests/vat_fixture.h"
#include "platform/testing/report_driver.h"

namespace returntest {

// A record type's mapping: return positions fed by OSNOVA1, OSNOVA2, PDV1,
// PDV2 and IZNOS (0 none), and its two POPDV positions.
struct TypeMap {
    int tip = 0;
    int aop01 = 0, aopO2 = 0, aopPdv1 = 0, aopPdv2 = 0, aopIznos = 0;
    std::string idPopdv{}, idSpec{};
};
void addMappedType(const TypeMap& t);

// A VAT record with its amounts.
struct Record {
    int tip = 0;
    int32_t datum = 0;
    std::string dokument{}, opis{};
    double iznos = 0, osnova1 = 0, osnova2 = 0, pdv1 = 0, pdv2 = 0;
};
void addRecords(const std::vector<Record>& records);

// A bank statement line.
void addBankLine(int32_t datum, const std::string& opis, const std::string& dugpot, double duguje, int idpdv);

// The payer record of code 1.
struct Payer {
    std::string pib{}, email{}, name{};
    int pdvPeriod = 0, type = 1;
};
void addPayer(const Payer& p);

// The POPDV positions of the company (POPDV) from the project's list.
void fillPositions();

// The amounts of an annex row: IZNOS, OSNOVA1, OSNOVA2, PDV1, PDV2.
using Amounts = std::array<double, 5>;
// REKAOP as position -> amount, POPDVX as row -> amounts (every row), read
// in the running thread (the return window's).
std::map<int, double> readPositions();
std::map<int, Amounts> readAnnex();

// The driver that also keeps the pages of every delivered report.
using Driver = dh::testing::ReportDriver;
using dh::testing::expectStraightRules;

}  // namespace returntest
