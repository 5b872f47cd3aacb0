// The invoice-form tests' company: the fixture of the invoicing tests plus
// account 204, buyers 00001 (no budget code) and 00002 (budget code, CRF,
// contract UG-7, routing "RUTA 5"), VAT record types 2 and 3, the bank
// account 160-1 of the company, the working year of today and the lock date
// on 5 January of it; helpers that run the form and read what it stored.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "modules/invoicing/tests/billbook_fixture.h"

class InvoiceFormTest : public BillbookTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs UpdateFAKTURE with `request` on invoice mag/broj (loaded into the
    // FAKTURE buffer, or only the warehouse set for insert).
    int runForm(int request, dh::ui::Script& s, const std::string& mag = "001", const std::string& broj = {});
    // Numbers of the stored invoices of kind F of a warehouse, in order.
    std::vector<std::string> numbers(const std::string& mag);
    // One column of a stored invoice as text ("" when missing).
    std::string field(const std::string& mag, const std::string& broj, const std::string& column);
    long count(const std::string& sql);
    // A stored invoice of kind F dated `datum` in state `state`, buyer 00001.
    void addInvoice(const std::string& mag, const std::string& broj, int32_t datum, int state,
                    const std::function<void()>& more = {});
    // A stored line of an invoice: line id, article, quantity, price.
    void addLine(const std::string& mag, const std::string& broj, const std::string& rbr, const std::string& art,
                 double kolicina, double cena);
};
