// EAN13: the text an EAN-13 bar-code font draws as the whole symbol of a
// 13-character article number.
#include <array>
#include <string>
#include <string_view>

#include "modules/goods/shelf_labels.h"

// The leading digit in clear, the start guard, the six left digits in the
// number sets the leading digit selects (A = L code, B = G code), the centre
// guard, the six right digits in set C (R code) and the end guard, padded
// with blanks to 20. The check digit is taken as it stands. Anything that is
// not 13 characters long once trailing blanks are dropped gives "".
std::string EAN13(std::string_view code) {
    const size_t end = code.find_last_not_of(' ');
    code = code.substr(0, end == std::string_view::npos ? 0 : end + 1);
    if (code.size() != 13) return {};
    // Per leading digit, which of the six left positions take set B.
    static constexpr std::array<const char*, 10> kParity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                            "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    int d[13];
    for (int i = 0; i < 13; ++i) d[i] = (code[i] >= '0' && code[i] <= '9') ? code[i] - '0' : 0;
    std::string out;
    out += static_cast<char>(35 + d[0]);
    out += '!';
    for (int i = 1; i <= 6; ++i) out += static_cast<char>((kParity[d[0]][i - 1] == 'B' ? 65 : 48) + d[i]);
    out += '-';
    for (int i = 7; i <= 12; ++i) out += static_cast<char>(97 + d[i]);
    out += '!';
    out.append(4, ' ');
    return out;
}
