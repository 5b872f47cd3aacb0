// KREIRAJPDVXML: writes the VAT return computed by the return window
// (REKAOP, POPDVX) as the tax authority's XML file: the payer's data, the 17
// amounts of the return form and the POPDV sections, one tag or element a
// line, without indentation, in windows-1250, through the export file. The
// file is named by the setting "Datoteka" of section "KREIRAJPDVXML" in the
// library's INI file, by default C:\MORVANTA\_PDV.XML (mapped under the base
// folder like every fixed path); each run replaces it. Without the payer
// record of code 1 the file is left empty and the user is told.
#include <cstdio>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/payroll/payer.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_return.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/ini.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

constexpr const char* kDefaultFile = "C:\\MORVANTA\\_PDV.XML";
// The namespace of the tax authority's VAT return schema.
constexpr const char* kReturnNamespace = "urn:poreska-uprava:pppdv";

// One POPDV amount column of an element.
enum class Col { Iznos, Osnova1, Osnova2, Pdv1, Pdv2 };

dh::rt::Decimal Amount(Col c) {
    switch (c) {
    case Col::Iznos: return PO.IZNOS;
    case Col::Osnova1: return PO.OSNOVA1;
    case Col::Osnova2: return PO.OSNOVA2;
    case Col::Pdv1: return PO.PDV1;
    case Col::Pdv2: return PO.PDV2;
    }
    return {};
}

// One element of a POPDV row: the name's ending after "Iznos_" ("{k}" is
// the row's place in its group) and the column it takes.
struct Element {
    const char* name;
    Col column;
};

// A group of rows first..last (a single row when equal) and the elements of
// each row.
struct RowGroup {
    int first, last;
    std::vector<Element> elements;
};

struct Section {
    const char* tag;
    std::vector<RowGroup> groups;
};

const std::vector<Section>& Sections() {
    using C = Col;
    static const std::vector<Section> s = [] {
        std::vector<Section> v;
        v.push_back({"POPDV1", {{2, 8, {{"1{k}", C::Iznos}}}}});
        v.push_back({"POPDV2", {{10, 16, {{"2{k}", C::Iznos}}}}});
        v.push_back({"POPDV3", {{18, 26, {{"3{k}1", C::Osnova2}, {"3{k}2", C::Pdv2}, {"3{k}3", C::Osnova1}, {"3{k}4", C::Pdv1}}},
                                {27, 27, {{"3101", C::Osnova2}, {"3102", C::Pdv2}, {"3103", C::Osnova1}, {"3104", C::Pdv1}}}}});
        v.push_back({"POPDV3a", {{29, 37, {{"3a{k}1", C::Pdv2}, {"3a{k}2", C::Pdv1}}}}});
        v.push_back({"POPDV4", {{40, 42, {{"41{k}1", C::Iznos}}},
                                {43, 43, {{"4142", C::Iznos}}},
                                {45, 47, {{"42{k}1", C::Osnova2}, {"42{k}2", C::Osnova1}}},
                                {48, 48, {{"4243", C::Pdv2}, {"4244", C::Pdv1}}}}});
        v.push_back({"POPDV5", {{50, 56, {{"5{k}", C::Iznos}}}}});
        v.push_back({"POPDV6", {{58, 58, {{"61", C::Iznos}}},
                                {60, 62, {{"62{k}1", C::Osnova2}, {"62{k}2", C::Osnova1}}},
                                {63, 63, {{"63", C::Iznos}}},
                                {64, 64, {{"64", C::Iznos}}}}});
        v.push_back({"POPDV7", {{66, 66, {{"711", C::Iznos}}},
                                {67, 67, {{"721", C::Iznos}}},
                                {68, 68, {{"732", C::Iznos}}},
                                {69, 69, {{"742", C::Iznos}}}}});
        v.push_back({"POPDV8", {{72, 79, {{"8a{k}1", C::Osnova2}, {"8a{k}2", C::Pdv2}, {"8a{k}3", C::Osnova1}, {"8a{k}4", C::Pdv1}}},
                                {81, 87, {{"8b{k}1", C::Osnova2}, {"8b{k}2", C::Osnova1}}},
                                {89, 92, {{"8v{k}", C::Iznos}}},
                                {94, 98, {{"8g{k}1", C::Osnova2}, {"8g{k}2", C::Osnova1}}},
                                {99, 99, {{"8g6", C::Iznos}}},
                                {101, 103, {{"8d{k}", C::Iznos}}},
                                {104, 104, {{"8dj", C::Iznos}}},
                                {106, 111, {{"8e{k}", C::Iznos}}}}});
        v.push_back({"POPDV9", {{112, 112, {{"9", C::Iznos}}}}});
        v.push_back({"POPDV9a", {{114, 117, {{"9a{k}", C::Iznos}}}}});
        v.push_back({"POPDV10", {{118, 118, {{"10", C::Iznos}}}}});
        v.push_back({"POPDV11", {{120, 120, {{"011", C::Iznos}}},
                                 {121, 121, {{"012", C::Iznos}}},
                                 {122, 122, {{"013", C::Iznos}}}}});
        return v;
    }();
    return s;
}

