// Rich text: documents written as RTF read back unchanged, markup of other
// writers reads with the right text and formats, broken markup reads
// without a crash, and the width of the field is kept.
#include <gtest/gtest.h>

#include <random>

#include "platform/rt/rich_text.h"
#include "platform/testing/rich_text_samples.h"

namespace dh::rt {
namespace {

using dh::testing::richFormat;
using dh::testing::richParagraph;
using dh::testing::richTextFixture;





RichFormat bold(RichFormat f) { f.bold = true; return f; }
RichFormat italic(RichFormat f) { f.italic = true; return f; }
RichFormat underlined(RichFormat f) { f.underline = true; return f; }
RichFormat colored(RichFormat f, int32_t c, int32_t h = kAutoColor) { f.color = c; f.highlight = h; return f; }

struct Case {
    const char* name;
    RichText doc;
};

std::vector<Case> documents() {
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"one line", {{richParagraph({{"Roba je isporučena.", richFormat()}})}}});
    cases.push_back({"serbian letters", {{richParagraph({{"čćžšđ ČĆŽŠĐ dž lj nj", richFormat()}})}}});
    cases.push_back({"serbian letters in a western font", {{richParagraph({{"čćžšđ ČĆŽŠĐ é", richFormat("Arial", 20, 0)}})}}});
    cases.push_back({"outside windows-1250", {{richParagraph({{"€ Жж ђ ≥ 😀 ü", richFormat()}})}}});
    cases.push_back({"markup characters", {{richParagraph({{"a\\b {c} ;d; ? '", richFormat()}})}}});
    cases.push_back({"tabs and line breaks", {{richParagraph({{"Kol.\tCena\nnovi red\t\tkraj", richFormat()}})}}});
    cases.push_back({"digits after formats", {{richParagraph({{"12", bold(richFormat())}, {"34", richFormat()}, {" 5", italic(richFormat())}})}}});
    {
        RichText d;
        d.paragraphs.push_back(richParagraph({{"Naslov", bold(richFormat("Times New Roman", 28))}}, RichAlign::Center));
        d.paragraphs.push_back(richParagraph({{"obično ", richFormat()},
                                     {"podebljano ", bold(richFormat())},
                                     {"kurziv ", italic(richFormat())},
                                     {"podvučeno", underlined(richFormat())},
                                     {" crveno", colored(richFormat(), 0xFF0000)},
                                     {" istaknuto", colored(richFormat(), kAutoColor, 0xFFFF00)},
                                     {" oba", colored(bold(italic(richFormat("Courier New", 17, 0))), 0x000080, 0x00FF00)}}));
        d.paragraphs.push_back(richParagraph({}));
        d.paragraphs.push_back(richParagraph({{"desno", richFormat()}}, RichAlign::Right));
        d.paragraphs.push_back(richParagraph({{"obostrano poravnat tekst", richFormat()}}, RichAlign::Justify));
        cases.push_back({"formats and alignment", d});
    }
    {
        RichText d;
        RichParagraph p = richParagraph({{"uvučeno\tsa tabovima", richFormat()}});
        p.leftIndent = 720;
        p.rightIndent = 360;
        p.firstIndent = -360;
        p.tabs = {1440, 2880, 5000};
        d.paragraphs.push_back(p);
        d.paragraphs.push_back(p);  // the same layout again
        d.paragraphs.push_back(richParagraph({{"bez uvlačenja", richFormat()}}));
        cases.push_back({"indents and tab stops", d});
    }
    {
        RichText d;
        const RichList kinds[] = {RichList::Bullet, RichList::Arabic, RichList::LowerLetter, RichList::UpperLetter,
                                  RichList::LowerRoman, RichList::UpperRoman};
        for (RichList k : kinds) {
            d.paragraphs.push_back(richParagraph({{"stavka", richFormat()}}, RichAlign::Left, k));
            d.paragraphs.push_back(richParagraph({{"još jedna", richFormat()}}, RichAlign::Left, k));
        }
        d.paragraphs.push_back(richParagraph({{"posle liste", richFormat()}}));
        cases.push_back({"bullets and numbering", d});
    }
    {
        RichText d;
        d.paragraphs.push_back(richParagraph({{"Ћирилица", richFormat("Arial", 24, 204)}, {"Ελληνικά", richFormat("Arial", 24, 161)}}));
        d.paragraphs.push_back(richParagraph({{"Σ", richFormat("Symbol", 20, 2)}}));
        cases.push_back({"other character sets", d});
    }
    return cases;
}

TEST(RichText, WrittenDocumentsReadBackUnchanged) {
    for (const Case& c : documents()) {
        RichText doc = c.doc;
        doc.normalize();
        const std::string markup = writeRtf(doc);
        for (char ch : markup) ASSERT_TRUE(static_cast<unsigned char>(ch) < 0x80) << c.name << ": " << markup;
        EXPECT_EQ(readRtf(markup), doc) << c.name << ": " << markup;
        // Written again, the markup is the same.
        EXPECT_EQ(writeRtf(readRtf(markup)), markup) << c.name;
    }
}

