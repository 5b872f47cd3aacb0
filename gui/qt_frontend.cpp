// The Qt front end of the window engine. See qt_frontend.h.
#include "gui/qt_frontend.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

#include "gui/control_builders.h"
#include "gui/message_box.h"
#include "gui/report_render.h"
#include "platform/rt/date.h"
#include "gui/window_view.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"
#include "platform/rt/threads.h"

namespace dh::gui {

using dh::ui::Input;
using dh::ui::WindowModel;

// ---- the front end ----

// Where a window opens inside a space of the given size: where it was kept,
// at least as large as its contents want and no larger than the space,
// wholly inside it; a window with nothing kept opens at its contents' size.
QRect usableGeometry(const dh::rt::WindowGeometry& kept, QSize wanted, QSize space) {
    if (space.width() < 100 || space.height() < 100) space = space.expandedTo(wanted);
    QSize size = wanted;
    if (kept.width > 0 && kept.height > 0) size = QSize(kept.width, kept.height).expandedTo(wanted);
    size = size.boundedTo(space);
    const int x = std::clamp(kept.x, 0, space.width() - size.width());
    const int y = std::clamp(kept.y, 0, space.height() - size.height());
    return {QPoint(x, y), size};
}

// The width a sub window needs to show its whole caption: what its title
// bar takes beside the caption (icon, buttons, borders) at a trial width,
// plus the caption in the title font, bold as the styles paint it, with the
// margin the styles keep inside the caption's place.
static int captionWidth(const QMdiSubWindow& sub) {
    const QString caption = sub.windowTitle();
    if (caption.isEmpty()) return 0;
    constexpr int kTrialWidth = 2000, kCaptionMargin = 16;
    QStyleOptionTitleBar opt;
    opt.initFrom(&sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub.windowFlags();
    opt.titleBarState = sub.windowState() | Qt::WindowActive;
    opt.text = caption;
    opt.rect = QRect(0, 0, kTrialWidth, sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &sub));
    const int room = sub.style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, &sub).width();
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int border = sub.width() - sub.contentsRect().width();
    return kTrialWidth - room + QFontMetrics(font).horizontalAdvance(caption) + kCaptionMargin + border;
}

// The geometry a window opens with (see usableGeometry); `frame` is what its
// frame adds to the view's size, `least` the width its caption needs. When
// the space is narrower than the window wants, it opens tall enough for the
// rows its buttons then wrap onto; when it is lower, wide enough for the
// scroll bar its fields then take.
static QRect openingGeometry(const WindowView& view, QSize frame, int least, const dh::rt::WindowGeometry& kept,
                             QSize space) {
    QSize wanted = view.sizeHint() + frame;
    wanted.setWidth(std::max(wanted.width(), least));
    const QRect r = usableGeometry(kept, wanted, space);
    if (r.height() < wanted.height()) wanted.rwidth() += view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    wanted.rheight() += view.wrapHeight(r.width() - frame.width());
    return usableGeometry(kept, wanted, space);
}

QtFrontEnd::QtFrontEnd(QObject* parent) : QObject(parent) {}

QtFrontEnd::~QtFrontEnd() {
    std::lock_guard lock(qm_);
    for (auto& [id, q] : queues_) {
        std::lock_guard ql(q->m);
        q->gone = true;
        q->cv.notify_all();
    }
}

void QtFrontEnd::setFrame(MainFrame* frame) {
    frame_ = frame;
    if (frame) frame->setToolbarHandler([this](QMdiSubWindow* active, ToolbarButton b) { toolbar(active, b); });
}

