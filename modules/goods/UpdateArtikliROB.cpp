// UpdateArtikliROB: the form of one article of one warehouse (ARTIKLI). A new
// code found in the catalogue (warehouse "099") may be taken over with all
// its data; every saved article the catalogue lacks (by code and by barcode)
// is copied into it; a new article and every change of the wholesale price is
// logged in YCENELOG. VidiSlikuROB shows the article's picture.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/rt/messages.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

bool IsPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[8] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    const bool jpeg = b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
    const bool gif = b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8';
    const bool bmp = b[0] == 'B' && b[1] == 'M';
    const bool png = b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
    return jpeg || gif || bmp || png;
}

double Round2(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace dh::goodsrow

namespace {

using dh::goodsrow::Round2;

constexpr const char* kPictureMasks =
    "All Formats|*.JPG;*.GIF;*.BMP|JPEG|*.JPG|GIF|*.GIF|BitMap|*.BMP|All Files|*.*";

class ArticleForm : public dh::ui::Form {
public:
    ArticleForm() : Form("UpdateArtikliROB", "Form ARTIKLI", ART, *RELATE_ARTIKLI) {
        using dh::ui::Binding;
        const int sheet = AddSheet({"&1) General", "&2) Ostalo"});
        OnTab(sheet, 0);
        warehouse_ = AddField("MAGACIN", ART.SIFRAMAG, "@N03");
        code_ = AddField("ARTIKAL", ART.ARTIKAL, "@s7");
        AddField("BARCODE", ART.BARCODE, "@s13");
        AddField("NAZIV", ART.NAZIV, "@s30");
        AddField("", ART.OPISART, "@s40");
        AddField("J.M.:", ART.JEDMERE, "@s3");
        AddField("Količina po J.M.:", ART.ULAZ, "@n15.4b");
        tariff_ = AddField("TARIFA", ART.TARIFA, "@N03");
        AddLookup(tariff_, {ACCESS_PTARIFE.get(), &PTA.PO_TARIFI, {{&PTA.TARIFA, &ART.TARIFA}}, BrowsePTarife,
                            {{&ART.TARIFA, &PTA.TARIFA}}, "n03"});
        AddString(Binding::of(PTA.STOPA), "@n6.2");
        AddPrompt("%");
        AddField("Pakovanje:", ART.IZLAZ, "@n15.2");
        AddField("CENA NA VELIKO", ART.CENAVELIKO, "@n-15.2");
        retail_ = AddButton("MP CENA");
        AddField("CENA (EUR)", ART.CENAEUR, "@n-15.2b");
        AddField("CENA NA MALO", ART.CENAMALO, "@n-15.2");
        wholesale_ = AddButton("VP CENA");
        C(AddField("Preporučena prodajna:", ART.PCENA, "@n15.2")).tip = "cena paritet";
        AddField("Nabavna cena:", ART.NABCENA, "@n15.2");
        AddField("Planska cena:", ART.PLANCENA, "@n15.2");
        AddField("KATEGORIJA", ART.SHKAT, "@s12");
        AddField("Brand:", ART.PROIZVODJAC, "@s30");
        picFile_ = AddField("Fotografija:", ART.PICFILE, "@s40");
        file_ = AddButton("Izaberi");
        OnTab(sheet, 1);
        AddField("Poreklo:", ART.POREKLO, "@s30");
        AddField("Carinska tarifa:", ART.CARTARIFA, "@s19");
        AddField("MINIMALNA KOLICINA", ART.MINKOL, "@n15.2");
        AddField("MAKSIMALNA KOLICINA", ART.MAXKOL, "@n15.2");
        AddField("MASA (kg):", ART.MASA, "@n15.4");
        AddField("VOLUMEN (m3):", ART.VOLUMEN, "@n15.4");
        AddField("GARANCIJA (mes):", ART.GARANCIJA, "@n3");
        flags_.push_back(AddCheck("PRODUZENA GARANCIJA", Binding::of(ART.PRODUZENAGARANCIJA)));
        flags_.push_back(AddCheck("AKCIJA", Binding::of(ART.AKCIJA)));
        flags_.push_back(AddCheck("HIT", Binding::of(ART.HIT)));
        flags_.push_back(AddCheck("NOVO", Binding::of(ART.NOVO)));
        flags_.push_back(AddCheck("ARHIVA", Binding::of(ART.ARHIVA)));
        flags_.push_back(AddCheck("PRIKAZI", Binding::of(ART.PRIKAZI)));
        EndTab();
        AddImage(Binding::of(picture_, "picture"));
        flags_.push_back(AddCheck("IZBACI IZ CENOVNIKA", Binding::of(ART.LASTUSER)));
        AskOnCancel = dh::ui::CancelQuestion::None;
    }

    void PrimeRecord() override {
        ART.SIFRAMAG = MAG.SIFRA.clipped();
        ART.DECKOLIC = 2;
        ART.DECCENA = 2;
        ART.TARIFA = "2";
        ART.NOVO = 1;
        ART.PRIKAZI = 1;
        ART.SHKAT = ".";
        ART.PROIZVODJAC = ".";
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == dh::ui::ChangeRecord) Disable(code_);
        if (Request() == dh::ui::ViewRecord) {
            for (int b : {retail_, wholesale_, file_}) Disable(b);
            for (int f : flags_) Disable(f);
        }
        oldPrice_ = ART.CENAVELIKO;
        return 0;
    }

    void BeforeDisplay() override {
        PTA.TARIFA = ART.TARIFA.clipped();
        if (ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI) != dh::db::LevelOk) PTA.STOPA = 0;
        picture_ = ART.PICFILE.clipped().empty() ? std::string("no_pic.jpg") : ART.PICFILE.clipped();
    }

    bool CheckField(int entry, bool finalPass) override {
        if (entry == warehouse_) ART.SIFRAMAG = dh::datalib::ZeroPadCode(ART.SIFRAMAG.clipped(), 3);
        if (entry == code_ && !finalPass && Request() == dh::ui::InsertRecord) OfferCatalogueArticle();
        return true;
    }

    void TakeAccepted(int control) override {
        if (control == retail_) {
            ART.CENAMALO = Round2(ART.CENAVELIKO * (1 + PTA.STOPA / 100.0));
        } else if (control == wholesale_) {
            ART.CENAVELIKO = Round2(ART.CENAMALO / (1 + PTA.STOPA / 100.0));
        } else if (control == file_) {
            ChoosePicture();
        } else {
            if (control == OkButton && ART.BARCODE.clipped().empty()) ART.BARCODE = ART.ARTIKAL.clipped();
            Form::TakeAccepted(control);
        }
    }

    // After a save: the catalogue copy, then the log row.
    void TakeCompleted() override {
        CopyIntoCatalogue();
        const bool insert = Request() == dh::ui::InsertRecord;
        if (!insert && ART.CENAVELIKO == oldPrice_) return;
        dh::goods::LogPriceChange({ART.SIFRAMAG.clipped(), ART.ARTIKAL.clipped(), insert ? 0.0 : oldPrice_,
                                   ART.CENAVELIKO, insert ? "NOVI ARTIKAL" : "PROMENA CENE", "M", "CENOVNIK"});
    }

private:
    // A new code that the catalogue holds: on "Da" the article starts as a
    // copy of the catalogue's, in the warehouse of the MAG buffer.
    void OfferCatalogueArticle() {
        ZAR.SIFRAMAG = "099";
        ZAR.ARTIKAL = ART.ARTIKAL.clipped();
        if (ACCESS_ZARTIKLI->TryFetch(ZAR.PO_KONTU) != dh::db::LevelOk) return;
        if (dh::ui::Message("Izabrana šifra postoji u šifarniku artikala.| Želite li je preneti i u magacin?",
                            "NOVI ARTIKAL", dh::rt::Icon::Question, "Da|Ne", 1) != 1)
            return;
        ART.restore(ZAR.save());
        ART.SIFRAMAG = MAG.SIFRA.clipped();
    }

    // The saved article into the catalogue, unless it holds the code or
    // the barcode already (then nothing is added and nothing said).
    void CopyIntoCatalogue() {
        ZAR.restore(ART.save());
        ZAR.SIFRAMAG = "099";
        if (ACCESS_ZARTIKLI->TryFetch(ZAR.PO_KONTU) == dh::db::LevelOk) return;
        ZAR.restore(ART.save());
        ZAR.SIFRAMAG = "099";
        if (!ZAR.BARCODE.clipped().empty() && ACCESS_ZARTIKLI->TryFetch(ZAR.PO_BAR) == dh::db::LevelOk) return;
        ZAR.restore(ART.save());
        ZAR.SIFRAMAG = "099";
        ACCESS_ZARTIKLI->TryInsert();
    }

    // The picture file: a file that is not a picture is refused.
    void ChoosePicture() {
        dh::ui::FileRequest r;
        r.title = "Select an Image";
        r.masks = kPictureMasks;
        r.folder = (std::filesystem::current_path() / "rob").string();
        const auto chosen = dh::ui::FileDialog(r);
        if (!chosen || chosen->empty()) return;
        const std::string path = *chosen;
        if (!dh::goodsrow::IsPictureFile(path)) {
            dh::ui::Refuse("Izabrana datoteka nije slika: " + path, "Fotografija");
            return;
        }
        ART.PICFILE = path.substr(0, 40);
        picture_ = ART.PICFILE.clipped();
    }

    int warehouse_ = 0, code_ = 0, tariff_ = 0, retail_ = 0, wholesale_ = 0, picFile_ = 0, file_ = 0;
    std::vector<int> flags_;
    std::string picture_;
    double oldPrice_ = 0;
};

class PictureWindow : public dh::ui::WindowManager {
public:
    PictureWindow() : WindowManager("VidiSlikuROB", "SLIKA ARTIKLA") {
        picture_ = ART.PICFILE.clipped().empty() ? std::string("no_pic.jpg") : ART.PICFILE.clipped();
        AddImage(dh::ui::Binding::of(picture_, "picture"));
        AddString(dh::ui::Binding::of(ART.OPISART), "@s40");
        AddString(dh::ui::Binding::of(ART.NAZIV), "@s30");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
    }
    void TakeAccepted(int control) override {
        if (control == ok_) Close(dh::ui::RequestCompleted);
    }

private:
    std::string picture_;
    int ok_ = 0;
};

}  // namespace

void UpdateArtikliROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_PTARIFE, ACCESS_YCENELOG, ACCESS_MAGACINI, ACCESS_ZARTIKLI);
    ArticleForm f;
    dh::goodsrow::Library().Run(f);
}

void VidiSlikuROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI);
    PictureWindow w;
    w.Response = dh::ui::RequestCompleted;
    dh::goodsrow::Library().Run(w);
    GLOBALRESPONSE = dh::ui::RequestCompleted;
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateArtikliROB);
