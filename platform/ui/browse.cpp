// The list window. See browse.h.
#include "platform/ui/browse.h"

#include <algorithm>
#include <sstream>

#include "platform/rt/shared_globals.h"
#include "platform/db/registry.h"
#include "platform/db/relation_manager.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace {

const char* kSaveFormat = "Save List Format";
const char* kFormatPrefix = "List Format: ";

char pictureKind(std::string_view picture) {
    size_t i = !picture.empty() && picture[0] == '@' ? 1 : 0;
    return i < picture.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(picture[i]))) : 0;
}

}  // namespace

Browse::Browse(std::string procedure, std::string caption, db::Table& primary)
    : WindowManager(std::move(procedure), std::move(caption)), view_(primary) {
    tables_.push_back(&primary);
    list_ = AddList();
}

Browse::~Browse() = default;

void Browse::Kill() {
    WindowManager::Kill();
    for (db::FileManager* fm : usedHere_) fm->Close();
    usedHere_.clear();
}

void Browse::Join(db::Table& t, std::vector<std::pair<db::Field*, db::Field*>> links, bool outer) {
    view_.join(t, std::move(links), outer);
    tables_.push_back(&t);
}

void Browse::AddRange(db::Field& f, const db::Field& current) {
    view_.addRange(f, current);
    fixed_.push_back(&f);
}

int Browse::AddColumn(std::string header, const db::Field& f, std::string picture, char align, std::string group) {
    Column c;
    c.header = std::move(header);
    c.picture = std::move(picture);
    c.align = align;
    c.group = std::move(group);
    c.width = static_cast<int>(c.picture.empty() ? 10 : rt::pictureWidth(c.picture));
    c.colored = true;
    C(list_).columns.push_back(std::move(c));
    ColumnDef d;
    d.field = &f;
    defs_.push_back(std::move(d));
    return static_cast<int>(defs_.size()) - 1;
}

int Browse::AddColumn(std::string header, std::function<std::string()> text, std::string picture, char align,
                      std::string group) {
    Column c;
    c.header = std::move(header);
    c.picture = std::move(picture);
    c.align = align;
    c.group = std::move(group);
    c.colored = true;
    C(list_).columns.push_back(std::move(c));
    ColumnDef d;
    d.text = std::move(text);
    defs_.push_back(std::move(d));
    return static_cast<int>(defs_.size()) - 1;
}

int Browse::AddNumberColumn(std::string header, std::function<double()> value, std::string picture, char align,
                            std::string group) {
    int i = AddColumn(std::move(header), std::function<std::string()>{}, std::move(picture), align, std::move(group));
    defs_[static_cast<size_t>(i)].number = std::move(value);
    return i;
}

int Browse::AddIconColumn(std::string header) {
    Column c;
    c.header = std::move(header);
    c.icon = true;
    c.width = 2;
    C(list_).columns.push_back(std::move(c));
    ColumnDef d;
    d.icon = true;
    defs_.push_back(std::move(d));
    return static_cast<int>(defs_.size()) - 1;
}

int Browse::AddCheckColumn(std::string header, const db::Field& f, std::string trueValue, std::string falseValue,
                           bool editable) {
    int i = AddColumn(std::move(header), f, {}, 'C');
    Column& c = C(list_).columns[static_cast<size_t>(i)];
    c.check = true;
    c.width = 2;
    ColumnDef& d = defs_[static_cast<size_t>(i)];
    d.check = true;
    d.trueValue = std::move(trueValue);
    d.falseValue = std::move(falseValue);
    if (editable) EditInPlace(i);
    return i;
}

void Browse::EditInPlace(int column, bool on) {
    if (column < 0 || column >= static_cast<int>(defs_.size())) return;
    const db::Field* f = defs_[static_cast<size_t>(column)].field;
    if (on && (!f || &f->table() != tables_[0])) return;
    C(list_).columns[static_cast<size_t>(column)].editable = on;
}

