// The period list of invoices. See period_invoice_list.h.
#include "modules/invoicing/lists/period_invoice_list.h"

#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/goods/shelf_labels.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;
using dh::goodsrow::NumberBinding;
using dh::partnerbook::Exported;

// The posting icons of PostingIconOf() in these lists' set.
constexpr const char* kPostingIcons[] = {"", "~BRuleOk.ico", "~checkon7.ico", "~checkondim.ico", "~checkondimX.ico"};

class PeriodInvoiceList : public InvoiceBrowse {
public:
    explicit PeriodInvoiceList(const PeriodListShape& shape)
        : InvoiceBrowse(shape.procedure, "SPISAK FAKTURA", false, !shape.allWarehouses),
          all_(shape.allWarehouses),
          query_("SpiskoviFaktura", shape.query) {
        if (all_) {
            AddTab({"&1) Broj", &FAK.PO_BROJU, false, LocatorKind::Incremental, &FAK.MAGACIN, "@n03"});
            AddColumn("MAG.", FAK.MAGACIN, "@n03", 'C');
        } else {
            AddTab({"&1) Broj", &FAK.PO_BROJU, false, LocatorKind::Filter, &FAK.VRSTAKNJIZ, "@s1"});
        }
        const int account = static_cast<int>(C(ListId()).columns.size()) + 1;
        AddInvoiceColumns("ID", "OTPREM.", "@s10");
        if (all_) C(ListId()).columns[static_cast<size_t>(account)].header = "Kto";
        AddColumn("PDV 10%", FAK.PDV1, "@n-14.2B", 'R');
        AddColumn("PDV 20%", FAK.PDV2, "@n-14.2B", 'R');
        AddColumn("RABAT", FAK.UKRABAT, "@n14.2B", 'R');
        AddColumn("IZNOS", FAK.IZNOS_ZA_NAP, "@n-14.2", 'R');
        AddColumn(all_ ? "VAL" : "", FAK.VAL, "@s3");
        posted_ = AddIconColumn("Pr.");
        AddColumn("MAGACIN", FAK.SIFRAMAGP, "@N03b", 'R', "ZADUZENJE ZADRUGA");
        AddColumn("ARTIKAL", FAK.ARTIKAL, "@s7", 'L', "ZADUZENJE ZADRUGA");
        for (auto& c : C(ListId()).columns) c.colored = true;
        AddCount(BROJFAKTURA);
        AddTotal(FAK.PDV1, PDV8);
        AddTotal(FAK.PDV2, PDV18);
        AddTotal(FAK.UKRABAT, UKRABAT);
        AddTotal(FAK.IZNOS_ZA_NAP, UKUPNO);
        if (all_) {
            // The invoice form opens for viewing and for a new invoice only.
            HideStandardButtons = false;
            SetUpdateProcedure([] {
                if (GLOBALREQUEST != InsertRecord && GLOBALREQUEST != ViewRecord) {
                    GLOBALRESPONSE = RequestCancelled;
                    return;
                }
                UpdateFAKTURE();
            });
        }

        print_ = AddAction("&ISPIS", key::F2, [this] {
            if (!RefuseUnpostedPrint()) Call(Exported("IZBORISPISAFAKTURE"));
            Select(ListId());
        });
        AddQueryButton("&UPIT", query_);
        copies_ = AddSpin("Broj kopija", NumberBinding(BROJKOPIJA), 0, 99);
        withVat_ = AddCheck("Cena sa PDVom", NumberBinding(SAPDV));
        barcode_ = AddCheck("BARCODE", NumberBinding(BCODE));
        descriptions_ = AddCheck("Sa opisom", NumberBinding(SAOPISOM));
        const int lines = AddAction("&STAVKE FAKTURE", key::F5, [this] {
            Call(VidiStavkeFakture);
            Select(ListId());
        });
        C(lines).tip = "UNOS STAVKI FAKTURE (F5)";
        AddAction("VIDI NALOG", 0, [this] {
            Call(Exported("VidiNalogFAK"));
            Select(ListId());
        });
        AddAction("ISPIS &SPISKA FAKTURA", 0, [this, print = shape.listPrint] {
            Call(print, NoRequest, true);
            Select(ListId());
        });
        // The group print goes on in a thread of its own.
        AddAction("ISPIS &GRUPE FAKTURA", key::F3, [this] {
            GroupPrintWarehouse = FAK.MAGACIN.clipped();
            if (all_) QUERYRESULT = QueryFilter();
            runInThread(Exported("IZBORISPISAGRUPEFAKTURA")).detach();
            Select(ListId());
        });
        legend_ = AddButton("ABOUT.ICO");
        if (!all_) AddWarehouseChoice();
        from_ = AddEntry("od", NumberBinding(ODDATUMA), "@d5");
        fromCalendar_ = AddButton("CALENDAR.ICO");
        C(fromCalendar_).name = "od CALENDAR";
        to_ = AddEntry("do", NumberBinding(DODATUMA), "@d5");
        toCalendar_ = AddButton("CALENDAR.ICO");
        C(toCalendar_).name = "do CALENDAR";
        C(AddString(Binding::of(BROJFAKTURA, "BROJFAKTURA"), "@n6")).label = "Ukupno faktura:";
        C(AddString(Binding::of(PDV8, "PDV8"), "@n-14.2")).label = "PDV 10%";
        C(AddString(Binding::of(PDV18, "PDV18"), "@n-14.2")).label = "PDV 20%";
        C(AddString(Binding::of(UKRABAT, "UKRABAT"), "@n-14.2")).label = "RABAT";
        C(AddString(Binding::of(UKUPNO, "UKUPNO"), "@n-14.2")).label = "IZNOS";
        AddString(Binding::of(FAK.STORNOREFERENCA), "@s19");
        if (!all_) AddString(Binding{[] { return IZDAO.get(); }, {}, false, "IZDAO"}, "@s25");
        SetPeriodFilter();
        ApplyBarcodeRule();
        UseListFormats("billbook");
    }