void QtFrontEnd::runInMain(const std::function<void()>& f) {
    if (QThread::currentThread() == thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

std::shared_ptr<QtFrontEnd::Queue> QtFrontEnd::queueOf(int windowId) {
    std::lock_guard lock(qm_);
    auto& q = queues_[windowId];
    if (!q) q = std::make_shared<Queue>();
    return q;
}

void QtFrontEnd::post(int windowId, const Input& in) {
    std::shared_ptr<Queue> q;
    uint64_t stamp = 0;
    {
        std::lock_guard lock(qm_);
        auto it = queues_.find(windowId);
        if (it == queues_.end()) return;
        q = it->second;
        stamp = ++posted_;
    }
    std::lock_guard ql(q->m);
    q->inputs.emplace_back(stamp, in);
    q->cv.notify_all();
}

void QtFrontEnd::opened(const WindowModel& model) {
    queueOf(model.id);
    runInMain([&] { openInMain(model); });
}

void QtFrontEnd::openInMain(const WindowModel& model) {
    const int id = model.id;
    auto* view = new WindowView(model, [this, id](const Input& in) { post(id, in); });
    views_[id] = view;
    order_.push_back(id);
    // A called window keeps its caller from taking input until it closes.
    if (auto it = views_.find(model.parent); model.parent && it != views_.end()) it->second->setEnabled(false);
    const auto& g = model.geometry;
    if (frame_) {
        QMdiArea* area = frame_->mdiArea();
        // While the active window is maximised the area shows its windows
        // maximised; the new one is then shown maximised from the start, so
        // that its size is the area's and not the one it was made with.
        QMdiSubWindow* active = area->activeSubWindow();
        const bool maximised = g.maximised || (active && active->isMaximized());
        QMdiSubWindow* sub = area->addSubWindow(view);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        view->sub = sub;
        sub->setWindowTitle(view->windowTitle());
        sub->installEventFilter(this);
        sub->setProperty("dhWindow", id);
        // The user coming back to the window from another one.
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this, id](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((now & Qt::WindowActive) && !(before & Qt::WindowActive)) activated(id);
                });
        // The area marks a window added beside a maximised one maximised
        // before it is shown, without giving it the area's size: it starts
        // as a normal window of its own size and is maximised when shown.
        sub->setWindowState(Qt::WindowNoState);
        sub->setGeometry(openingGeometry(*view, sub->sizeHint() - view->sizeHint(), captionWidth(*sub), g,
                                         area->viewport()->size()));
        if (maximised) sub->showMaximized();
        else sub->show();
        area->setActiveSubWindow(sub);
    } else {
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->setProperty("dhWindow", id);
        view->installEventFilter(this);
        const QScreen* screen = QGuiApplication::primaryScreen();
        view->setGeometry(
            openingGeometry(*view, QSize(0, 0), 0, g, screen ? screen->availableSize() : QSize(1024, 768)));
        view->show();
    }
    auto* timer = new QTimer(view);
    timer->setSingleShot(true);
    timer->setInterval(400);
    timer->setObjectName("geometryTimer");
    connect(timer, &QTimer::timeout, view, [this, view, id] {
        QWidget* w = view->sub ? static_cast<QWidget*>(view->sub) : view;
        Input in;
        in.kind = Input::Geometry;
        in.geometry = {w->x(), w->y(), w->width(), w->height(), w->isMaximized()};
        post(id, in);
    });
    emit windowOpened(id);
}

std::optional<Input> QtFrontEnd::next(const WindowModel& model, int waitMs) {
    const int id = model.id;
    auto q = queueOf(id);
    runInMain([&] {
        // A model made before the user's latest input is not shown: it
        // would put back what the user just changed (a tab chosen, the
        // focus given to a button being clicked). The window takes that
        // input at once and shows itself again. A progress window takes no
        // such input and shows every step: the work may then be busy for long.
        if (!model.progress) {
            std::lock_guard ql(q->m);
            if (!q->inputs.empty()) return;
        }
        auto it = views_.find(id);
        if (it != views_.end()) {
            it->second->update(model);
            emit windowUpdated(id);
        }
    });
    std::unique_lock lock(q->m);
    auto ready = [&] { return !q->inputs.empty() || q->gone; };
    if (waitMs < 0) q->cv.wait(lock, ready);
    else if (waitMs > 0) q->cv.wait_for(lock, std::chrono::milliseconds(waitMs), ready);
    if (!q->inputs.empty()) {
        Input in = q->inputs.front().second;
        q->inputs.pop_front();
        return in;
    }
    if (q->gone) {
        Input in;
        in.kind = Input::Close;
        return in;
    }
    return std::nullopt;
}

void QtFrontEnd::closed(const WindowModel& model) {
    const int id = model.id;
    runInMain([&] { closeInMain(id); });
    std::lock_guard lock(qm_);
    queues_.erase(id);
}

void QtFrontEnd::closeInMain(int id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    WindowView* view = it->second;
    views_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    if (auto p = views_.find(view->parentId); view->parentId && p != views_.end()) {
        p->second->setEnabled(true);
        if (p->second->sub && frame_) frame_->mdiArea()->setActiveSubWindow(p->second->sub);
    }
    if (view->sub) {
        QMdiSubWindow* sub = view->sub;
        sub->removeEventFilter(this);
        if (frame_) frame_->mdiArea()->removeSubWindow(sub);
        sub->deleteLater();
    } else {
        view->removeEventFilter(this);
        view->hide();
        view->deleteLater();
    }
    emit windowClosed(id);
}