void Browse::AddTab(BrowseTab tab) { tabs_.push_back(std::move(tab)); }

void Browse::AddTotal(const db::Field& f, double& into) { totals_.emplace_back(&f, &into); }

void Browse::AddCount(long& into) { counts_.push_back(&into); }

int Browse::AddAction(std::string text, int hotKey, std::function<void()> action, bool needsRow, bool inPopup) {
    Action a;
    a.button = AddButton(text, hotKey);
    a.run = std::move(action);
    a.needsRow = needsRow;
    a.inPopup = inPopup;
    actions_.push_back(std::move(a));
    return actions_.back().button;
}

int Browse::AddQueryButton(std::string text, QueryList& query) {
    query_ = &query;
    queryButton_ = AddButton(text);
    return queryButton_;
}

void Browse::UseListFormats(std::string appName) {
    formats_ = std::make_unique<ListFormatManager>(std::move(appName), Procedure());
}

// ---- opening ----

int Browse::Init() {
    mode_ = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    WindowManager::Init();
    // The view reads the tables by SQL: make sure each exists and is open.
    for (db::Table* t : tables_) {
        const db::TableEntry* e = db::findTable(t->label());
        db::FileManager* fm = e ? e->access().get() : nullptr;
        if (!fm || &fm->Record() != t) continue;
        if (fm->UseCount() == 0) {
            if (fm->TryOpen() == 0) usedHere_.push_back(fm);
        } else {
            fm->MakeUsable();
        }
    }
    CloseResponse = mode_ == SelectRecord ? RequestCancelled : RequestCompleted;
    Response = CloseResponse;
    if (!tabs_.empty()) {
        std::vector<std::string> captions;
        for (const BrowseTab& t : tabs_) captions.push_back(t.caption);
        sheet_ = AddSheet(captions);
    }
    SelectButton = AddButton("&Select");
    ViewButton = AddButton("&View");
    InsertButton = AddButton("&Insert");
    ChangeButton = AddButton("&Change");
    DeleteButton = AddButton("&Delete");
    CloseButton = AddButton("&Close");
    HelpButton = AddButton("&Help");
    C(SelectButton).hidden = mode_ != SelectRecord;
    C(SelectButton).isDefault = mode_ == SelectRecord;
    const bool forms = static_cast<bool>(update_);
    for (int b : {ViewButton, InsertButton, ChangeButton, DeleteButton}) C(b).hidden = !forms || HideStandardButtons;
    if (mode_ == ViewRecord) {
        for (int b : {InsertButton, ChangeButton, DeleteButton}) C(b).hidden = true;
        for (Column& c : C(list_).columns) c.editable = false;
    }
    if (HideStandardButtons) {
        C(CloseButton).hidden = true;
        C(HelpButton).hidden = true;
    }
    if (model_.helpTopic.empty()) model_.helpTopic = Procedure() + ".htm";
    model_.toolbar = TbSelect | TbFirst | TbPrevious | TbNext | TbLast | TbPageUp | TbPageDown | TbHelp;
    if (forms && mode_ != ViewRecord) model_.toolbar |= TbInsert | TbChange | TbDelete;
    if (!tabs_.empty()) {
        const BrowseTab& t = tabs_[0];
        if (t.key) view_.setOrder(*t.key, t.reversed);
    }
    if (formats_) {
        auto names = formats_->Names(SortOrderName());
        if (std::find(names.begin(), names.end(), "Default") != names.end())
            if (auto f = formats_->Load(SortOrderName(), "Default")) ApplyFormat(*f);
    }
    // A pick list opens on the code its caller left in the buffer: the code
    // is taken before the first page loads its own row into that buffer.
    db::SqlValue wanted;
    if (mode_ == SelectRecord) {
        const db::Field* f = OrderField();
        if (f && !f->isEmpty()) wanted = f->toSql();
    }
    ResetList();
    if (!std::holds_alternative<std::monostate>(wanted)) {
        auto rows = view_.locate(wanted, PageSize);
        if (!rows.empty()) Fill(std::move(rows), 0);
    }
    model_.focus = list_;
    return 0;
}

