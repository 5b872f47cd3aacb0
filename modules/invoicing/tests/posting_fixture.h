// What the invoice posting tests share: the billbook fixture (warehouses
// 001 "Veleprodaja", 002, 099, 101 on account 132, municipality 07, tariffs
// 020 and 010) with the working year 2024, the user "tester", buyer 00007
// on account 202, helpers that write articles, stock receipts and issues,
// invoices with their lines and advance references and dispatch notes, a
// posting call on one invoice as the invoice list makes it, and dumps of the
// rows of the tables a posting writes (RECNO left out) to compare postings.
//
// Rows are written through the tables' record buffers and inserted as they
// stand, without the forms' field checks, so that a test states only the
// columns it cares about.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/rt/date.h"
#include "platform/ui/scripted_driver.h"

namespace posttest {

inline int32_t day(int d, int m) { return dh::rt::date(m, d, 2024); }

// Inserts the record buffer of `fm`'s table as it stands (every field).
void insertBuffer(dh::db::FileManager& fm);

// The warehouse's price basis (MAG:VRSTACENA), name and stock account.
void setWarehouse(const std::string& code, const std::string& basis, const std::string& name = "Veleprodaja",
                  const std::string& synthetic = "132", const std::string& analytic = "00001");

// An article of a warehouse.
void addArticle(const std::string& mag, const std::string& code, const std::string& name,
                const std::string& tariff = "002");

// A stock row of another document: "D" receipt or "P" issue of `qty` at
// `price` (value qty x price).
void addStock(const std::string& mag, const std::string& article, const std::string& dugpot, double qty, double price,
              int32_t date = day(1, 2), const std::string& nalog = "00001", const std::string& kind = "K");

// One invoice header.
struct Invoice {
    std::string mag = "001", kind = "F", broj = "00001";
    int32_t datum = day(10, 3);
    std::string konto = "202", kupac = "00007", brojOtprem = "";
    std::string porez = "Ima", val = "";
    double kurs = 0;
    int rok = 15;
    int proknjizeno = 0;
    int konacan = 0;
    double iznosZaNap = 0;
    int devizno = 0;
    double obrkurs = 0;
    std::string tm = "000000";
};
void addInvoice(const Invoice& i);

// One invoice line (IZNOS, IZN_RABATA, IZNOS_POREZA as given; ROB_CENA
// defaults to the invoice price).
struct Line {
    std::string mag = "001", broj = "00001", rbr{}, artikal{}, naziv{};
    double kolicina = 0, cena = 0, robCena = -1, iznos = 0, rabat = 0, iznRabata = 0, porez = 0;
    std::string tarifa = "07002";
};
void addLine(const Line& l);

// An advance reference of invoice mag/F/broj.
void addReference(const std::string& mag, const std::string& broj, const std::string& ref, double iznos, double osn1,
                  double osn2, double pdv1, double pdv2);

// A dispatch note of book `book`, number `number`, warehouse `mag`.
void addDispatchNote(int book, int number, const std::string& mag = "001");

// The tables a wholesale posting writes (those defined in this build).
std::vector<std::string> postedTables();

// Every stored row of `table`, each as its columns' values joined by "|"
// (RECNO left out), sorted; empty for a table that does not exist.
std::vector<std::string> tableRows(const std::string& table);

// tableRows() of every table of `tables`.
std::map<std::string, std::vector<std::string>> snapshot(const std::vector<std::string>& tables);

}  // namespace posttest

class PostingTest : public BillbookTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Posts invoice mag/F/broj in `mode` with KNJIZIFAKTURU from a thread of
    // its own with the invoice in the FAKTURE buffer, answering its messages
    // from `s`; returns the posting's result.
    int post(dh::ui::Script& s, const std::string& broj = "00001", int mode = 0, const std::string& mag = "001");
    // The same, expecting no message.
    int post(const std::string& broj = "00001", int mode = 0, const std::string& mag = "001");
};