TEST(RichText, SerbianLettersAreCodePageEscapesAndTheRestUnicode) {
    RichText doc{{richParagraph({{"čĐ€", richFormat()}})}};
    const std::string m = writeRtf(doc);
    EXPECT_NE(m.find("\\ansicpg1250"), std::string::npos) << m;
    EXPECT_NE(m.find("\\'e8\\'d0\\'80"), std::string::npos) << m;  // € is 0x80 in windows-1250
    RichText other{{richParagraph({{"čЖ", richFormat("Arial", 20, 0)}})}};
    const std::string o = writeRtf(other);
    EXPECT_NE(o.find("\\u269?\\u1046?"), std::string::npos) << o;
}

TEST(RichText, WordPadMarkupReadsWithItsTextAndFormats) {
    const RichText doc = readRtf(richTextFixture("wordpad_note.rtf"));
    EXPECT_EQ(plainText(doc),
              "Napomena uz račun\n"
              "Roba se isporučuje u roku od 8 dana, plaćanje žiralno na račun Šifra Đurđa.\n"
              "prva stavka\n"
              "druga stavka sa isticanjem\n"
              "jedan\n"
              "dva\n"
              "Euro € i Жж\tkraj\nnovi red\n"
              "Poravnato obostrano.");
    ASSERT_EQ(doc.paragraphs.size(), 8u);
    const RichParagraph& title = doc.paragraphs[0];
    EXPECT_EQ(title.align, RichAlign::Center);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_TRUE(title.runs[0].format.bold);
    EXPECT_EQ(title.runs[0].format.font, "Calibri");
    EXPECT_EQ(title.runs[0].format.halfPoints, 28);
    EXPECT_EQ(title.runs[0].format.charset, 238);
    const RichParagraph& body = doc.paragraphs[1];
    bool red = false, underlined = false, italics = false;
    for (const RichRun& r : body.runs) {
        if (r.text == "roku od 8 dana") red = r.format.color == 0xFF0000;
        if (r.text == "Đurđa") underlined = r.format.underline;
        if (r.text == "žiralno") italics = r.format.italic;
    }
    EXPECT_TRUE(red && underlined && italics);
    EXPECT_EQ(doc.paragraphs[2].list, RichList::Bullet);
    EXPECT_EQ(doc.paragraphs[2].leftIndent, 720);
    EXPECT_EQ(doc.paragraphs[2].firstIndent, -360);
    EXPECT_EQ(doc.paragraphs[3].list, RichList::Bullet);
    ASSERT_EQ(doc.paragraphs[3].runs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[3].runs[0].format.highlight, kAutoColor);
    EXPECT_EQ(doc.paragraphs[3].runs[1].format.highlight, 0xFFFF00);
    EXPECT_EQ(doc.paragraphs[4].list, RichList::Arabic);
    EXPECT_EQ(doc.paragraphs[5].list, RichList::Arabic);
    EXPECT_EQ(doc.paragraphs[6].align, RichAlign::Right);
    EXPECT_EQ(doc.paragraphs[6].list, RichList::None);
    EXPECT_EQ(doc.paragraphs[6].runs[0].format.font, "Arial");
    EXPECT_EQ(doc.paragraphs[7].align, RichAlign::Justify);
    // What it read is written and read again without loss.
    EXPECT_EQ(readRtf(writeRtf(doc)), doc);
}

TEST(RichText, LibreOfficeMarkupReadsWithItsTextAndFormats) {
    const RichText doc = readRtf(richTextFixture("libreoffice_note.rtf"));
    EXPECT_EQ(plainText(doc),
              "Ugovor o isporuci č Š đ\n"
              "Centrirani naslov\n"
              "Običan tekst sa crvenom reči i istaknutim delom.\n"
              "stavka liste\n"
              "primer.rs");
    ASSERT_EQ(doc.paragraphs.size(), 5u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.font, "Liberation Sans");
    EXPECT_EQ(doc.paragraphs[1].align, RichAlign::Center);
    EXPECT_TRUE(doc.paragraphs[1].runs[0].format.bold);
    for (const RichRun& r : doc.paragraphs[2].runs) {
        if (r.text == "crvenom") {
            EXPECT_EQ(r.format.color, 0xFF0000);
        }
        if (r.text == "istaknutim") {
            EXPECT_EQ(r.format.highlight, 0xFFFF00);
        }
    }
    EXPECT_EQ(doc.paragraphs[3].list, RichList::Bullet);
    EXPECT_EQ(doc.paragraphs[3].leftIndent, 720);
    EXPECT_EQ(readRtf(writeRtf(doc)), doc);
}