// An amount as the file writes it: a whole number, halves away from zero.
std::string WholeAmount(const dh::rt::Decimal& v) { return v.rounded(0).toString(); }

// A date as YYYY-MM-DD.
std::string IsoDate(int32_t day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dh::rt::year(day), dh::rt::month(day), dh::rt::day(day));
    return buf;
}

// A text value: trailing blanks removed, the characters XML reserves escaped.
std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : dh::rt::clip(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

void Line(const std::string& text) {
    EXP.RED = text;
    ACCESS_Export->Insert();
}

void WriteElement(const std::string& name, const std::string& value) { Line("<" + name + ">" + value + "</" + name + ">"); }

// The elements of one group of POPDVX rows, read forward by REDBR.
void WriteGroup(const RowGroup& g) {
    PO.clear();
    PO.REDBR = static_cast<int16_t>(g.first);
    if (ACCESS_POPDVX->Set(PO.PO_REDBR) != 0) return;
    while (ACCESS_POPDVX->Next() == 0 && PO.REDBR <= g.last) {
        const std::string k = std::to_string(PO.REDBR - g.first + 1);
        for (const Element& e : g.elements) {
            const dh::rt::Decimal a = Amount(e.column);
            if (a.rounded(2).isZero()) continue;
            std::string name = std::string("Iznos_") + e.name;
            if (const size_t at = name.find("{k}"); at != std::string::npos) name.replace(at, 3, k);
            WriteElement(name, WholeAmount(a));
        }
    }
}

}  // namespace

void KREIRAJPDVXML() {
    dh::ui::ProgressWindow progress("KREIRAJPDVXML", "KREIRANJE XML DATOTEKE...");
    dh::taxbook::Library().Use(progress);
    progress.Open();
    const std::string name = dh::rt::clip(
        dh::taxbook::Library().Ini().TryFetch("KREIRAJPDVXML", "Datoteka").value_or(kDefaultFile));
    EXP_DAT = name;
    if (ACCESS_Export->CreateTable() != 0) {
        progress.Shut();
        return;
    }
    dh::db::OpenTables open(ACCESS_Export, RELATE_POPDVX, RELATE_REKAOP, RELATE_XEISPLAT);
    XEI.clear();
    XEI.SIFRA = 1;
    if (ACCESS_XEISPLAT->TryFetch(XEI.PO_SIFRI) != 0) {
        progress.Shut();
        dh::ui::Message("Nisu uneti podaci o isplatiocu!", "", dh::rt::Icon::None);
        return;
    }
    progress.Step(33);

    Line("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    Line(std::string("<ns1:EPPPDV xmlns:ns1=\"") + kReturnNamespace +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    Line("<envelopa id=\"\" timestamp=\"2018-06-26T09:24:00.590\" nacinPodnosenja=\"elektronski\">");
    Line("<sadrzaj>");
    Line("<OJ/>");
    WriteElement("PIB", XmlText(XEI.PORESKIIDENTIFIKACIONIBROJ.text()));
    Line("<Firma/>");
    Line("<Opstina/>");
    Line("<Adresa/>");
    WriteElement("Od_Datum", IsoDate(ODDATUMA));
    WriteElement("Do_Datum", IsoDate(DODATUMA));
    WriteElement("ElektronskaPosta", XmlText(XEI.EMAIL.text()));
    WriteElement("Mesto", XmlText(MESTO.get()));
    WriteElement("Datum_Prijave", IsoDate(dh::rt::today()));
    WriteElement("OdgovornoLice", XmlText(XEI.IMEPREZIMEPODNOSIOCA.text()));
    progress.Step(66);

    const dh::taxbook::ReturnForm form = dh::taxbook::ReturnForm::Read();
    for (size_t i = 0; i < form.kPositions.size(); ++i) {
        WriteElement("Iznos_" + dh::taxbook::PadCode(std::to_string(form.kPositions[i]), 3),
                     WholeAmount(form.amounts[i]));
    }
    WriteElement("PovracajDA", "0");
    WriteElement("PovracajNE", "0");
    const int period = XEI.PDVPERIOD != 0 ? XEI.PDVPERIOD : (DODATUMA - ODDATUMA > 31 ? 3 : 1);
    WriteElement("PeriodPOB", std::to_string(period));
    WriteElement("TipPodnosioca", std::to_string(XEI.TIPISPLATIOCA));
    WriteElement("IzmenaPrijave", "0");
    WriteElement("IdentifikacioniBrojPrijaveKojaSeMenja", "0");
    Line("</sadrzaj>");
    Line("<obracuni>");
    for (const Section& s : Sections()) {
        Line(std::string("<") + s.tag + ">");
        for (const RowGroup& g : s.groups) WriteGroup(g);
        Line(std::string("</") + s.tag + ">");
    }
    Line("</obracuni>");
    Line("</envelopa>");
    Line("</ns1:EPPPDV>");
    progress.Step(100);
    progress.Shut();
    dh::ui::Message("Kreiran je XML datoteka:   " + name, "", dh::rt::Icon::None);
}

DH_EXPORT_PROCEDURE(taxbook, KREIRAJPDVXML);
