// What the general-ledger tables share: the deny-write open of the work
// tables and the names of the computed budget forms.
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/budget_forms.h"

#include <cstdio>
#include <random>
#include <stdexcept>


namespace dh::ledger {

int DenyWriteFileManager::UseFile() {
    const bool first = !Initialized();
    const int before = OpenMode;
    const int r = FileManager::UseFile();
    if (first && before == kOpenDenyNone) OpenMode = kOpenDenyWrite;
    return r;
}

std::string BudgetFormName(char letter, int number) {
    if (number < 1 || number > 9999) throw std::out_of_range("budget form number outside 1..9999");
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return std::string("TMP") + letter + digits + ".TPS";
}

std::string RandomBudgetFormName(char letter) {
    thread_local std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 9999);
    return BudgetFormName(letter, pick(gen));
}

}  // namespace dh::ledger