// Random damage to good markup: bytes changed, inserted, removed, the text
// cut. Whatever is read is written and reads back the same.
TEST(RichText, DamagedMarkupReadsWithoutACrash) {
    std::vector<std::string> seeds{richTextFixture("wordpad_note.rtf"), richTextFixture("libreoffice_note.rtf")};
    for (const Case& c : documents()) seeds.push_back(writeRtf(c.doc));
    std::mt19937 rng(20261218);
    const std::string special = "{}\\'*;?-0123456789abuxfs \t\r\n\x80\xe8\xff";
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
    int read = 0;
    for (int iter = 0; iter < 4000; ++iter) {
        std::string s = seeds[pick(seeds.size())];
        const int edits = 1 + static_cast<int>(pick(8));
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = pick(s.size());
            switch (pick(5)) {
            case 0: s[at] = special[pick(special.size())]; break;
            case 1: s.insert(at, 1, special[pick(special.size())]); break;
            case 2: s.erase(at, 1 + pick(10)); break;
            case 3: s.resize(at); break;
            default: s[at] = static_cast<char>(rng() & 0xFF); break;
            }
        }
        const RichText doc = readRtf(s);
        const std::string again = writeRtf(doc);
        ASSERT_EQ(readRtf(again), doc) << "input: " << s << "\nwritten: " << again
                                       << "\nwritten again: " << writeRtf(readRtf(again));
        ++read;
    }
    EXPECT_EQ(read, 4000);
}

TEST(RichText, DeeplyNestedAndHugeNumbersReadQuickly) {
    std::string deep = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i) deep += "{\\b ";
    deep += "x";
    EXPECT_EQ(plainTextOfRtf(deep), "x");
    EXPECT_EQ(plainTextOfRtf("{\\rtf1\\fs99999999999999999999 a\\u-99999999999? b\\bin99999999999}"), "a b");
    EXPECT_EQ(plainTextOfRtf("{\\rtf1 \\'"), "");
    EXPECT_EQ(plainTextOfRtf("{\\rtf1 a\\"), "a");
}

TEST(RichText, TheWriterTellsWhenTheMarkupDoesNotFit) {
    RichText doc{{richParagraph({{std::string(1990, 'x'), richFormat()}})}};
    const std::string m = writeRtf(doc);
    ASSERT_GT(m.size(), 1990u);
    EXPECT_EQ(writeRtfWithin(doc, m.size()), m);
    EXPECT_FALSE(writeRtfWithin(doc, m.size() - 1).has_value());
    EXPECT_FALSE(writeRtfWithin(doc, 2047).has_value());
}

TEST(RichText, PlainTextOfStoredValues) {
    struct {
        const char* stored;
        const char* plain;
    } cases[] = {
        {".", "."},
        {"", ""},
        {"obična napomena", "obična napomena"},
        {"{\\rtf1\\ansi\\ansicpg1250 Prvi\\par Drugi\\tab x\\par}", "Prvi\nDrugi\tx"},
        {"  {\\rtf1 a}", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainTextOfRtf(c.stored), c.plain) << c.stored;
    EXPECT_TRUE(readRtf("{\\rtf1 \\par  \\tab \\line\\par}").blank());
    EXPECT_FALSE(readRtf("{\\rtf1 .}").blank());
}

TEST(RichText, ListMarkers) {
    EXPECT_EQ(listMarker(RichList::None, 1), "");
    EXPECT_EQ(listMarker(RichList::Bullet, 5), "•");
    EXPECT_EQ(listMarker(RichList::Arabic, 12), "12.");
    EXPECT_EQ(listMarker(RichList::LowerLetter, 3), "c.");
    EXPECT_EQ(listMarker(RichList::UpperLetter, 28), "AB.");
    EXPECT_EQ(listMarker(RichList::LowerRoman, 14), "xiv.");
    EXPECT_EQ(listMarker(RichList::UpperRoman, 1999), "MCMXCIX.");
}

TEST(RichText, ReplaceAllKeepsTheFormatWhereEachFindStarts) {
    RichText doc{{richParagraph({{"Poštovani PST:NAZIV, ", richFormat()}, {"pst:naziv", bold(richFormat())}, {" i PST:", richFormat()},
                        {"NAZIV", italic(richFormat())}})}};
    RichText exact = doc;
    EXPECT_EQ(replaceAll(exact, "PST:NAZIV", "Đorđe Šarić", true), 2);
    EXPECT_EQ(plainText(exact), "Poštovani Đorđe Šarić, pst:naziv i Đorđe Šarić");
    EXPECT_FALSE(exact.paragraphs[0].runs.back().format.italic) << "the replacement takes the format where the find starts";
    RichText anyCase = doc;
    EXPECT_EQ(replaceAll(anyCase, "pst:naziv", "X", false), 3);
    EXPECT_EQ(plainText(anyCase), "Poštovani X, X i X");
    EXPECT_TRUE(anyCase.paragraphs[0].runs[1].format.bold);
    EXPECT_EQ(replaceAll(anyCase, "", "Y", true), 0);
    RichText serbian{{richParagraph({{"ČAŠA čaša", richFormat()}})}};
    EXPECT_EQ(replaceAll(serbian, "čaša", "-", false), 2);
    EXPECT_EQ(plainText(serbian), "- -");
}

}  // namespace
}  // namespace dh::rt
