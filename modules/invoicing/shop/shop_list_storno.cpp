// The storno copy of a shop invoice. See shop_list.h.
#include <set>
#include <string>

#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/shop/shop_list.h"
#include "platform/db/scoped.h"
#include "platform/rt/messages.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

// The line columns the copy negates; every other column is copied as it
// stands, but for the line id and the kind.
const std::set<std::string> kNegatedLineColumns = {"IZNOS_POREZA", "KOLICINA", "IZN_RABATA", "IZNOS", "KOLICINAP"};

// The statement that copies the lines of an invoice (bound: the new kind,
// then warehouse, kind and number of the invoice) under new line ids made
// by the server.
std::string LineCopyStatement() {
    std::string columns, values;
    for (const dh::db::Field* f : FPR.fields()) {
        const std::string& c = f->column();
        if (!columns.empty()) {
            columns += ", ";
            values += ", ";
        }
        columns += c;
        if (c == "RBR")
            values += "NEWID()";
        else if (c == "VRSTAKNJIZ")
            values += "?";
        else if (kNegatedLineColumns.count(c))
            values += "-" + c;
        else
            values += c;
    }
    return "INSERT INTO FPROMET (" + columns + ") SELECT " + values +
           " FROM FPROMET WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?";
}

// The server's refusal as the lists show it: its code and its text.
void ShowServerError(const dh::db::FileError& e) { dh::ui::Message(e.driverCode + " # " + e.driverMessage); }

}  // namespace

bool CreateShopStorno() {
    if (dh::ui::Message("Želite li da kreirate storno fakturu?", "STORNO FAKTURA", rt::Icon::Question, "Da|Ne", 1) != 1)
        return false;
    const std::string mag = FAK.MAGACIN.clipped(), kind = FAK.VRSTAKNJIZ.clipped(), broj = FAK.BROJ.clipped();
    if (dh::db::SelectNumber(*ACCESS_FAKTURE,
                             "SELECT COUNT(*) FROM FAKTURE WHERE MAGACIN = ? AND VRSTAKNJIZ = 'I' AND BROJ = ?",
                             {dh::db::SqlValue(mag), dh::db::SqlValue(broj)}) > 0) {
        dh::ui::Message("Ova faktura je već stornirana!");
        return false;
    }
    dh::db::Transaction tx({ACCESS_FAKTURE.get(), ACCESS_FPROMET.get()}, 2000);
    if (!tx) {
        dh::ui::Message(tx.Failure());
        return false;
    }
    if (ACCESS_FAKTURE->Sql(LineCopyStatement(), {dh::db::SqlValue(std::string("I")), dh::db::SqlValue(mag),
                                                  dh::db::SqlValue(kind), dh::db::SqlValue(broj)}) != 0) {
        const dh::db::FileError e = ACCESS_FAKTURE->LastError();
        tx.Rollback();
        ShowServerError(e);
        return false;
    }
    if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) != 0) {
        const dh::db::FileError e = ACCESS_FAKTURE->LastError();
        tx.Rollback();
        ShowServerError(e);
        return false;
    }
    FAK.VRSTAKNJIZ = "I";
    FAK.PROKNJIZENO = 0;
    FAK.LASTUSER = 77;
    for (dh::db::Real* amount : {&FAK.UKUPNO, &FAK.UKUPANR, &FAK.IZNOS_ZA_NAP, &FAK.UKUPAN18, &FAK.UKUPAN8})
        *amount = -amount->value();
    // The header goes in by statement, as the lines did: the copy keeps
    // what the invoice held, without the form's field rules (the VAT record
    // type 77 need not be in the code list).
    dh::db::Params values;
    std::string marks;
    for (const dh::db::Field* f : FAK.fields()) {
        values.push_back(f->toSql());
        marks += marks.empty() ? "?" : ", ?";
    }
    if (ACCESS_FAKTURE->Sql("INSERT INTO FAKTURE VALUES (" + marks + ")", values) != 0) {
        const dh::db::FileError e = ACCESS_FAKTURE->LastError();
        tx.Rollback();
        ShowServerError(e);
        return false;
    }
    if (!tx.Commit()) {
        dh::ui::Message(tx.Failure());
        return false;
    }
    dh::ui::Message("Kreirana je storno faktura: I-" + broj);
    return true;
}

}  // namespace dh::billbook
