// Payment orders for partners: the order's fields (one set per process,
// shared by both variants and kept from one order to the next), the form
// that fills them ("POPUNI VIRMAN") and the print over plain A4 with the
// blank form drawn under the values, or over pre-printed forms of 8.25 x 4
// inches. No table row is written. Internal to the library.
#pragma once
#include <string>

#include "platform/report/model.h"

namespace dh::partnerbook {

// The fields of the order. Texts hold at most 30 characters, accounts and
// the reference 20, codes 3.
struct PaymentOrder {
    std::string D1, D2, D3;  // payer
    std::string S1, S2, S3;  // purpose of payment
    std::string P1, P2, P3;  // recipient
    std::string SHPLA;       // payment code
    double IZNOSPLA = 0;     // amount
    std::string RD;          // payer's account
    std::string RP;          // recipient's account
    std::string MODEL;       // model of the reference number
    std::string POZIV;       // reference number
};
// The process's order (blank when the library loads).
PaymentOrder& Virman();

enum class PaymentPaper {
    PlainA4,    // IspisVirmana: the values over the drawn blank form
    PrePrinted  // IspisVirmana1: the values only, on the form's own paper
};

// The form of both variants for the partner in the NAZ buffer: sets the
// payer, the recipient, the code "221", amount 0 and the recipient's
// account, keeps the rest; OK prints the variant and answers 1, Cancel
// answers 2.
void FillPaymentOrder(const std::string& procedure, PaymentPaper paper);

// The print of the order for the partner in the NAZ buffer, straight to
// the print preview.
void PrintPaymentOrder(const std::string& procedure, PaymentPaper paper);

// The blank national payment order ("NALOG ZA PRENOS") drawn in a band of
// 200 x 99 mm: its boxes, rules and captions.
void DrawBlankPaymentOrder(report::Band& band);

}  // namespace dh::partnerbook
