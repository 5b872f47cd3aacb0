// The header form of a voucher of one warehouse, shared by the goods voucher
// form (UpdateNALOZIR) and the price-levelling voucher form (UpdateNALNIV):
// warehouse, number, date and description; the warehouse must exist and the
// date must lie in the working year and not before the posting lock date (a
// date after today only warns). A restricted user cannot change or delete a
// locked voucher; a voucher dated before the lock date cannot be changed,
// deleted or viewed. In change mode the number is fixed.
//
// The caller must hold: the NALOZIR buffer (the voucher, or the list's
// warehouse for a new one in the MAGACINI buffer).
#pragma once
#include <string>

#include "platform/ui/form.h"

namespace dh::goodsrow {

class VoucherHeaderForm : public dh::ui::Form {
public:
    // kind: "K" or "N"; the general tab's controls are added here, the
    // kind's own after them.
    VoucherHeaderForm(std::string procedure, std::string kind);
    void PrimeRecord() override;
    int Init() override;
    bool CheckOpen() override;
    bool CheckDelete() override;
    void BeforeDisplay() override;
    bool CheckField(int entry, bool finalPass) override;

protected:
    int Number() const { return broj_; }
    int Sheet() const { return sheet_; }

private:
    bool CheckDate();
    bool Refused(int request) const;

    std::string kind_;
    int sheet_ = 0, mag_ = 0, broj_ = 0, datum_ = 0;
};

// Runs a header form; after a delete removes the voucher's general-ledger
// postings and ledger voucher header (in one transaction). Returns the
// request it served and leaves the answer in GLOBALRESPONSE.
int RunVoucherHeader(VoucherHeaderForm& f, int request);

}  // namespace dh::goodsrow
