// The form shape the goods library's code lists share: a record whose key
// code is written with its full width when accepted ("7" as "007") and,
// where the list says so, is fixed once the record exists.
#pragma once
#include "platform/ui/form.h"

namespace dh::goodsrow {

class CodeForm : public dh::ui::Form {
public:
    // width: digits of the code; fixedOnChange: the code cannot be edited on change.
    CodeForm(std::string procedure, std::string caption, dh::db::Table& record, dh::db::RelationManager& rm,
             int width, bool fixedOnChange);

    int Init() override;
    bool CheckField(int entry, bool finalPass) override;

protected:
    // Adds the code entry (once, among the form's fields).
    int AddCode(std::string_view prompt, dh::db::Field& code, std::string_view picture);

private:
    dh::db::Field* code_ = nullptr;
    int entry_ = 0;
    int width_;
    bool fixed_;
};

}  // namespace dh::goodsrow
