// The ledger journal as an XML document. See journal_xml.h.
//
// The tree is built with pugixml; the layout (line breaks, indentation) is
// part of the file format, so it is written as text nodes of its own and the
// document is saved raw. pugixml escapes neither the apostrophe nor the
// quotation mark in element text, so the texts are escaped here and saved
// without pugixml's escaping. pugixml writes no blank before "?>" and knows
// no windows-1250, so the declaration is written here and the whole text is
// converted at the end.
#include "modules/ledger/journal_xml.h"

#include <pugixml.hpp>

#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::ledgerline {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '>': out += "&gt;"; break;
        case '<': out += "&lt;"; break;
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A code taken as a number under a zero-filled picture ("n03").
std::string number(std::string_view code, std::string_view picture) {
    return rt::format(static_cast<long long>(std::strtoll(std::string(code).c_str(), nullptr, 10)), picture);
}

void space(pugi::xml_node parent, const std::string& text) {
    parent.append_child(pugi::node_pcdata).set_value(text.c_str());
}

}  // namespace

struct JournalXml::Doc {
    pugi::xml_document xml;
    pugi::xml_node root;
};

JournalXml::JournalXml() : doc_(std::make_unique<Doc>()) {
    doc_->root = doc_->xml.append_child("dnevnik_knjizenja");
    space(doc_->root, kCrLf);
    doc_->root.append_child(pugi::node_comment).set_value(" GLAVNA_KNJIGA ");
    space(doc_->root, kCrLf);
}

JournalXml::~JournalXml() = default;

void JournalXml::Add(const JournalPosting& p) {
    pugi::xml_node root = doc_->root;
    space(root, " ");
    pugi::xml_node stavka = root.append_child("stavka");
    space(root, kCrLf);
    stavka.append_attribute("sintetika").set_value(number(p.sintetika, "@n03").c_str());
    space(stavka, kCrLf);
    const std::string tm = rt::clip(p.tm).empty() ? std::string("000000") : number(p.tm, "@n06");
    const std::pair<const char*, std::string> children[] = {
        {"analitika", number(p.analitika, "@n05")},
        {"naziv_konta", rt::sub(p.nazivKonta, 1, 50)},
        {"datum", rt::format(static_cast<long long>(p.datum), "@D6-")},
        {"vrsta", rt::sub(p.vrsta, 1, 3)},
        {"dokument", rt::sub(p.dokument, 1, 6)},
        {"tm", tm},
        {"simbol", rt::format(static_cast<long long>(p.simbol), "@n2")},
        {"opis", rt::sub(p.opis, 1, 20)},
        {"duguje", rt::format(p.duguje, "@n-_17.2")},
        {"potrazuje", rt::format(p.potrazuje, "@n-_17.2")},
    };
    for (const auto& [name, value] : children) {
        space(stavka, "  ");
        pugi::xml_node child = stavka.append_child(name);
        const std::string text = rt::clip(value);
        if (!text.empty()) space(child, kCrLf + escaped(text) + kCrLf + "  ");
        space(stavka, kCrLf);
    }
    space(stavka, " ");
}

std::string JournalXml::Bytes() const {
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } w;
    w.out = "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>";
    w.out += kCrLf;
    doc_->xml.save(w, "", pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration);
    w.out += kCrLf;
    return rt::toCp1250(w.out);
}

}  // namespace dh::ledgerline
