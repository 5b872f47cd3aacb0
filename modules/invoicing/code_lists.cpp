// The invoice code lists' shared list and form. See code_lists.h.
#include "modules/invoicing/code_lists.h"

#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/messages.h"
#include "platform/ui/library.h"

namespace dh::billbook {

LineList::LineList(const LineListShape& shape, dh::db::Table& table, dh::db::Field& rb, dh::db::Field& red,
                   dh::db::Key& key)
    : Browse(shape.procedure, shape.caption, table), headerSort_(shape.headerSort) {
    AddColumn("RB", rb, shape.numberPicture, 'R');
    AddColumn("RED", red, "@s" + std::to_string(red.size() - 1));
    AddTab({shape.tab, &key, false, shape.locator, &rb, shape.numberPicture});
    SetUpdateProcedure(shape.form);
    UseListFormats("billbook");
    SetStatus({"Browsing the " + shape.table + " file"});
}

void LineList::TakeEvent(const dh::ui::Event& e) {
    if (e.kind == dh::ui::EventKind::HeaderClick && !headerSort_) return;
    Browse::TakeEvent(e);
}

LineForm::LineForm(std::string procedure, dh::db::Table& table, dh::db::RelationManager& rm, dh::db::Field& rb,
                   dh::db::Field& red, const std::string& numberPicture, bool colons)
    : Form(procedure, "Form " + table.label(), table, rm), rb_(rb), oneDigit_(numberPicture == "@n1") {
    const int sheet = AddSheet({"&1) General"});
    OnTab(sheet, 0);
    numberEntry_ = AddField(colons ? "RB:" : "RB", rb, numberPicture);
    AddField(colons ? "RED:" : "RED", red, "@s" + std::to_string(red.size() - 1));
    EndTab();
}

bool LineForm::CheckField(int entry, bool) {
    if (entry != numberEntry_ || !oneDigit_) return true;
    const double n = rb_.toDouble();
    if (n >= 0 && n <= 9) return true;
    Library().Errors().SetField(record_.info().prefix + ":" + std::string(rb_.name()));
    Library().Errors().ThrowMessage(dh::rt::msg::NotInRange, "0 .. 9");
    return false;
}

int RunLineList(const LineListShape& shape, dh::db::RelateRefBase& relate, dh::db::Table& table, dh::db::Field& rb,
                dh::db::Field& red, dh::db::Key& key) {
    dh::db::OpenTables open(relate);
    LineList w(shape, table, rb, red, key);
    return Library().Run(w);
}

int RunLineForm(const std::string& procedure, dh::db::RelateRefBase& relate, dh::db::Table& table,
                dh::db::Field& rb, dh::db::Field& red, const std::string& numberPicture, bool colons) {
    dh::db::OpenTables open(relate);
    LineForm f(procedure, table, *relate, rb, red, numberPicture, colons);
    return Library().Run(f);
}

}  // namespace dh::billbook
