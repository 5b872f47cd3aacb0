// Message boxes of the Qt front end. See message_box.h.
#include "gui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include <memory>
#include <vector>

namespace dh::gui {

namespace {

struct StandardButton {
    unsigned value;
    QMessageBox::StandardButton qt;
};

const std::vector<StandardButton>& standardButtons() {
    static const std::vector<StandardButton> b{
        {dh::rt::button::Ok, QMessageBox::Ok},         {dh::rt::button::Yes, QMessageBox::Yes},
        {dh::rt::button::No, QMessageBox::No},         {dh::rt::button::Abort, QMessageBox::Abort},
        {dh::rt::button::Retry, QMessageBox::Retry},   {dh::rt::button::Ignore, QMessageBox::Ignore},
        {dh::rt::button::Cancel, QMessageBox::Cancel}, {dh::rt::button::Help, QMessageBox::Help}};
    return b;
}

QMessageBox::Icon iconOf(dh::rt::Icon i) {
    switch (i) {
    case dh::rt::Icon::Information: return QMessageBox::Information;
    case dh::rt::Icon::Exclamation: return QMessageBox::Warning;
    case dh::rt::Icon::Question: return QMessageBox::Question;
    case dh::rt::Icon::Stop: return QMessageBox::Critical;
    case dh::rt::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString messageText(const dh::rt::Message& m) {
    return QString::fromStdString(m.text).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QMessageBox* makeMessageBox(const dh::rt::Message& m, QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QString::fromStdString(m.title));
    box->setText(messageText(m));
    box->setIcon(iconOf(m.icon));
    if (!m.captions.empty()) {
        for (size_t i = 0; i < m.captions.size(); ++i) {
            QPushButton* b = box->addButton(QString::fromStdString(m.captions[i]), QMessageBox::AcceptRole);
            b->setProperty("dhAnswer", static_cast<int>(i + 1));
            if (static_cast<int>(i + 1) == m.defaultButton) box->setDefaultButton(b);
        }
        return box;
    }
    unsigned buttons = m.buttons ? m.buttons : dh::rt::button::Ok;
    for (const auto& sb : standardButtons()) {
        if (!(buttons & sb.value)) continue;
        QAbstractButton* b = box->addButton(sb.qt);
        b->setProperty("dhAnswer", static_cast<int>(sb.value));
        if (static_cast<int>(sb.value) == m.defaultButton) box->setDefaultButton(static_cast<QPushButton*>(b));
    }
    for (unsigned esc : {dh::rt::button::Cancel, dh::rt::button::No, dh::rt::button::Ok}) {
        if (!(buttons & esc)) continue;
        for (const auto& sb : standardButtons())
            if (sb.value == esc) box->setEscapeButton(box->button(sb.qt));
        break;
    }
    return box;
}

int execMessage(const dh::rt::Message& m, QWidget* parent) {
    if (m.beep) QApplication::beep();
    std::unique_ptr<QMessageBox> box(makeMessageBox(m, parent ? parent : QApplication::activeWindow()));
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    if (clicked) {
        bool ok = false;
        const int answer = clicked->property("dhAnswer").toInt(&ok);
        if (ok) return answer;
    }
    if (!m.captions.empty()) return 0;
    QAbstractButton* esc = box->escapeButton();
    return esc ? esc->property("dhAnswer").toInt() : static_cast<int>(dh::rt::button::Ok);
}

int QtMessageSink::show(const dh::rt::Message& m) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return m.defaultButton;
    if (QThread::currentThread() == app->thread()) return execMessage(m);
    int answer = m.defaultButton;
    QMetaObject::invokeMethod(app, [&] { answer = execMessage(m); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace dh::gui
