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

// A letter or sign drawn as an icon: the rich-text toolbar's bold, italic
// and underline letters, the paragraph and tab signs.
QIcon glyph(const QString& text, bool bold = false, bool italic = false, bool underline = false) {
    return painted([=](QPainter& p) {
        QFont f("DejaVu Sans");
        f.setPixelSize(13);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
    });
}

// Lines of text as the paragraph alignments set them (left, centre, right,
// both edges).
QIcon alignment(Qt::Alignment a) {
    return painted([a](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        const int widths[] = {14, 9, 12, 7};
        for (int i = 0; i < 4; ++i) {
            const int w = a == Qt::AlignJustify ? 14 : widths[i];
            const int x = a == Qt::AlignLeft ? 1 : a == Qt::AlignRight ? 15 - w : a == Qt::AlignJustify ? 1 : (16 - w) / 2;
            p.drawLine(QPointF(x, 2.5 + i * 3.5), QPointF(x + w, 2.5 + i * 3.5));
        }
    });
}

// Dots in front of lines: bullets.
QIcon bullets() {
    return painted([](QPainter& p) {
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QPointF(2.5, 3 + i * 5), 1.5, 1.5);
            p.setPen(QPen(QColor(40, 40, 40), 1.5));
            p.drawLine(QPointF(6, 3 + i * 5), QPointF(15, 3 + i * 5));
        }
    });
}

// A printer: printing the text.
QIcon printer() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    });
}

// A magnifying glass (find), with a two-way arrow (find and replace).
QIcon magnifier(bool replace) {
    return painted([replace](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6, 6), 4, 4);
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
        if (replace) {
            p.setPen(QPen(QColor(200, 40, 40), 1.4));
            p.drawLine(QPointF(10, 2), QPointF(15, 2));
            p.drawLine(QPointF(13, 0.5), QPointF(15, 2));
        }
    });
}

// Scissors, two sheets and a clipboard: cut, copy and paste.
QIcon scissors() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.4));
        p.drawLine(QPointF(4, 1), QPointF(11, 10));
        p.drawLine(QPointF(12, 1), QPointF(5, 10));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(12, 12.5), 2.5, 2.5);
    });
}

QIcon sheets() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
    });
}

QIcon clipboard() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(QColor(200, 160, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 5, 3));
        p.drawRect(QRectF(4.5, 6.5, 7, 6));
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
        // The rich-text toolbar.
        {"new.ico", [] { return standard(QStyle::SP_FileIcon); }},
        {"open.ico", [] { return standard(QStyle::SP_DialogOpenButton); }},
        {"save.ico", [] { return standard(QStyle::SP_DialogSaveButton); }},
        {"print.ico", printer},
        {"rfind.ico", [] { return magnifier(false); }},
        {"rreplace.ico", [] { return magnifier(true); }},
        {"cut.ico", scissors},
        {"copy.ico", sheets},
        {"paste.ico", clipboard},
        {"tabstop.ico", [] { return glyph(QStringLiteral("\u21E5")); }},
        {"para.ico", [] { return glyph(QStringLiteral("\u00B6")); }},
        {"justlft.ico", [] { return alignment(Qt::AlignLeft); }},
        {"justctr.ico", [] { return alignment(Qt::AlignHCenter); }},
        {"justrt.ico", [] { return alignment(Qt::AlignRight); }},
        {"justjust.ico", [] { return alignment(Qt::AlignJustify); }},
        {"bullets.ico", bullets},
        {"bold.ico", [] { return glyph("B", true); }},
        {"italic.ico", [] { return glyph("I", false, true); }},
        {"undrline.ico", [] { return glyph("U", false, false, true); }},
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