bool QtFrontEnd::eventFilter(QObject* o, QEvent* e) {
    const QVariant idv = o->property("dhWindow");
    if (!idv.isValid()) return QObject::eventFilter(o, e);
    const int id = idv.toInt();
    if (e->type() == QEvent::Close) {
        // The close box asks the window thread; the window closes when its
        // procedure says so.
        e->ignore();
        if (auto it = views_.find(id); it != views_.end()) it->second->commitPending();
        Input in;
        in.kind = Input::Close;
        post(id, in);
        return true;
    }
    if (e->type() == QEvent::WindowActivate && !frame_) activated(id);  // a window of its own
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
        auto it = views_.find(id);
        if (it != views_.end())
            if (auto* t = it->second->findChild<QTimer*>("geometryTimer")) t->start();
    }
    return QObject::eventFilter(o, e);
}

void QtFrontEnd::activated(int id) {
    Input in;
    in.kind = Input::Activate;
    post(id, in);
}

QWidget* QtFrontEnd::windowWidget(int windowId) const {
    auto it = views_.find(windowId);
    return it == views_.end() ? nullptr : it->second;
}

std::vector<int> QtFrontEnd::openWindows() const { return order_; }

bool QtFrontEnd::closeAll() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Input in;
        in.kind = Input::Close;
        post(*it, in);
    }
    return order_.empty();
}

void QtFrontEnd::dropThreadWindows(int thread) {
    std::vector<int> ids;
    for (const auto& [id, v] : views_)
        if (v->thread == thread) ids.push_back(id);
    for (int id : ids) {
        closeInMain(id);
        std::lock_guard lock(qm_);
        if (auto q = queues_.find(id); q != queues_.end()) {
            std::lock_guard ql(q->second->m);
            q->second->gone = true;
            q->second->cv.notify_all();
            queues_.erase(q);
        }
    }
}

void QtFrontEnd::toolbar(QMdiSubWindow* active, ToolbarButton b) {
    auto* view = active ? dynamic_cast<WindowView*>(active->widget()) : nullptr;
    if (!view) return;
    // Toolbar buttons act on the innermost window of the active one's thread,
    // once it has the text typed into it.
    int target = view->windowId;
    for (int id : order_)
        if (views_[id]->thread == view->thread) target = id;
    views_[target]->commitPending();
    Input in;
    switch (b) {
    case ToolbarButton::First: in.index = dh::ui::TbFirst; break;
    case ToolbarButton::PriorPage: in.index = dh::ui::TbPageUp; break;
    case ToolbarButton::Prior: in.index = dh::ui::TbPrevious; break;
    case ToolbarButton::Next: in.index = dh::ui::TbNext; break;
    case ToolbarButton::NextPage: in.index = dh::ui::TbPageDown; break;
    case ToolbarButton::Last: in.index = dh::ui::TbLast; break;
    case ToolbarButton::Select: in.index = dh::ui::TbSelect; break;
    case ToolbarButton::Insert: in.index = dh::ui::TbInsert; break;
    case ToolbarButton::Change: in.index = dh::ui::TbChange; break;
    case ToolbarButton::Delete: in.index = dh::ui::TbDelete; break;
    case ToolbarButton::Help: in.index = dh::ui::TbHelp; break;
    case ToolbarButton::Locate:
    case ToolbarButton::History:
        in.kind = Input::Key;
        in.keyCode = b == ToolbarButton::Locate ? dh::ui::key::CtrlL : dh::ui::key::CtrlH;
        post(target, in);
        return;
    }
    in.kind = Input::Toolbar;
    post(target, in);
}

void QtFrontEnd::refused(const WindowModel& model) {
    std::shared_ptr<Queue> q;
    uint64_t seen = 0;  // the input given before the user answered the refusal
    {
        std::lock_guard lock(qm_);
        auto it = queues_.find(model.id);
        if (it == queues_.end()) return;
        q = it->second;
        auto a = answered_.find(model.thread);
        seen = a == answered_.end() ? posted_ : a->second;
    }
    // What the user gave after answering the refusal stands; so do the
    // window's own size and the list's column widths.
    std::lock_guard ql(q->m);
    std::erase_if(q->inputs, [seen](const auto& e) {
        return e.first <= seen && e.second.kind != Input::Geometry && e.second.kind != Input::Columns;
    });
}

