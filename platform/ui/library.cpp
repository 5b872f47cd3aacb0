// The module library object. See library.h.
#include "platform/ui/library.h"

#include "platform/db/registry.h"
#include "platform/ui/browse.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::ui {

Library::Library(std::string name, std::vector<std::string_view> tables, ViewModeCalls viewCalls)
    : name_(std::move(name)), tables_(std::move(tables)), viewCalls_(viewCalls) {
    ownErrors_.Init();
}

Library::~Library() { ownIni_.Kill(); }

bool Library::Start(rt::ErrorClass* errors, rt::IniManager* ini) {
    if (started_.exchange(true)) return false;
    if (errors) errors_ = errors;
    if (ini) ini_ = ini;
    rt::ErrorClass& current = Errors();
    // Only the calling thread's managers that exist already.
    for (std::string_view label : tables_) {
        const db::TableEntry* e = db::findTable(label);
        if (!e || !e->created()) continue;
        db::AccessRefBase& ref = e->access();
        if (ref) ref->SetErrors(&current);
    }
    return true;
}

bool Library::Stop() { return !stopped_.exchange(true); }

rt::ErrorClass& Library::Errors() {
    if (rt::ErrorClass* e = errors_.load()) return *e;
    return ownErrors_;
}

rt::IniManager& Library::Ini() {
    if (rt::IniManager* i = ini_.load()) return *i;
    // Bound at first use, so that the working folder the program sets at
    // start-up is the one the file lands in.
    std::call_once(iniBound_, [this] { ownIni_.Init(".\\" + name_ + ".INI"); });
    return ownIni_;
}

void Library::Use(WindowManager& w) {
    w.Errors = &Errors();
    w.Ini = &Ini();
    if (auto* list = dynamic_cast<Browse*>(&w)) list->ViewCalls = viewCalls_;
}

void Library::Use(WindowReportUi& ui) { ui.Ini = &Ini(); }

int Library::Run(WindowManager& w) {
    Use(w);
    return w.Run();
}

}  // namespace dh::ui
