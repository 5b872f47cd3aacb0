// The code lists' form shape. See code_form.h.
#include "modules/goods/code_form.h"

#include "modules/goods/goodsrow.h"

namespace dh::goodsrow {

CodeForm::CodeForm(std::string procedure, std::string caption, dh::db::Table& record, dh::db::RelationManager& rm,
                   int width, bool fixedOnChange)
    : Form(std::move(procedure), std::move(caption), record, rm), width_(width), fixed_(fixedOnChange) {
    AskOnCancel = dh::ui::CancelQuestion::None;
}

int CodeForm::AddCode(std::string_view prompt, dh::db::Field& code, std::string_view picture) {
    code_ = &code;
    entry_ = AddField(prompt, code, picture);
    return entry_;
}

int CodeForm::Init() {
    const int rc = Form::Init();
    if (rc == 0 && fixed_ && Request() == dh::ui::ChangeRecord) Disable(entry_);
    return rc;
}

bool CodeForm::CheckField(int entry, bool) {
    if (entry == entry_) code_->setText(NumericCode(code_->text(), width_));
    return true;
}

}  // namespace dh::goodsrow
