// The partner balance windows (StanjaPeriodSAL, IzborKomitentaO): the period
// dialog, the fill of the window's own STANJA and OSTAVKE under a progress
// window, and the list of the balances with their totals, from which the
// windows call the cards, item views and prints by name.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "modules/partners/partner_balances.h"
#include "platform/ui/browse.h"
#include "platform/ui/query.h"

namespace dh::partnerbook {

// The list of STANJA joined to the partner register: the account and period
// above, the tabs "&1) Analitika" (the account's rows by code, incremental
// locator) and "&2) Naziv" (by name, keeping names that contain the typed
// text), the code, name, (place,) debit, credit and balance columns, and the
// totals UKDUG, UKPOT, UKSAL over every row the order and query let through.
class BalanceList : public dh::ui::Browse {
public:
    BalanceList(std::string procedure, const BalanceTables& tables, std::string queryFamily,
                std::vector<dh::ui::QueryItem> queryItems, bool withPlace);

protected:
    // Runs the named procedure for the highlighted row, with this window's
    // tables in the name globals (handQuery: the query in QUERYRESULT).
    void RunNamed(const char* procedure, bool handQuery);
    void AddTotalsLine();
    void TakeTotals() override { UKSAL = UKDUG - UKPOT; }
    dh::ui::QueryList Query;

private:
    const BalanceTables& tables_;
    double UKDUG = 0, UKPOT = 0, UKSAL = 0;
};

// Asks OdrediPeriodS; when completed, names and creates the two work tables,
// fills them for the chosen account and period under the progress window
// "Executing query..." and runs the list that `list` makes; the tables are
// dropped when the list closes.
void RunBalanceWindow(const std::string& procedure, const std::string& stanjaTemp, const std::string& stanjaPerm,
                      const std::string& ostavkeTemp, const std::string& ostavkePerm,
                      const std::function<void(const BalanceTables&)>& list);

}  // namespace dh::partnerbook
