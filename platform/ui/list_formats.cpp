// The list-format manager over Formats.FDB. See list_formats.h.
#include "platform/ui/list_formats.h"

#include <algorithm>

#include "platform/rt/shared_globals.h"
#include "platform/db/localfile_driver.h"
#include "platform/db/table.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace {

const db::TableInfo& formatsInfo() {
    static const db::TableInfo d{.label = "Formats", .prefix = "FMT", .driver = db::DriverKind::LocalKeyed,
                                 .name = "Formats.FDB", .attributes = 0x14};
    return d;
}

// One saved layout.
struct FormatRecord : db::Table {
    db::FixedText APPNAME{this, "APPNAME", 40};
    db::FixedText PROCNAME{this, "PROCNAME", 80};
    db::FixedText USERNAME{this, "USERNAME", 35};
    db::FixedText SORTORDER{this, "SORTORDER", 20};
    db::FixedText FORMATNAME{this, "FORMATNAME", 40};
    db::Text FORMAT{this, "FORMAT", 2048};
    db::Key PO_FORMATU{this, "PO_FORMATU", db::KeyPrimary | db::KeyNoCase,
                       {&APPNAME, &PROCNAME, &USERNAME, &SORTORDER, &FORMATNAME}};
    FormatRecord() : Table(formatsInfo()) {}
};

// The file opened for one operation (created when missing).
struct OpenFile {
    FormatRecord rec;
    std::unique_ptr<db::Driver> d = db::makeLocalFileDriver(rec);
    OpenFile() {
        if (!d->exists()) d->create();
        d->open();
    }
    ~OpenFile() {
        try {
            d->close();
        } catch (...) {
        }
    }
};

void keyOf(FormatRecord& r, const std::string& app, const std::string& proc, const std::string& user,
           const std::string& sort, const std::string& name) {
    r.clear();
    r.APPNAME = app;
    r.PROCNAME = proc;
    r.USERNAME = user;
    r.SORTORDER = sort;
    r.FORMATNAME = name;
}

}  // namespace

ListFormatManager::ListFormatManager(std::string appName, std::string procedure)
    : app_(std::move(appName)), procedure_(std::move(procedure)) {}

std::string ListFormatManager::user() const { return GLO_NAME.clip(); }

void ListFormatManager::Save(const std::string& sortOrder, const std::string& name, const std::string& format) {
    OpenFile f;
    keyOf(f.rec, app_, procedure_, user(), sortOrder, name);
    if (f.d->fetch(f.rec.PO_FORMATU)) {
        f.rec.FORMAT = format;
        f.d->update();
    } else {
        f.rec.FORMAT = format;
        f.d->insert();
    }
}

std::optional<std::string> ListFormatManager::Load(const std::string& sortOrder, const std::string& name) const {
    OpenFile f;
    keyOf(f.rec, app_, procedure_, user(), sortOrder, name);
    if (!f.d->fetch(f.rec.PO_FORMATU)) return std::nullopt;
    return f.rec.FORMAT.clipped();
}

std::vector<std::string> ListFormatManager::Names(const std::string& sortOrder) const {
    std::vector<std::string> out;
    OpenFile f;
    const std::string u = user();
    keyOf(f.rec, app_, procedure_, u, sortOrder, "");
    f.d->set(&f.rec.PO_FORMATU, true);
    auto same = [](const db::FixedText& a, const std::string& b) { return rt::upper(a.clipped()) == rt::upper(rt::clip(b)); };
    while (f.d->next()) {
        if (!same(f.rec.APPNAME, app_) || !same(f.rec.PROCNAME, procedure_) || !same(f.rec.USERNAME, u) ||
            !same(f.rec.SORTORDER, sortOrder))
            break;
        out.push_back(f.rec.FORMATNAME.clipped());
    }
    return out;
}

void ListFormatManager::Remove(const std::string& sortOrder, const std::string& name) {
    OpenFile f;
    keyOf(f.rec, app_, procedure_, user(), sortOrder, name);
    if (f.d->fetch(f.rec.PO_FORMATU)) f.d->erase();
}

}  // namespace dh::ui
