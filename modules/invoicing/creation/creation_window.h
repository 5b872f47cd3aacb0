// The window of the two creation runs: the fields of the new invoices with
// their code checks, lookups and date coupling, a progress bar, "&OK" (run)
// and "&Cancel". The dispatch-note window adds warehouse, book, period and
// note; the template window takes those from each template.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "modules/invoicing/creation/creation.h"
#include "platform/ui/window.h"

namespace dh::billbook {

class CreationWindow : public dh::ui::WindowManager {
public:
    // fromNotes: the dispatch-note run, else the template run.
    explicit CreationWindow(bool fromNotes);
    int Init() override;
    void TakeAccepted(int control) override;
    void BeforeDisplay() override;

    // The fields as typed (the period lives in ODDATUMA and DODATUMA).
    CreationFields Fields() const;

private:
    // A coded field: when it is not blank (0 counts as blank for numbers)
    // its code must name a row of its table, else its list opens; a pick is
    // taken, no pick returns the cursor to the field.
    struct Code {
        int entry = 0;
        int button = 0;  // 0: no lookup button
        std::function<void()> normalize;
        std::function<bool()> blank;
        std::function<bool()> exists;
        dh::ui::Procedure picker;
        std::function<void()> take;
    };
    void AddCode(Code c);
    // A lookup button "..." that scripts name `name`.
    int LookupButton(const char* name);
    bool Check(const Code& c);
    bool Pick(const Code& c);
    void RunCreation();

    bool fromNotes_;
    std::vector<Code> codes_;
    std::string warehouse_, account_ = "204", dispatchRef_, shipping_, bankAccount_;
    int book_ = 0, vatType_ = 2, term_ = 7, note_ = 0;
    long date_ = 0, supplyDate_ = 0, due_ = 0, dispatchDate_ = 0;
    double rate_ = 0;
    int dateEntry_ = 0, termEntry_ = 0, dueEntry_ = 0, bar_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace dh::billbook
