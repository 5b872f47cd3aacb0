// BrowseRMPROMETByRMP:PO_NALOGU_GR: the window "STAVKE NALOGA" of the stock
// lines of the goods voucher in the NALOZIR buffer, with their value totals
// and count. Lines are entered through UpdateRMPROMET; Ctrl+D reveals the
// button that deletes all lines at once.
//
// When the window closes the voucher's totals are written into its header;
// a voucher whose lines were opened for a change returns to the entered
// state and loses its general-ledger postings (it must be posted again), and
// when it transfers its goods into another warehouse, the counterpart
// voucher there ("#" and the number) is written again: its lines mirror the
// source lines with quantities and values negated, articles missing in the
// destination warehouse are copied from the source warehouse, and its header
// is added the first time. Each of these writes is one transaction.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;
using dh::goodsrow::VoucherKey;
using dh::partnerbook::Exported;


class VoucherLinesList : public Browse {
public:
    VoucherLinesList() : Browse("BrowseRMPROMETByRMP:PO_NALOGU_GR", "STAVKE NALOGA", RMP) {
        Join(ART, {{&ART.SIFRAMAG, &RMP.SIFRAMAG}, {&ART.ARTIKAL, &RMP.ARTIKAL}});
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        AddRange(RMP.SIFRAMAG, NALR.MAGACIN);
        AddRange(RMP.VRSTAKNJIZ, NALR.VRSTAKNJIZ);
        AddRange(RMP.NALOG, NALR.BROJ);
        AddTab({"&1) NALOG", &RMP.PO_NALOGU_GR, false, LocatorKind::Incremental, &RMP.VEZA, "@s6"});
        C(AddString(Binding::of(NALR.BROJ), "@s5")).label = "BROJ:";
        C(AddString(Binding::of(NALR.DATUM), "@d6")).label = "DATUM:";
        C(AddString(Binding::of(NALR.OPIS), "@s30")).label = "OPIS:";
        AddColumn("DATUM", RMP.DATUM, "@d6", 'C');
        AddColumn("ARTIKAL", RMP.ARTIKAL, "@s7");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn(
            "PDV %", [] { return PTA.TARIFA.isEmpty() ? std::string() : dh::rt::format(PTA.STOPA, "@n6.2"); },
            "@s6", 'R');
        AddColumn("VEZA", RMP.VEZA, "@s6", 'C');
        AddColumn("TM", RMP.TM, "@s6", 'C');
        AddColumn("SY", RMP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", RMP.OPIS, "@s15");
        AddColumn("ULAZ", RMP.ULAZ, "@n-14.2B", 'R', "KOLIČINA");
        AddColumn("IZLAZ", RMP.IZLAZ, "@n-14.2B", 'R', "KOLIČINA");
        AddColumn("J.M.", ART.JEDMERE, "@s3", 'C');
        AddColumn("CENA", RMP.CENA, "@n-14.2", 'R');
        AddColumn("DUGUJE", RMP.DUGUJE, "@n-14.2B", 'R', "VREDNOST");
        AddColumn("POTRAZUJE", RMP.POTRAZUJE, "@n-14.2B", 'R', "VREDNOST");
        AddTotal(RMP.DUGUJE, UKDUG);
        AddTotal(RMP.POTRAZUJE, UKPOT);
        AddCount(UKSTAVKI);
        C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-14.2")).label = "DUGUJE";
        C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-14.2")).label = "POTRAZUJE";
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n5")).label = "Ukupno stavki:";
        // Every line opened for a change counts, saved or not.
        SetUpdateProcedure([this] {
            if (GLOBALREQUEST == InsertRecord || GLOBALREQUEST == ChangeRecord || GLOBALREQUEST == DeleteRecord)
                changed_ = true;
            UpdateRMPROMET();
        });
        AddAction("&ISPIS", 0, [this] { Call(Exported("IspisStavkiNalROB")); });
        AddQueryButton("&UPIT", query_);
        deleteAll_ = AddAction("OBRIŠI SVE STAVKE NALOGA", 0, [this] { DeleteAll(); });
        Hide(deleteAll_);
        UseListFormats("goodsrow");
    }
    void FormatRow(ListRow& row) override {
        if (RMP.DUGPOT.clipped() != "P") return;
        for (auto& c : C(ListId()).columns) c.colored = true;
        row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
    }
    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlD) {
            Hide(deleteAll_, false);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }
    bool Changed() const { return changed_; }

