// What the windows of the state e-invoice system's VAT recordings share: the
// caption made from a field's name and a form that shows every field of its
// table on numbered tabs.
#pragma once
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace dh::taxbook {

// A field's caption from its name: the words it runs together, the first in
// lower case and the others capitalised, digits set apart
// ("CALCULATIONNUMBER" -> "calculation Number", "PREPAYMENTAMOUNT20" ->
// "prepayment Amount 20"); "Id", "Datum", "Od", "Do" are capitalised and
// "ACC" kept in capitals ("DOKUMENTACC" -> "dokument ACC").
std::string FieldCaption(std::string_view name);

// A form over every field of `record` but those named in `skip`, in field
// order, spread evenly over `tabs` tabs named "&1) General",
// "&2) General (cont.)", "&3) General (cont. 2)" ...; each entry is captioned
// FieldCaption(name) + ":". It checks nothing of its own.
class AllFieldsForm : public dh::ui::Form {
public:
    AllFieldsForm(std::string procedure, std::string caption, dh::db::Table& record, dh::db::RelationManager& rm,
                  int tabs, const std::set<std::string>& skip = {});
};

}  // namespace dh::taxbook