// ---- filling ----

void Browse::Fill(std::vector<db::ViewRow> rows, int select) {
    rows_ = std::move(rows);
    Control& l = C(list_);
    l.rows.clear();
    std::vector<db::RecordImage> saved;
    for (db::Table* t : tables_) saved.push_back(t->save());
    for (const db::ViewRow& r : rows_) {
        view_.load(r);
        ListRow lr;
        lr.icons.assign(defs_.size(), std::string());
        for (size_t i = 0; i < defs_.size(); ++i) {
            const ColumnDef& d = defs_[i];
            const std::string& pic = l.columns[i].picture;
            std::string cell;
            try {
                if (d.check && d.field) {
                    cell = SameValue(*d.field, d.trueValue) ? "1" : "0";
                } else if (d.field) {
                    Binding b = Binding::of(const_cast<db::Field&>(*d.field));
                    cell = showValue(b, pic);
                } else if (d.number) {
                    double v = d.number();
                    cell = pic.empty() ? rt::numberText(v) : rt::format(v, pic);
                } else if (d.text) {
                    cell = pic.empty() ? d.text() : rt::format(std::string_view(d.text()), pic);
                }
            } catch (const std::exception&) {
                cell.clear();  // a value its picture cannot show is shown blank
            }
            lr.cells.push_back(std::move(cell));
        }
        FormatRow(lr);
        l.rows.push_back(std::move(lr));
    }
    for (size_t i = 0; i < tables_.size(); ++i) tables_[i]->restore(saved[i]);
    l.selected = rows_.empty() ? -1 : std::clamp(select, 0, static_cast<int>(rows_.size()) - 1);
    if (l.selected >= 0) view_.load(rows_[static_cast<size_t>(l.selected)]);
    SyncButtons();
    TakeFilled();
}

void Browse::ComputeTotals() {
    ++totalsReads_;
    if (!totals_.empty() || !counts_.empty()) {
        std::vector<const db::Field*> fields;
        for (const auto& t : totals_) fields.push_back(t.first);
        db::ViewTotals r = view_.totals(fields);
        for (size_t i = 0; i < totals_.size(); ++i) *totals_[i].second = r.sums[i];
        for (long* c : counts_) *c = static_cast<long>(r.count);
    }
    TakeTotals();
}

void Browse::ResetList() {
    Fill(view_.page(PageSize), 0);
    ComputeTotals();
}

void Browse::Reorder() { Fill(view_.page(PageSize), 0); }

void Browse::RefreshList() {
    Reread();
    ComputeTotals();
}

void Browse::Reread() {
    int sel = C(list_).selected;
    if (rows_.empty()) {
        Reorder();
        return;
    }
    auto before = view_.page(1, rows_.front().position, false);
    db::ViewPosition from = before.empty() ? db::ViewPosition{} : before.front().position;
    auto rows = view_.page(PageSize, from);
    if (rows.empty()) rows = view_.page(PageSize);
    Fill(std::move(rows), sel);
}

void Browse::SyncButtons() {
    const bool empty = rows_.empty();
    for (int b : {SelectButton, ChangeButton, DeleteButton, ViewButton})
        if (b) C(b).enabled = !empty;
    for (const Action& a : actions_)
        if (a.needsRow) C(a.button).enabled = !empty;
    std::vector<PopupItem> popup;
    auto item = [&](int b, bool offered) {
        if (!b) return;
        const Control& c = C(b);
        PopupItem p;
        p.text = c.text;
        p.enabled = c.enabled;
        p.hidden = !offered;
        popup.push_back(std::move(p));
    };
    const bool forms = static_cast<bool>(update_);
    item(SelectButton, mode_ == SelectRecord);
    item(ViewButton, forms);
    item(InsertButton, forms && mode_ != ViewRecord);
    item(ChangeButton, forms && mode_ != ViewRecord);
    item(DeleteButton, forms && mode_ != ViewRecord);
    for (const Action& a : actions_)
        if (a.inPopup) item(a.button, !C(a.button).hidden);
    if (formats_) {
        popup.push_back(PopupItem{kSaveFormat, true, false});
        for (const std::string& n : formats_->Names(SortOrderName()))
            popup.push_back(PopupItem{kFormatPrefix + n, true, false});
    }
    C(list_).popup = std::move(popup);
}

