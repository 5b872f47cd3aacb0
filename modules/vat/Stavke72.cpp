// Stavke72: "PDV NADOKNADE (7.2 POPDV)", the compensations paid to farmers
// in the period ODDATUMA..DODATUMA, gathered into a work table of its own
// from three sources: the VAT records of the types that feed POPDV 7.2 (U1),
// the compensation records of type 99 from purchase vouchers ("IZ...") less
// those described "#..." with the amount less the compensation (U2), and the
// bank-statement debits described "$..." that belong to no type-99 record
// (U3). A statement that fails is shown with its tag and the others still
// run. The list is that of the compensation records; "ISPIS" prints it under
// the list's query. The work table is dropped when the window closes.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/farmer_compensation.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/query.h"

namespace {

class PaidCompensationsList : public dh::taxbook::CompensationList {
public:
    PaidCompensationsList() : CompensationList("Stavke72", "PDV NADOKNADE (7.2 POPDV)", PDVT, PDVT.PO_TIP) {
        AddQueryButton("&UPIT", query_);
        AddAction(
            "ISPIS", 0,
            [this] {
                QUERYRESULT = QueryFilter();
                Call(RNadoknade72);
            },
            false);
    }

private:
    dh::ui::QueryList query_{"Stavke72",
                             {{"DATUM", "PDVT:DATUM", "@d5"},
                              {"NALOG", "PDVT:DOKUMENT", "@s9"},
                              {"PREZIME I IME", "UPPER(PDVT:KOMITENT)", "@s20"},
                              {"JMBG", "PDVT:PIB", "@s15"},
                              {"OPIS", "UPPER(PDVT:OPIS)", "@s20"}},
                             &dh::taxbook::Library().Ini()};
};

constexpr const char* kColumns =
    " (TIP, DATUM, DOKUMENT, OPIS, RACUN, KOMITENT, PIB, IZNOS, OSNOVA1, OSNOVA2, PDV1, PDV2, COMP, DATUM_K, "
    "DATUM_P, PRE1, PRE2, RECID) ";

// The elapsed time since `start` (a clock value) as h:mm:ss.
std::string elapsed(int32_t start) {
    int32_t hundredths = dh::rt::clock() - start;
    if (hundredths < 0) hundredths += 24 * 360000;
    const int s = hundredths / 100;
    char out[32];
    std::snprintf(out, sizeof out, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return out;
}

}  // namespace

void Stavke72() {
    const int32_t started = dh::rt::clock();
    dh::ui::ProgressWindow progress("Stavke72Progress", "Executing query...");
    dh::taxbook::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    PDV72_DAT = dh::datalib::WorkTableName("tmppdv72");
    ACCESS_PDVEVIDT->TryCreateTable();
    progress.Step(20, "Open Files...");
    {
        dh::db::OpenTables open(ACCESS_PDVEVIDT, RELATE_TIPEVID, ACCESS_PDVEVID);
        if (open.MakeUsable() == 0) {
            const std::string table = dh::db::sqlTableName(dh::rt::clip(PDV72_DAT.get()));
            const dh::db::Params period = {int64_t{ODDATUMA.get()}, int64_t{DODATUMA.get()}};
            const std::string copied =
                "SELECT P.TIP, P.DATUM, P.DOKUMENT, P.OPIS, P.RACUN, P.KOMITENT, P.PIB, %IZNOS%, P.OSNOVA1, P.OSNOVA2, "
                "P.PDV1, P.PDV2, P.COMP, P.DATUM_K, P.DATUM_P, P.PRE1, P.PRE2, NEWID() FROM PDVEVID P "
                "INNER JOIN TIPEVID T ON T.TIP = P.TIP WHERE P.DATUM >= ? AND P.DATUM <= ? AND ";
            auto withAmount = [&copied](const char* amount) {
                std::string s = copied;
                s.replace(s.find("%IZNOS%"), 7, amount);
                return s;
            };
            dh::taxbook::RunSql(*ACCESS_PDVEVIDT,
                                "INSERT INTO " + table + kColumns + withAmount("P.IZNOS") + "T.ID_POPDV = '7.2'",
                                period, " U1 ");
            progress.Step(40, elapsed(started));
            dh::taxbook::RunSql(*ACCESS_PDVEVIDT,
                                "INSERT INTO " + table + kColumns + withAmount("P.IZNOS - P.PDV1") +
                                    "P.TIP = 99 AND SUBSTR(P.DOKUMENT, 1, 2) = 'IZ'"
                                    " AND COALESCE(SUBSTR(P.OPIS, 1, 1), '') <> '#'",
                                period, " U2 ");
            progress.Step(60, elapsed(started));
            dh::taxbook::RunSql(
                *ACCESS_PDVEVIDT,
                "INSERT INTO " + table + kColumns +
                    "SELECT 99, B.DATUM, CAST(B.IZVOD AS VARCHAR(10)), B.OPIS, '', SUBSTR(B.NAZIVK, 1, 20), "
                    "B.SINTETIKA || ' ' || B.ANALITIKA, B.DUGUJE, B.DUGUJE, 0, 0, 0, 0, B.DATUM, B.DATUM, 0, 0, NEWID() "
                    "FROM BKPROMET B WHERE B.DATUM >= ? AND B.DATUM <= ? AND SUBSTR(B.OPIS, 1, 1) = '$' "
                    "AND B.DUGPOT = 'D' AND COALESCE(B.IDPDV, 0) <> 99",
                period, " U3 ");
            progress.Step(80, elapsed(started));
            dh::taxbook::LoadCompensationType();
            progress.Shut();
            PaidCompensationsList w;
            dh::taxbook::Library().Run(w);
        } else {
            progress.Shut();
        }
    }
    ACCESS_PDVEVIDT->RemoveTable();
}

DH_EXPORT_PROCEDURE(taxbook, Stavke72);
