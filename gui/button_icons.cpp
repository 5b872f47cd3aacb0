// Icons of buttons named by an icon file. See button_icons.h.
#include "gui/button_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace dh::gui {

namespace {

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return s;
}

// The name as the windows write it, without a leading '~' (a picture kept
// with the program) and in lower case.
std::string keyOf(const std::string& name) {
    std::string s = name;
    if (!s.empty() && s.front() == '~') s.erase(0, 1);
    return lowered(s);
}

constexpr int kSize = 16;

// A small picture painted with the given function on a transparent ground.
QIcon painted(const std::function<void(QPainter&)>& draw) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pm);
}

// A closed padlock: locking a voucher.
QIcon padlock() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRect(4, 1, 8, 10), 0, 180 * 16);
        p.drawLine(4, 6, 4, 8);
        p.drawLine(12, 6, 12, 8);
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(218, 165, 32));
        p.drawRect(QRectF(2.5, 7.5, 11, 8));
        p.setBrush(QColor(60, 40, 0));
        p.drawEllipse(QPointF(8, 11), 1.3, 1.3);
    });
}

// A film reel: the history of a record's changes.
QIcon reel() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(70, 70, 90));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        for (const QPointF& c : {QPointF(8, 4.5), QPointF(11.3, 7), QPointF(10, 11), QPointF(6, 11), QPointF(4.7, 7)})
            p.drawEllipse(c, 1.6, 1.6);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(8, 8), 0.9, 0.9);
    });
}

// A calendar leaf: choosing a date.
QIcon calendar() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
        p.setPen(QColor(120, 120, 120));
        for (int x = 4; x <= 12; x += 3)
            for (int y = 8; y <= 12; y += 2) p.drawPoint(x, y);
    });
}

QIcon standard(QStyle::StandardPixmap which) { return QApplication::style()->standardIcon(which); }

// The icon names the windows use on buttons and the icon each one gets.
const std::map<std::string, std::function<QIcon()>>& known() {
    static const std::map<std::string, std::function<QIcon()>> icons{
        {"4.ico", padlock},
        {"video reel.ico", reel},
        {"calendar.ico", calendar},
        {"qkload.ico", [] { return standard(QStyle::SP_DialogOpenButton); }},
        {"qkqbe.ico", [] { return standard(QStyle::SP_FileDialogContentsView); }},
        {"waview.ico", [] { return standard(QStyle::SP_FileDialogInfoView); }},
        {"exp_xml.ico", [] { return standard(QStyle::SP_DialogSaveButton); }},
        {"exp_csv.ico", [] { return standard(QStyle::SP_DialogSaveButton); }},
        {"about.ico", [] { return standard(QStyle::SP_MessageBoxInformation); }},
        {"help.ico", [] { return standard(QStyle::SP_DialogHelpButton); }},
        {"exit2.ico", [] { return standard(QStyle::SP_DialogCloseButton); }},
        {"undo.ico", [] { return standard(QStyle::SP_ArrowBack); }},
        {"redo.ico", [] { return standard(QStyle::SP_ArrowForward); }},
        {"delete.ico", [] { return standard(QStyle::SP_DialogDiscardButton); }},
        {"mark.ico", [] { return standard(QStyle::SP_DialogApplyButton); }},
    };
    return icons;
}

}  // namespace

bool isIconName(const std::string& text) {
    const std::string k = keyOf(text);
    return k.size() > 4 && k.compare(k.size() - 4, 4, ".ico") == 0;
}

QIcon iconForName(const std::string& name) {
    if (!isIconName(name)) return {};
    const auto& icons = known();
    const auto it = icons.find(keyOf(name));
    return it == icons.end() ? QIcon() : it->second();
}

QString captionForIconName(const std::string& name) {
    std::string s = name;
    if (!s.empty() && s.front() == '~') s.erase(0, 1);
    if (isIconName(s)) s.resize(s.size() - 4);
    return QString::fromStdString(s);
}

}  // namespace dh::gui