// ---- dialogs ----

int QtFrontEnd::message(const dh::rt::Message& m) {
    int answer = m.defaultButton;
    const int thread = dh::rt::threadNumber();
    runInMain([&] {
        answer = execMessage(m, frame_ ? static_cast<QWidget*>(frame_) : nullptr);
        std::lock_guard lock(qm_);
        answered_[thread] = posted_;
    });
    return answer;
}

namespace {

// "TXT files|*.txt|All Files|*.*" as Qt's "TXT files (*.txt);;All Files (*.*)".
QString qtFilter(const std::string& masks) {
    const QStringList parts = qs(masks).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return out.join(";;");
}

QString startFolder(const dh::ui::FileRequest& r) {
    try {
        if (!r.folder.empty()) {
            auto p = dh::rt::mapPath(r.folder);
            if (!r.fileName.empty()) p /= r.fileName;
            return qs(p.string());
        }
        if (!r.fileName.empty()) return qs(dh::rt::mapPath(r.fileName).string());
    } catch (const std::exception&) {
    }
    return qs(dh::rt::workingDir().string());
}

}  // namespace

std::optional<std::string> QtFrontEnd::askFile(const dh::ui::FileRequest& r) {
    std::optional<std::string> out;
    runInMain([&] {
        QWidget* parent = frame_ ? static_cast<QWidget*>(frame_) : nullptr;
        QString chosen;
        if (r.folderOnly) chosen = QFileDialog::getExistingDirectory(parent, qs(r.title), startFolder(r));
        else if (r.save) chosen = QFileDialog::getSaveFileName(parent, qs(r.title), startFolder(r), qtFilter(r.masks));
        else chosen = QFileDialog::getOpenFileName(parent, qs(r.title), startFolder(r), qtFilter(r.masks));
        if (!chosen.isEmpty()) out = chosen.toStdString();
    });
    return out;
}

std::optional<int32_t> QtFrontEnd::askDate(const dh::ui::DateRequest& r) {
    std::optional<int32_t> out;
    runInMain([&] {
        QDialog d(frame_ ? static_cast<QWidget*>(frame_) : nullptr);
        d.setWindowTitle(qs(r.title));
        auto* cal = new QCalendarWidget(&d);
        cal->setObjectName("calendar");
        cal->setGridVisible(true);
        if (r.day > 0) {
            const auto ymd = dh::rt::split(r.day);
            cal->setSelectedDate(QDate(ymd.year, ymd.month, ymd.day));
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        connect(cal, &QCalendarWidget::activated, &d, &QDialog::accept);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(cal);
        lay->addWidget(buttons);
        if (d.exec() == QDialog::Accepted) {
            const QDate q = cal->selectedDate();
            out = dh::rt::date(q.month(), q.day(), q.year());
        }
    });
    return out;
}

void QtFrontEnd::showHelp(const std::string& file, const std::string& topic) {
    runInMain([&] {
        QString path;
        try {
            path = qs(dh::rt::mapPath(file).string());
        } catch (const std::exception&) {
        }
        if (!path.isEmpty() && QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
        QMessageBox::information(frame_ ? static_cast<QWidget*>(frame_) : nullptr, "Pomoć",
                                 QString("Pomoć nije instalirana (%1, %2).").arg(qs(file), qs(topic)));
    });
}

void QtFrontEnd::beep(dh::ui::Beep) {
    runInMain([] { QApplication::beep(); });
}

dh::report::PreviewSettings QtFrontEnd::preview(const dh::report::Document& document,
                                                const dh::report::OutputChoice& choice) {
    dh::report::PreviewSettings left = choice.preview;
    runInMain([&] { left = previewReport(document, frame_ ? static_cast<QWidget*>(frame_) : nullptr, choice.preview); });
    return left;
}

void QtFrontEnd::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    runInMain([&] {
        QString error;
        QWidget* parent = frame_ ? static_cast<QWidget*>(frame_) : nullptr;
        if (!deliverReport(document, choice, parent, &error)) {
            dh::rt::Message m;
            m.title = "Štampa";
            m.text = error.isEmpty() ? "Izveštaj nije odštampan." : error.toStdString();
            m.icon = dh::rt::Icon::Exclamation;
            execMessage(m, parent);
        }
    });
}

}  // namespace dh::gui
