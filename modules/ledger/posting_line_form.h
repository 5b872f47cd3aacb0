// The posting-line form: one GKPROMET line of the voucher in the NALOZI
// buffer, entered for speed. Every code is padded with leading zeros and
// looked up when the user leaves it, with the code's pick list opened on the
// spot when it is missing; a code the table's field check refuses turns red
// and keeps the focus; the keypad plus recalls a field from the line last
// confirmed in the thread. The budget variant takes the account as one
// eight-digit KONTO and has no VAT record type or euro amounts.
//
// The caller must hold: the GKPROMET relation manager of the running thread
// and the voucher in the NAL buffer; for change, view and delete the line in
// the GKP buffer.
#pragma once
#include <string>

#include "platform/ui/form.h"

namespace dh::ledger {

class PostingLineForm : public dh::ui::Form {
public:
    explicit PostingLineForm(bool budget);

    void PrimeRecord() override;
    bool CheckField(int entry, bool finalPass) override;
    int Init() override;
    void TakeAccepted(int control) override;
    void TakeSelected(int control) override;
    void BeforeDisplay() override;

private:
    bool CheckSintetika();
    bool CheckAnalitika();
    bool CheckTm();
    bool CheckIdPdv();
    bool CheckKonto();
    // The table's quiet field check of a code (step after each lookup).
    bool Validate(int entry, int fieldNumber);
    bool PickSintetika();
    bool PickAnalitika();
    bool PickTm();
    bool PickIdPdv();
    void LookUpNames();

    bool budget_;
    bool checking_ = false;  // the OK pass: names are not looked up
    std::string konto_;
    std::string star_ = "*";
    int sint_ = 0, ana_ = 0, tm_ = 0, pdv_ = 0, datum_ = 0, simbol_ = 0, konto_entry_ = 0;
    int sintBtn_ = 0, anaBtn_ = 0, tmBtn_ = 0, pdvBtn_ = 0;
    int markerLeft_ = 0, markerRight_ = 0;
    long keptColor_[4] = {dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kDefaultColor,
                          dh::ui::kDefaultColor};
    bool red_[4] = {false, false, false, false};
};

}  // namespace dh::ledger