// ---- reading the highlighted row ----

bool Browse::LoadSelected() {
    int sel = C(list_).selected;
    if (sel < 0 || sel >= static_cast<int>(rows_.size())) return false;
    return view_.reread(rows_[static_cast<size_t>(sel)].position);
}

const db::Field* Browse::OrderField() const {
    if (sortColumn_ >= 0) return defs_[static_cast<size_t>(sortColumn_)].field;
    const db::Key* key = nullptr;
    if (!tabs_.empty()) key = tabs_[static_cast<size_t>(tab_)].key;
    if (!key) key = tables_[0]->primaryKey();
    if (!key) return nullptr;
    for (const db::KeyPart& p : key->parts())
        if (std::find(fixed_.begin(), fixed_.end(), p.field) == fixed_.end()) return p.field;
    return nullptr;
}

void Browse::PositionOnBuffer() {
    const db::Field* f = OrderField();
    const db::Key* pk = tables_[0]->primaryKey();
    if (!f || !pk || !pk->isUnique()) {
        RefreshList();
        return;
    }
    std::vector<db::SqlValue> want;
    for (const db::KeyPart& p : pk->parts()) want.push_back(p.field->toSql());
    auto rows = view_.locate(f->toSql(), PageSize);
    int found = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].position.primaryKey == want) found = static_cast<int>(i);
    if (found < 0) {
        RefreshList();
        return;
    }
    // Fill the page with the rows before it when the view ends soon after.
    if (rows.size() < PageSize) {
        auto before = view_.page(PageSize - rows.size(), rows.front().position, false);
        found += static_cast<int>(before.size());
        before.insert(before.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        rows = std::move(before);
    }
    Fill(std::move(rows), found);
    ComputeTotals();
}

// ---- calls ----

int Browse::CallUpdate(int request) {
    if (!update_) return RequestCancelled;
    if (mode_ == ViewRecord) {
        GLOBALRESPONSE = RequestCancelled;
        return RequestCancelled;
    }
    if (request != InsertRecord && !LoadSelected()) {
        RefreshList();
        return RequestCancelled;
    }
    int response = CallProcedure(update_, request);
    // A form ended by the toolbar's navigation: move and open the form again.
    int guard = 0;
    while (VCRREQUEST != 0 && guard++ < 10000) {
        const int nav = VCRREQUEST;
        VCRREQUEST = 0;
        if (response == RequestCompleted) PositionOnBuffer();
        if (nav == TbInsert) {
            request = InsertRecord;
        } else {
            Control& l = C(list_);
            int before = l.selected;
            Scroll(nav == TbNext ? key::Down : nav == TbPrevious ? key::Up : nav == TbFirst ? key::Home
                   : nav == TbLast ? key::End : nav == TbPageDown ? key::PageDown : key::PageUp);
            if (l.selected == before && (nav == TbNext || nav == TbPrevious)) break;
            if (!LoadSelected()) break;
        }
        response = CallProcedure(update_, request);
    }
    if (response == RequestCompleted && request != DeleteRecord)
        PositionOnBuffer();
    else
        RefreshList();
    Select(list_);
    GLOBALRESPONSE = static_cast<uint8_t>(response);
    return response;
}

