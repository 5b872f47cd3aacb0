// UpdateMAGACINI: the form of one warehouse: code, name, stock account,
// municipality, the kind of prices it is valued at, the ledger accounts its
// documents post to (defaults by the stock account when a new warehouse's
// account is typed) and its logo, kept in the row. "UKLONI LOGO" removes the
// stored logo at once.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

void DefaultWarehouseAccounts(MAGACINI& m) {
    const std::string sin = m.SINTETIKA.clipped();
    const std::string head = sin.substr(0, 2);
    // Columns: "13", "12", "10", any other.
    const int k = head == "13" ? 0 : head == "12" ? 1 : head == "10" ? 2 : 3;
    auto pick = [k](const char* a, const char* b, const char* c, const char* d) {
        const char* v[] = {a, b, c, d};
        return std::string(v[k]);
    };
    m.SINRUCA = sin;
    m.SUBSINRUCA = "9";
    m.SINRAB = pick("602", "612", "602", "999");
    m.SINUSLUGA = pick("602", "612", "602", "999");
    m.SUBSINUSL = pick("5", "5", "5", "9");
    m.SINODOB = pick("482", "482", "482", "999");
    m.SINPRIHODA = pick("602", "612", "602", "999");
    m.SINPRIM = pick("430", "430", "430", "999");
    m.SINNAB = pick("501", "501", "510", "999");
    m.SINNABM = pick("289", "289", "289", "999");
    m.SINPOG = pick("150", "150", "150", "999");
    m.SININO = pick("603", "613", "603", "999");
    m.SININTTR = pick("999", "999", "511", "999");
    m.SINEXTTR = "999";
    m.SINULKAV = pick("499", "499", "499", "999");
    if (std::atoi(m.SIFRA.clipped().c_str()) == 99) {
        m.SINODOB = "482";
        m.SININTTR = "243";
    }
}

}  // namespace dh::goodsrow

namespace {

constexpr const char* kNoPicture = "no_pic.jpg";

class WarehouseForm : public dh::ui::Form {
public:
    WarehouseForm() : Form("UpdateMAGACINI", "Form MAGACINI", MAG, *RELATE_MAGACINI) {
        using dh::ui::Binding;
        const int sheet = AddSheet({"&1) General", "&2) Konta", "&3) Logo"});
        OnTab(sheet, 0);
        code_ = AddField("MAGACIN:", MAG.SIFRA, "@N03");
        pads_[code_] = 3;
        synthetic_ = Account("SINTETIKA:", MAG.SINTETIKA);
        analytic_ = AddField("ANALITIKA:", MAG.ANALITIKA, "@N05");
        pads_[analytic_] = 5;
        AddLookup(analytic_, {ACCESS_ANALITIK.get(), &ANA.PO_ANALITICI,
                              {{&ANA.SINTETIKA, &MAG.SINTETIKA}, {&ANA.ANALITIKA, &MAG.ANALITIKA}}, IzaberiAnalitikuROB,
                              {{&MAG.SINTETIKA, &ANA.SINTETIKA}, {&MAG.ANALITIKA, &ANA.ANALITIKA}}, "n05"});
        AddString(Binding::of(ANA.NAZIV), "@s50");
        AddField("NAZIV:", MAG.NAZIV, "@s30");
        const int town = AddField("OPSTINA:", MAG.OPSTINA, "@N02");
        pads_[town] = 2;
        AddLookup(town, {ACCESS_OPSTINE.get(), &OPS.PO_SIFRI, {{&OPS.SIFRA, &MAG.OPSTINA}}, BrowseOpstine,
                         {{&MAG.OPSTINA, &OPS.SIFRA}}, "n02"});
        AddOption("Po kojim se cenama vodi magacin", Binding::of(MAG.VRSTACENA),
                  {{"Stvarne", "Stvarne"}, {"Prosečne", "Prose~ne"}});
        OnTab(sheet, 1);
        Pair("Razlika u ceni (RUC)", MAG.SINRUCA, &MAG.SUBSINRUCA);
        Pair("Rabat", MAG.SINRAB, &MAG.SUBSINRAB);
        Pair("Prihodi od prodaje", MAG.SINPRIHODA, &MAG.SUBSINPRI);
        Pair("Prihodi od usluga", MAG.SINUSLUGA, &MAG.SUBSINUSL);
        Pair("Prihodi od prodaje na ino tržištu", MAG.SININO, &MAG.SUBSININO);
        Pair("Nabavna vrednost", MAG.SINNAB, &MAG.SUBSINNAB);
        Pair("Aktivna vremenska razgranicenja", MAG.SININTTR, &MAG.SUBSININT);
        Pair("Dati avansi", MAG.SINODOB, nullptr);
        Pair("Eksterni troskovi", MAG.SINEXTTR, &MAG.SUBSINEXT);
        Pair("Obaveze za carinu i poreze", MAG.SINNABM, &MAG.SUBSINNABM);
        Pair("Troškovi nabavke materijala", MAG.SINPRIM, &MAG.SUBSINPRIM);
        Pair("Primljeni avansi", MAG.SINPOG, nullptr);
        Pair("PDV dati avansi", MAG.SINULKAV, nullptr);
        OnTab(sheet, 2);
        AddField("LOGO:", MAG.LOGOFILE, "@s50");
        file_ = AddButton("Izaberi");
        remove_ = AddButton("UKLONI LOGO");
        AddImage(Binding::of(picture_, "logo"));
        EndTab();
        AskOnCancel = dh::ui::CancelQuestion::None;
    }