    int Init() override {
        const int rc = Browse::Init();
        if (all_)
            for (int b : {ChangeButton, DeleteButton})
                if (b) Hide(b);
        return rc;
    }

    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(posted_)] = kPostingIcons[PostingIconOf()];
        PaintRow(row, InvoiceStateColor());
    }

    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control && (e.control == from_ || e.control == to_)) {
            SetPeriodFilter();
            ResetList();
            Select(ListId());
            return;
        }
        if (e.kind == EventKind::Accepted && e.control && (e.control == fromCalendar_ || e.control == toCalendar_)) {
            dh::rt::LongGlobal& date = e.control == fromCalendar_ ? ODDATUMA : DODATUMA;
            if (const auto day = DateDialog(date.get())) date.set(*day);
            SetPeriodFilter();
            ResetList();
            Select(ListId());
            return;
        }
        InvoiceBrowse::TakeEvent(e);
    }

    long BROJFAKTURA = 0;
    double PDV8 = 0, PDV18 = 0, UKRABAT = 0, UKUPNO = 0;

private:
    // Invoices of type 0 dated in the period, both ends included.
    void SetPeriodFilter() {
        View().setSqlFilter("A.DATUM >= " + std::to_string(ODDATUMA.get()) + " AND A.DATUM <= " +
                            std::to_string(DODATUMA.get()) + " AND A.FINVOICETYPE = 0");
    }

    bool all_;
    QueryList query_;
    int posted_ = 0;
    int from_ = 0, to_ = 0, fromCalendar_ = 0, toCalendar_ = 0;
};

}  // namespace

std::vector<QueryItem> PeriodQuery(std::vector<QueryItem> middle, const std::string& stornoTitle) {
    std::vector<QueryItem> items = {{"DATUM", "UPPER(FAK:DATUM)", "@d5"},
                                    {"KONTO", "UPPER(FAK:KONTO)", "@n03"},
                                    {"KUPAC", "UPPER(FAK:KUPAC)", "@n05"},
                                    {"BROJ OTPREMNICE", "UPPER(FAK:BROJ_OTPREM)", "@s10"},
                                    {"RABAT", "UPPER(FAK:UKRABAT)", "@n-14.2B"},
                                    {"ZADUZENJE ZADRUGA (1/0)", "UPPER(FAK:zad)", "@n3"},
                                    {"ZADUZENJE MAGACIN", "UPPER(FAK:SIFRAMAGP)", "@N03"},
                                    {"ZADUZENJE ARTIKAL", "UPPER(FAK:ARTIKAL)", "@s7"},
                                    {"AVANS", "UPPER(FAK:Avans)", "@n-14.2B"},
                                    {"DATUM VALUTE", "UPPER(FAK:VALUTA)", "@d5"},
                                    {"IZNOS FAKTURE", "UPPER(FAK:IZNOS_ZA_NAP)", "@n-14.2"},
                                    {"DATUM OTPREMNICE", "UPPER(FAK:DATUM_OTPREM)", "@d5"},
                                    {"DATUM PROMETA", "UPPER(FAK:DATUM_NAR)", "@d5"}};
    items.insert(items.end(), middle.begin(), middle.end());
    items.insert(items.end(), {{"DEVIZNO", "UPPER(FAK:DEVIZNO)", "@n3"},
                               {"TM", "UPPER(FAK:TM)", "@n06"},
                               {"StatusID", "UPPER(FAK:StatusID)", "@n-14"},
                               {"PaidDate", "UPPER(FAK:PaidDate)", "@s19"},
                               {"PROKNJIZENO", "UPPER(FAK:PROKNJIZENO)", "@n3"},
                               {stornoTitle, "UPPER(FAK:CopyIndicator)", "@n3"},
                               {"VRSTA KNJIZENJA", "UPPER(FAK:VRSTAKNJIZ)", "@s1"}});
    return items;
}

void RunPeriodInvoiceList(const PeriodListShape& shape) {
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_KLAUZULA, ACCESS_MAGACINI, ACCESS_NAZIVI);
    if (open.MakeUsable() != 0) return;
    ResetInvoiceListVariables();
    PeriodInvoiceList w(shape);
    Library().Run(w);
}

}  // namespace dh::billbook