int Browse::Call(const ::dh::ui::Procedure& p, int request, bool handQuery, const std::function<void()>& prepare) {
    // A form or a pick list (a record request) is withheld under either
    // choice; a print, a process or another list only under AnswerCancelled.
    const bool recordRequest = request != NoRequest && request != ProcessRecord;
    if (mode_ == ViewRecord && (ViewCalls == ViewModeCalls::AnswerCancelled || recordRequest)) {
        GLOBALRESPONSE = RequestCancelled;
        return RequestCancelled;
    }
    if (handQuery) QUERYRESULT = view_.query();
    LoadSelected();
    if (prepare) prepare();
    int response = CallProcedure(p, request);
    RefreshList();
    Select(list_);
    return response;
}

void Browse::DoSelect() {
    if (mode_ != SelectRecord || !LoadSelected()) return;
    Close(RequestCompleted);
}

// ---- events ----

void Browse::TakeEvent(const Event& e) {
    switch (e.kind) {
    case EventKind::Accepted: {
        const int b = e.control;
        if (b == SelectButton) {
            DoSelect();
        } else if (b == ViewButton) {
            CallUpdate(ViewRecord);
        } else if (b == InsertButton) {
            CallUpdate(InsertRecord);
        } else if (b == ChangeButton) {
            CallUpdate(ChangeRecord);
        } else if (b == DeleteButton) {
            CallUpdate(DeleteRecord);
        } else if (b == CloseButton) {
            Close(CloseResponse);
        } else if (b == HelpButton) {
            frontEnd().showHelp(HelpFile, model_.helpTopic);
        } else if (b && b == queryButton_) {
            if (query_->Ask()) {
                view_.setQuery(query_->Filter());
                ResetList();
            }
            Select(list_);
        } else {
            for (const Action& a : actions_)
                if (a.button == b) {
                    if (a.needsRow && !LoadSelected()) break;
                    a.run();
                    Select(list_);
                    break;
                }
        }
        break;
    }
    case EventKind::NewSelection:
        if (e.control == list_) {
            int sel = C(list_).selected;
            if (sel >= 0 && sel < static_cast<int>(rows_.size())) view_.load(rows_[static_cast<size_t>(sel)]);
        } else if (e.control == sheet_ && sheet_) {
            ChooseTab(std::atoi(C(sheet_).value.c_str()));
        }
        break;
    case EventKind::DoubleClick: {
        int sel = C(list_).selected;
        if (sel >= 0 && sel < static_cast<int>(rows_.size())) view_.load(rows_[static_cast<size_t>(sel)]);
        if (mode_ == SelectRecord)
            DoSelect();
        else if (update_ && mode_ != ViewRecord)
            CallUpdate(ChangeRecord);
        else if (update_)
            CallUpdate(ViewRecord);
        break;
    }
    case EventKind::HeaderClick: SortByColumn(e.index); break;
    case EventKind::Edit:
        EditCell(e.index, e.keyCode, e.text);
        Select(list_);
        break;
    case EventKind::Locator: Locate(e.text); break;
    case EventKind::Columns: {
        ApplyFormat(e.text);
        break;
    }
    case EventKind::Popup: {
        if (e.text == kSaveFormat) {
            if (formats_ && !rt::trim(e.text2).empty()) formats_->Save(SortOrderName(), rt::trim(e.text2), CurrentFormat());
            SyncButtons();
        } else if (e.text.rfind(kFormatPrefix, 0) == 0) {
            if (formats_)
                if (auto f = formats_->Load(SortOrderName(), e.text.substr(std::string(kFormatPrefix).size())))
                    ApplyFormat(*f);
        } else {
            for (const Control& c : model_.controls)
                if (c.kind == ControlKind::Button && c.text == e.text && c.enabled) {
                    Event press;
                    press.kind = EventKind::Accepted;
                    press.control = c.id;
                    TakeEvent(press);
                    break;
                }
        }
        break;
    }
    default:
        WindowManager::TakeEvent(e);
    }
}

