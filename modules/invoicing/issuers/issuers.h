// The two small registers invoices print from: the persons who issue goods
// (MRAD), one of whom becomes the current issuer printed on invoice-dispatch
// notes, and the two-line texts of the EUR.1 goods-origin statement
// (FIZJAVA). Each has a list and a form; the lists answer a select request
// with the picked row in the table's buffer.
#pragma once
#include "platform/ui/form.h"

namespace dh::billbook {

// "ROBU IZDAO": the issuers; "IZABERI" makes the highlighted one the current
// issuer (IZDAO, ADRESA_IZD, JMBG_IZD, LK_IZD, TELEFON_IZD), which opening
// the list blanks.
void BrowseMRad();
void UpdateMRAD();  // form of one issuer
// "IZJAVE NA FAKTURI O POREKLU ROBE EUR1": the statement texts.
void BrowseFIZJAVA();
void UpdateFIZJAVA();  // form of one statement text

// The record form of the two registers: the platform's form with its help
// button hidden.
class RegisterForm : public dh::ui::Form {
public:
    using Form::Form;
    int Init() override;
};

}  // namespace dh::billbook
