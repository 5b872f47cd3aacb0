// The ledger voucher of a posted document, read-only: the voucher header,
// every ledger line with its account name, the number of lines, the debit
// and credit totals over all lines and the balance; "ISPIS" prints the
// voucher (IspisNaloga's report). A document without a voucher (never
// posted, its posting removed, or every line of it 0) opens no window: the
// user is told "Izabrani nalog nepostoji u glavnoj knjizi!".
#pragma once
#include <string>
#include <string_view>

namespace dh::billbook {

// Opens the view of the voucher kind/number under the procedure's name.
void RunVoucherView(const std::string& procedure, const std::string& kind, const std::string& number);

// A document number as 5 digits with leading zeros ("12" -> "00012"); a
// number that is not all digits stays as it is.
std::string DocumentNumber5(std::string_view number);

// The voucher of the invoice in the FAKTURE buffer: kind F/M + characters
// 2-3 of the warehouse (posting::VoucherKindOf), number the invoice's kind
// letter + its number as 5 digits.
void VidiNalogFAK();
void VidiNalogIRN();  // the voucher of the internal invoice in the IRACUNI buffer ("I" + characters 2-3, number)

}  // namespace dh::billbook