void Browse::TakeAlertKey(int keyCode, int control) {
    switch (keyCode) {
    case key::Insert:
        if (update_ && mode_ != ViewRecord) CallUpdate(InsertRecord);
        return;
    case key::Delete:
        if (update_ && mode_ != ViewRecord && !rows_.empty()) CallUpdate(DeleteRecord);
        return;
    case key::Enter:
    case key::CtrlEnter:
        if (mode_ == SelectRecord)
            DoSelect();
        else if (update_ && mode_ != ViewRecord && !rows_.empty())
            CallUpdate(ChangeRecord);
        return;
    case key::ShiftEnter:
        if (update_ && !rows_.empty()) CallUpdate(ViewRecord);
        return;
    case key::Esc:
        Close(CloseResponse);
        return;
    case key::Up:
    case key::Down:
    case key::PageUp:
    case key::PageDown:
    case key::Home:
    case key::End:
        Scroll(keyCode);
        return;
    default:
        WindowManager::TakeAlertKey(keyCode, control);
    }
}

void Browse::TakeToolbar(unsigned action) {
    switch (action) {
    case TbInsert: TakeAlertKey(key::Insert, list_); break;
    case TbChange: TakeAlertKey(key::CtrlEnter, list_); break;
    case TbDelete: TakeAlertKey(key::Delete, list_); break;
    case TbSelect: DoSelect(); break;
    case TbFirst: Scroll(key::Home); break;
    case TbLast: Scroll(key::End); break;
    case TbPrevious: Scroll(key::Up); break;
    case TbNext: Scroll(key::Down); break;
    case TbPageUp: Scroll(key::PageUp); break;
    case TbPageDown: Scroll(key::PageDown); break;
    case TbHelp: frontEnd().showHelp(HelpFile, model_.helpTopic); break;
    default: break;
    }
}

void Browse::Scroll(int keyCode) {
    Control& l = C(list_);
    int sel = l.selected;
    const int n = static_cast<int>(rows_.size());
    switch (keyCode) {
    case key::Down:
        if (sel + 1 < n) {
            Fill(std::move(rows_), sel + 1);
        } else if (n > 0) {
            auto more = view_.page(1, rows_.back().position);
            if (!more.empty()) {
                auto rows = std::move(rows_);
                if (static_cast<int>(rows.size()) >= static_cast<int>(PageSize)) rows.erase(rows.begin());
                rows.push_back(std::move(more.front()));
                Fill(std::move(rows), static_cast<int>(rows.size()) - 1);
            }
        }
        break;
    case key::Up:
        if (sel > 0) {
            Fill(std::move(rows_), sel - 1);
        } else if (n > 0) {
            auto more = view_.page(1, rows_.front().position, false);
            if (!more.empty()) {
                auto rows = std::move(rows_);
                if (static_cast<int>(rows.size()) >= static_cast<int>(PageSize)) rows.pop_back();
                rows.insert(rows.begin(), std::move(more.front()));
                Fill(std::move(rows), 0);
            }
        }
        break;
    case key::PageDown:
        if (n > 0) {
            auto rows = view_.page(PageSize, rows_.back().position);
            if (!rows.empty())
                Fill(std::move(rows), 0);
            else
                Fill(std::move(rows_), n - 1);
        }
        break;
    case key::PageUp:
        if (n > 0) {
            auto rows = view_.page(PageSize, rows_.front().position, false);
            if (!rows.empty())
                Fill(std::move(rows), 0);
            else
                Fill(std::move(rows_), 0);
        }
        break;
    case key::Home: Fill(view_.page(PageSize), 0); break;
    case key::End: {
        auto rows = view_.page(PageSize, {}, false);
        int last = static_cast<int>(rows.size()) - 1;
        Fill(std::move(rows), last);
        break;
    }
    default: break;
    }
}

// ---- editing in place ----

bool Browse::SameValue(const db::Field& f, const std::string& value) {
    if (f.isNumeric() && rt::isNumericText(value))
        return std::strtod(f.text().c_str(), nullptr) == std::strtod(value.c_str(), nullptr);
    return rt::clip(f.text()) == rt::clip(value);
}

