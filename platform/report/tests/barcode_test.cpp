#include "platform/report/barcode.h"

#include <gtest/gtest.h>

namespace dh::report {
namespace {

TEST(Barcode, Ean13CheckDigitOfKnownCodes) {
    struct Case { const char* digits; int check; };
    for (const Case& c : {Case{"590123412345", 7}, Case{"400638133393", 1}, Case{"000000000000", 0},
                          Case{"978014300723", 4}}) {
        EXPECT_EQ(ean13CheckDigit(c.digits), c.check) << c.digits;
    }
    EXPECT_THROW(ean13CheckDigit("59012341234"), BarcodeError);
    EXPECT_THROW(ean13CheckDigit("59012341234x"), BarcodeError);
}

TEST(Barcode, Ean13BarPatternOfKnownCode) {
    // 5901234123457: leading 5 selects the parity L G G L L G for 9 0 1 2 3 4.
    const std::string expected = std::string("101") +                       // start guard
                                 "0001011" + "0100111" + "0110011" +         // 9 L, 0 G, 1 G
                                 "0010011" + "0111101" + "0011101" +         // 2 L, 3 L, 4 G
                                 "01010" +                                   // centre guard
                                 "1100110" + "1101100" + "1000010" +         // 1 2 3 R
                                 "1011100" + "1001110" + "1000100" +         // 4 5 7 R
                                 "101";                                      // end guard
    BarPattern p = ean13("5901234123457");
    EXPECT_EQ(p.modules, expected);
    EXPECT_EQ(p.text, "5901234123457");
    // Twelve digits get the same symbol with the computed check digit.
    EXPECT_EQ(ean13("590123412345").modules, expected);
}

TEST(Barcode, Ean13DrawsAWrongCheckDigitAsGiven) {
    BarPattern good = ean13("5901234123457");
    BarPattern wrong = ean13("5901234123450");
    EXPECT_EQ(wrong.modules.size(), 95u);
    EXPECT_EQ(wrong.modules.substr(0, 85), good.modules.substr(0, 85));
    EXPECT_EQ(wrong.modules.substr(85, 7), "1110010");  // 0 in the R code
    EXPECT_EQ(wrong.text, "5901234123450");
}

TEST(Barcode, Ean13RejectsWhatIsNotTwelveOrThirteenDigits) {
    for (const char* bad : {"", "12345678901", "12345678901234", "590123412345A", " 590123412345"})
        EXPECT_THROW(ean13(bad), BarcodeError) << '"' << bad << '"';
}

TEST(Barcode, Code39HasStartAndStopStars) {
    const std::string star = "100101101101";  // '*' as 12 modules
    BarPattern p = code39("A");
    EXPECT_EQ(p.text, "*A*");
    EXPECT_EQ(p.modules, star + "0" + "110101001011" + "0" + star);
    BarPattern lower = code39("abc-1");
    EXPECT_EQ(lower.text, "*ABC-1*");
    EXPECT_EQ(lower.modules.size(), 7u * 13 - 1);
}

TEST(Barcode, Code39OfNothingIsStartAndStopOnly) {
    BarPattern p = code39("");
    EXPECT_EQ(p.modules, "100101101101" "0" "100101101101");
    EXPECT_EQ(p.text, "**");
}

TEST(Barcode, Code39RejectsCharactersItCannotCarry) {
    EXPECT_THROW(code39("A!B"), BarcodeError);
    EXPECT_THROW(code39("č"), BarcodeError);
}

}  // namespace
}  // namespace dh::report