    void PrimeRecord() override {
        MAG.VRSTACENA = "Stvarne";
        MAG.LOGOFILE = "..\\LOGO.JPG";
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == dh::ui::ChangeRecord) Disable(code_);
        if (Request() == dh::ui::ViewRecord)
            for (int b : {file_, remove_}) Disable(b);
        ShowStoredLogo();
        return 0;
    }

    void BeforeDisplay() override {
        ANA.SINTETIKA = MAG.SINTETIKA.clipped();
        ANA.ANALITIKA = MAG.ANALITIKA.clipped();
        if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != dh::db::LevelOk) ANA.NAZIV = "";
    }

    bool CheckField(int entry, bool finalPass) override {
        if (auto it = pads_.find(entry); it != pads_.end()) {
            dh::db::Field* f = FieldOf(entry);
            if (f) f->setText(dh::datalib::ZeroPadCode(f->text(), it->second));
        }
        if (entry == synthetic_ && !finalPass && Request() == dh::ui::InsertRecord) {
            if (ACCESS_MAGACINI->TryValidateField(MAG.SINTETIKA.number()) != 0) return false;
            dh::goodsrow::DefaultWarehouseAccounts(MAG);
        }
        return true;
    }

    void TakeAccepted(int control) override {
        if (control == file_) ChooseLogo();
        else if (control == remove_) RemoveLogo();
        else {
            if (control == OkButton && newPicture_ && picture_ != kNoPicture) LoadLogo();
            Form::TakeAccepted(control);
        }
    }

    void Kill() override {
        Form::Kill();
        if (!shown_.empty()) std::filesystem::remove(shown_);
    }

private:
    // An account entry (3 digits) looked up in SINTETIK.
    int Account(std::string_view prompt, dh::db::Text& f) {
        const int e = AddField(prompt, f, "@N03");
        pads_[e] = 3;
        fields_[e] = &f;
        AddLookup(e, {ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &f}}, BrowseSintetike,
                      {{&f, &SIN.SINTETIKA}}, "n03"});
        return e;
    }
    // An account of tab 2 and its one-digit sub-account.
    void Pair(std::string_view prompt, dh::db::Text& account, dh::db::Text* sub) {
        Account(prompt, account);
        if (!sub) return;
        const int s = AddField("", *sub, "@n1");
        pads_[s] = 1;
        fields_[s] = sub;
    }
    dh::db::Field* FieldOf(int entry) {
        if (auto it = fields_.find(entry); it != fields_.end()) return it->second;
        if (entry == code_) return &MAG.SIFRA;
        if (entry == analytic_) return &MAG.ANALITIKA;
        return &MAG.OPSTINA;
    }

    // The stored logo, written to a file of its own for the picture box.
    void ShowStoredLogo() {
        picture_ = kNoPicture;
        const auto& bytes = MAG.LOGO.bytes();
        if (bytes.empty()) return;
        shown_ = (std::filesystem::temp_directory_path() / ("dh_logo_" + dh::rt::clip(MAG.SIFRA.text()))).string();
        std::ofstream out(shown_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        picture_ = shown_;
    }

    void ChooseLogo() {
        dh::ui::FileRequest r;
        r.title = "Select an Image";
        r.masks = "All Formats|*.JPG;*.GIF;*.BMP|JPEG|*.JPG|GIF|*.GIF|BitMap|*.BMP|All Files|*.*";
        const auto chosen = dh::ui::FileDialog(r);
        if (!chosen || chosen->empty()) return;
        if (!dh::goodsrow::IsPictureFile(*chosen)) {
            dh::ui::Refuse("Izabrana datoteka nije slika: " + *chosen, "LOGO");
            return;
        }
        MAG.LOGOFILE = chosen->substr(0, 50);
        picture_ = *chosen;
        newPicture_ = true;
    }

    // The chosen picture becomes the row's logo.
    void LoadLogo() {
        std::ifstream in(picture_, std::ios::binary);
        MAG.LOGO = std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }

    // Removes this warehouse's logo in the database now; the buffer's copy
    // goes too, so that a save does not write it back.
    void RemoveLogo() {
        if (dh::ui::Message("Da li želite obrisati logo magacina?", "BRISANJE LOGOa MAGACINA",
                            dh::rt::Icon::Question, "Da|Ne", 1) != 1)
            return;
        picture_ = kNoPicture;
        newPicture_ = false;
        MAG.LOGO = std::vector<unsigned char>{};
        ACCESS_MAGACINI->Sql("UPDATE MAGACINI SET LOGO = NULL WHERE SIFRA = ?", {MAG.SIFRA.clipped()});
        TakeStoredRow();
    }

    std::map<int, int> pads_;
    std::map<int, dh::db::Field*> fields_;
    int code_ = 0, synthetic_ = 0, analytic_ = 0, file_ = 0, remove_ = 0;
    std::string picture_;
    std::string shown_;
    bool newPicture_ = false;
};

}  // namespace

void UpdateMAGACINI() {
    dh::db::OpenTables open(RELATE_MAGACINI, RELATE_OPSTINE, RELATE_SINTETIK, ACCESS_ANALITIK);
    WarehouseForm f;
    dh::goodsrow::Library().Run(f);
}

