// The form of one row of the invoices' small code lists (note templates,
// kept bank accounts): the record form with its fields on one page
// "&1) General", OK and Cancel, and no help button.
#pragma once
#include <string>

#include "platform/ui/form.h"

namespace dh::billbook {

class CodeListForm : public dh::ui::Form {
public:
    CodeListForm(std::string procedure, std::string caption, dh::db::Table& record, dh::db::RelationManager& rm)
        : Form(std::move(procedure), std::move(caption), record, rm) {
        OnTab(AddSheet({"&1) General"}), 0);
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0) Hide(HelpButton);
        return rc;
    }
};

}  // namespace dh::billbook