    double UKDUG = 0, UKPOT = 0;
    long UKSTAVKI = 0;

private:
    // Deletes every line of the voucher; this alone marks no change.
    void DeleteAll() {
        const VoucherKey v = VoucherKey::FromBuffer();
        {
            ProgressWindow progress("BrowseRMPROMETByRMP:PO_NALOGU_GR", "Executing query...");
            dh::goodsrow::Library().Use(progress);
            progress.Open();
            progress.Step(0, "Delete from rmpromet...");
            try {
                dh::db::Execute(*ACCESS_RMPROMET,
                                "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                                {v.mag, v.kind, v.broj});
            } catch (const dh::db::DbError& e) {
                Refuse(e.what());
            }
            progress.Shut();
        }
        Hide(deleteAll_);
        ResetList();
    }

    bool changed_ = false;
    int deleteAll_ = 0;
    QueryList query_{"BrowseRMPROMETByRMP:PO_NALOGU_GR",
                     {{"ARTIKAL", "RMP:ARTIKAL", "@s7"},
                      {"VEZA", "RMP:VEZA", "@s6"},
                      {"OPIS", "UPPER(RMP:OPIS)", "@s15"},
                      {"DATUM", "RMP:DATUM", "@d6"}}};
};

// The columns of ARTIKLI in record order, with the warehouse code replaced
// by a bound value: the select list that copies an article row into another
// warehouse.
std::string ArticleCopyList() {
    std::string list;
    for (const dh::db::Field* f : ART.fields()) {
        if (!list.empty()) list += ", ";
        list += f == &ART.SIFRAMAG ? std::string("?") : "A." + f->column();
    }
    return list;
}

// Writes the counterpart voucher of a transfer into the destination
// warehouse; false after the message when it failed (nothing written then).
bool WriteCounterpart(const VoucherKey& v, const std::string& destination) {
    const std::string number = v.CounterpartNumber();
    return dh::goodsrow::InTransaction(
        {ACCESS_RMPROMET.get(), ACCESS_ARTIKLI.get(), ACCESS_NALOZIR.get()}, v.Document(),
        [&](dh::db::Transaction& tx) {
            tx.Step(1, "RMPROMET");
            dh::db::Execute(*ACCESS_RMPROMET,
                            "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                            {destination, v.kind, number});
            tx.Step(2, "RMPROMET");
            dh::db::Execute(*ACCESS_RMPROMET,
                            "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, "
                            "SINTPOG, GRUPA, SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, "
                            "RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
                            "SELECT LASTUSER, ARTIKAL, ?, VRSTAKNJIZ, ?, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, OPIS, "
                            "DUGPOT, -KOLICINA, CENA, CENAFAK, -IZNOS, NIVKOL, KOMIT, SUBSTR('P' || RECNO, 1, 39), "
                            "-ULAZ, -IZLAZ, -DUGUJE, -POTRAZUJE, TM FROM RMPROMET "
                            "WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                            {destination, number, v.mag, v.kind, v.broj});
            tx.Step(3, "ARTIKLI");
            // Articles of the lines that the destination warehouse lacks.
            dh::db::Execute(*ACCESS_ARTIKLI,
                            "INSERT INTO ARTIKLI SELECT " + ArticleCopyList() +
                                " FROM ARTIKLI A WHERE A.SIFRAMAG = ? AND A.ARTIKAL IN (SELECT R.ARTIKAL FROM "
                                "RMPROMET R WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ?) AND NOT EXISTS "
                                "(SELECT 1 FROM ARTIKLI D WHERE D.SIFRAMAG = ? AND D.ARTIKAL = A.ARTIKAL)",
                            {destination, v.mag, v.mag, v.kind, v.broj, destination});
            tx.Step(4, "NALOZIR");
            // The header is written the first time only.
            if (dh::db::SelectNumber(*ACCESS_NALOZIR,
                                     "SELECT COUNT(*) FROM NALOZIR WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                                     {destination, v.kind, number}) == 0)
                dh::db::Execute(*ACCESS_NALOZIR,
                                "INSERT INTO NALOZIR (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, OPIS, DUGUJE, "
                                "POTRAZUJE, MODEL, TIPNEVEL, PROKNJ) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                                {destination, v.kind, number, static_cast<int64_t>(static_cast<int32_t>(NALR.DATUM)),
                                 dh::rt::sub("DONOS:" + v.mag + " " + dh::rt::sub(NALR.OPIS.clipped(), 1, 20), 1, 30),
                                 -static_cast<double>(NALR.DUGUJE), -static_cast<double>(NALR.POTRAZUJE),
                                 static_cast<int64_t>(static_cast<int>(NALR.MODEL)), NALR.TIPNEVEL.clipped()});
        });
}

}  // namespace

void BrowseRMPROMETByRMP_PO_NALOGU_GR() {
    dh::db::OpenTables open(RELATE_NALOZIR, RELATE_RMPROMET, ACCESS_ZMAG, ACCESS_ARTIKLI, ACCESS_GKPROMET,
                            ACCESS_PTARIFE);
    if (open.MakeUsable() != 0) return;
    bool changed = false;
    {
        VoucherLinesList w;
        dh::goodsrow::Library().Run(w);
        changed = w.Changed();
    }
    const VoucherKey v = VoucherKey::FromBuffer();
    if (!dh::goodsrow::StoreVoucherTotals(v, changed, false)) return;
    const int destination = NALR.LASTUSER;
    if (destination == 0 || !changed) return;
    ZMA.clear();
    ZMA.SIFRA = dh::goodsrow::WarehouseCode(destination);
    if (ACCESS_ZMAG->TryFetch(ZMA.PO_SIFRI) != 0) return;
    if (!WriteCounterpart(v, ZMA.SIFRA.clipped())) return;
    Message("Izvršen je i prenos u magacin " + ZMA.SIFRA.clipped());
}

[[maybe_unused]] static const bool kExported = dh::datalib::registerProcedure(
    "goodsrow", "BrowseRMPROMETByRMP:PO_NALOGU_GR", [] { BrowseRMPROMETByRMP_PO_NALOGU_GR(); });
