// Texts as the ledger tables keep them: a text as long as its field is stored
// whole, Serbian letters counted as one character each, and a longer one is
// cut to the field's width without a message. Covers the long texts of the
// book of decisions, the letters and the text work table, and the caption and
// mark widths of the statement and budget form tables.
#include <gtest/gtest.h>

#include <functional>

#include "datalib/tables/ledger/tests/ledger_fixture.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

// n characters: a word with Serbian letters repeated, then cut to n.
std::string textOf(size_t n) {
    std::string s;
    while (dh::rt::len(s) < n) s += "Odluka o računu štednje ";
    return dh::rt::sub(s, 1, static_cast<long>(n));
}

struct TextCase {
    const char* what;
    AccessRefBase* access;
    // Puts the row's key and the given text into the buffer.
    std::function<void(const std::string&)> fill;
    Key* key;
    std::function<std::string()> stored;  // the text field after a fetch by key
    size_t width;                         // characters the field holds
};

class LedgerTextTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        LET_TMP_DAT = "zzz_text_let";
        BS_DAT = "zzz_text_bs";
        BPIR_DAT = "TMPZ0001.TPS";
        BUD5_DAT = "TMPI0001.TPS";
    }
};

}  // namespace

TEST_F(LedgerTextTest, TextsFillTheirFieldWholeAndLongerOnesAreCut) {
    const std::vector<TextCase> cases = {
        {"decision", &ACCESS_Odluke, [](const std::string& t) { ODL.RB = 1; ODL.ODLUKA = t; }, &ODL.PO_RB,
         [] { return ODL.ODLUKA.clipped(); }, 4095},
        {"letter", &ACCESS_Pisma, [](const std::string& t) { PIS.ID = 1; PIS.TEKST = t; }, &PIS.PO_ID,
         [] { return PIS.TEKST.clipped(); }, 7989},
        {"prepared letter", &ACCESS_TPisma, [](const std::string& t) { TPI.ID = 1; TPI.TEKST = t; }, &TPI.PO_ID,
         [] { return TPI.TEKST.clipped(); }, 7989},
        {"text line", &ACCESS_LET_TMP, [](const std::string& t) { LETTMP.REDBR = 1; LETTMP.TEKST = t; },
         &LETTMP.PO_REDBR, [] { return LETTMP.TEKST.clipped(); }, 8191},
        {"place", &ACCESS_MESTA, [](const std::string& t) { MES.MESTO = "0001"; MES.NAZIV = t; }, &MES.BY_MESTO,
         [] { return MES.NAZIV.clipped(); }, 40},
        {"balance-sheet caption", &ACCESS_BS, [](const std::string& t) { BS.RB = 1; BS.POZICIJA1 = t; }, &BS.PO_RB,
         [] { return BS.POZICIJA1.clipped(); }, 45},
        {"balance-sheet account groups", &ACCESS_BS, [](const std::string& t) { BS.RB = 2; BS.AOP = 2; BS.GRUPA1 = t; },
         &BS.PO_RB, [] { return BS.GRUPA1.clipped(); }, 15},
        {"budget assets caption", &ACCESS_BBSA, [](const std::string& t) { BBSA.OP = "1001"; BBSA.POZICIJA1 = t; },
         &BBSA.PO_OP, [] { return BBSA.POZICIJA1.clipped(); }, 45},
        {"budget revenue caption", &ACCESS_BPR, [](const std::string& t) { BPR.OP = "2001"; BPR.POZICIJA1 = t; },
         &BPR.PO_OP, [] { return BPR.POZICIJA1.clipped(); }, 50},
        {"computed revenue caption", &ACCESS_BPIR, [](const std::string& t) { BPI.OP = "2001"; BPI.POZICIJA2 = t; },
         &BPI.PO_OP, [] { return BPI.POZICIJA2.clipped(); }, 50},
        {"execution caption", &ACCESS_BUD5, [](const std::string& t) { BUD.OP = "5001"; BUD.POZICIJA1 = t; },
         &BUD.PO_OP, [] { return BUD.POZICIJA1.clipped(); }, 50},
        {"attached file of a register row", &ACCESS_Posta, [](const std::string& t) { POS.DELBR = "2019/03-1"; POS.DATOTEKA = t; },
         &POS.PO_DELBR, [] { return POS.DATOTEKA.clipped(); }, 99},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        AccessRefBase& a = *c.access;
        ASSERT_EQ(a->Open(), LevelOk);
        for (size_t n : {c.width, c.width + 15}) {
            SCOPED_TRACE(n);
            sink.clear();
            a->Record().clear();
            c.fill(textOf(n));
            ASSERT_EQ(a->Insert(), LevelOk) << lastText();
            EXPECT_TRUE(shown().empty()) << "a cut is silent";
            const std::string whole = textOf(c.width);
            a->Record().clear();
            c.fill("");
            ASSERT_EQ(a->Fetch(*c.key), LevelOk);
            EXPECT_EQ(c.stored(), dh::rt::clip(whole));
            ASSERT_EQ(a->Delete(), LevelOk);
        }
        a->Close();
    }
}

// A mark of the budget forms holds five characters: a sixth one is cut, and
// the cut mark is the one the unique key sees.
TEST_F(LedgerTextTest, ASixthCharacterOfAFormMarkIsCut) {
    ASSERT_EQ(ACCESS_BIB->Open(), LevelOk);
    BIB.clear();
    BIB.OP = "500123";
    ASSERT_EQ(ACCESS_BIB->Insert(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIB WHERE OP = '50012'"), 1);
    BIB.clear();
    BIB.OP = "500124";
    EXPECT_NE(ACCESS_BIB->Insert(), LevelOk);
    EXPECT_NE(lastText().find("BIB:Po_OP"), std::string::npos) << lastText();
    ACCESS_BIB->Close();
}