bool Browse::EditCell(int row, int column, std::string_view text) {
    Control& l = C(list_);
    if (mode_ == ViewRecord || row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 ||
        column >= static_cast<int>(defs_.size()) || !l.columns[static_cast<size_t>(column)].editable)
        return false;
    const ColumnDef& d = defs_[static_cast<size_t>(column)];
    db::Field* field = const_cast<db::Field*>(d.field);
    db::Table& table = *tables_[0];
    const db::TableEntry* entry = db::findTable(table.label());
    db::RelationManager* rm = entry ? entry->relate().get() : nullptr;
    if (!field || !rm || !rm->Me || &rm->Me->Record() != &table) return false;

    l.selected = row;
    const db::ViewPosition position = rows_[static_cast<size_t>(row)].position;
    // Whatever happens, the list shows what is stored afterwards; the totals
    // are read again only when the row was saved.
    struct Refresh {
        Browse& b;
        bool saved = false;
        ~Refresh() {
            try {
                if (saved)
                    b.RefreshList();
                else
                    b.Reread();
            } catch (...) {
                // A destructor throws nothing: the rows shown stay as they were.
            }
        }
    } refresh{*this};
    if (!view_.reread(position)) return false;
    if (!TakeEditRequest(column)) return false;

    // Make the stored row the file manager's current row, so that the save
    // writes over it, and take the relations' baseline.
    rm->Open();
    struct CloseRm {
        db::RelationManager* rm;
        ~CloseRm() { rm->Close(); }
    } closeRm{rm};
    db::Key* pk = table.primaryKey();
    const bool fetched = pk && pk->isUnique() ? rm->Me->TryFetch(*pk) == 0 : rm->Me->Reget(position.id) == 0;
    if (!fetched) return false;
    rm->Save();
    const db::RecordImage stored = table.save();

    try {
        if (d.check) {
            const std::string t = rt::upper(rt::trim(text));
            const bool on = t == "1" || t == "TRUE" || t == "X";
            field->setText(on ? d.trueValue : d.falseValue);
        } else {
            takeValue(Binding::of(*field), l.columns[static_cast<size_t>(column)].picture, text);
        }
    } catch (const std::exception&) {
        table.restore(stored);
        Sound(Beep::Error);
        return false;
    }
    if (table.equals(stored)) return false;  // nothing changed: nothing to write
    if (!CheckEdit(column)) {
        table.restore(stored);
        return false;
    }
    if (rm->Update() != 0) {
        table.restore(stored);
        return false;
    }
    refresh.saved = true;
    TakeEditCompleted(column);
    return true;
}

// ---- tabs, sort header, locators ----

std::string Browse::SortOrderName() const { return "SortOrder" + std::to_string(tab_ + 1); }

void Browse::ChooseTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    const BrowseTab& old = tabs_[static_cast<size_t>(tab_)];
    // Leaving a filter locator that holds text lets its rows in again.
    const bool rowsChange = old.locator == LocatorKind::Filter && !rt::trim(C(list_).locator).empty();
    if (old.locator == LocatorKind::Filter) view_.setContains(nullptr, {});
    tab_ = index;
    const BrowseTab& t = tabs_[static_cast<size_t>(index)];
    sortColumn_ = -1;
    if (t.key) view_.setOrder(*t.key, t.reversed);
    C(list_).locator.clear();
    if (formats_)
        if (auto f = formats_->Load(SortOrderName(), "Default")) ApplyFormat(*f);
    if (rowsChange)
        ResetList();
    else
        Reorder();
}

void Browse::SortByColumn(int column) {
    if (column < 0 || column >= static_cast<int>(defs_.size()) || !defs_[static_cast<size_t>(column)].field) {
        sortColumn_ = -1;
        if (!tabs_.empty() && tabs_[static_cast<size_t>(tab_)].key)
            view_.setOrder(*tabs_[static_cast<size_t>(tab_)].key, tabs_[static_cast<size_t>(tab_)].reversed);
        else if (const db::Key* k = tables_[0]->primaryKey())
            view_.setOrder(*k);
        Reorder();
        return;
    }
    sortDescending_ = sortColumn_ == column ? !sortDescending_ : false;
    sortColumn_ = column;
    std::string order;
    for (const db::Field* f : fixed_) order += "+" + f->fullName() + ",";
    order += (sortDescending_ ? "-" : "+") + defs_[static_cast<size_t>(column)].field->fullName();
    view_.setOrder(order);
    Reorder();
}

std::optional<db::SqlValue> Browse::LocatorValue(const db::Field& f, const std::string& typed) const {
    std::string picture = tabs_.empty() ? std::string() : tabs_[static_cast<size_t>(tab_)].locatorPicture;
    char k = pictureKind(picture);
    try {
        if (f.isNumeric()) {
            if (k == 'd' || k == 't' || k == 'n') return db::SqlValue(rt::deformat(typed, picture));
            return db::SqlValue(std::strtod(typed.c_str(), nullptr));
        }
        if (k == 'n') {
            // "12" under @n05 finds the code "00012": the typed number in the
            // field's own shape, without the blank-when-zero suffix.
            std::string pic = picture;
            while (!pic.empty() && (pic.back() == 'b' || pic.back() == 'B')) pic.pop_back();
            return db::SqlValue(rt::trim(rt::format(rt::deformat(typed, pic), pic)));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return db::SqlValue(typed);
}

void Browse::Locate(const std::string& text) {
    C(list_).locator = text;
    LocatorKind kind = tabs_.empty() ? LocatorKind::Incremental : tabs_[static_cast<size_t>(tab_)].locator;
    const db::Field* lf = tabs_.empty() ? nullptr : tabs_[static_cast<size_t>(tab_)].locatorField;
    if (sortColumn_ >= 0 && kind != LocatorKind::Filter) lf = defs_[static_cast<size_t>(sortColumn_)].field;
    if (!lf) lf = OrderField();
    switch (kind) {
    case LocatorKind::None: return;
    case LocatorKind::Filter:
        if (!lf) return;
        view_.setContains(lf, text);
        ResetList();
        return;
    case LocatorKind::Step: {
        if (text.empty()) return;
        db::ViewPosition from;
        int sel = C(list_).selected;
        if (sel >= 0) from = rows_[static_cast<size_t>(sel)].position;
        // The first character typed (a Serbian letter is several bytes).
        size_t n = 1;
        while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
        const std::string ch = text.substr(0, n);
        auto row = view_.stepLocate(ch, from);
        if (!row) row = view_.stepLocate(ch);
        if (!row) return;
        auto before = view_.page(1, row->position, false);
        Fill(view_.page(PageSize, before.empty() ? db::ViewPosition{} : before.front().position), 0);
        return;
    }
    case LocatorKind::Incremental: {
        if (!lf) return;
        if (rt::trim(text).empty()) {
            Fill(view_.page(PageSize), 0);
            return;
        }
        auto v = LocatorValue(*lf, text);
        if (!v) return;
        Fill(view_.locate(*v, PageSize), 0);
        return;
    }
    }
}

// ---- list formats ----

std::string Browse::CurrentFormat() const {
    std::string s;
    for (const Column& c : C(list_).columns) s += (s.empty() ? "" : ",") + std::to_string(c.width);
    return s;
}

void Browse::ApplyFormat(const std::string& format) {
    std::vector<Column>& cols = C(list_).columns;
    std::stringstream in(format);
    std::string w;
    for (size_t i = 0; i < cols.size() && std::getline(in, w, ','); ++i) {
        char* end = nullptr;
        long v = std::strtol(w.c_str(), &end, 10);
        if (end != w.c_str() && v >= 0) cols[i].width = static_cast<int>(v);
    }
}

}  // namespace dh::ui
