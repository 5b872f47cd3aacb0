// Rich text in a QTextDocument and back. See rich_text_document.h.
#include "gui/rich_text_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace dh::gui {

namespace {

constexpr double kTwipsPerPixel = 15.0;

double pixels(int twips) { return twips / kTwipsPerPixel; }
int twips(double px) { return static_cast<int>(std::lround(px * kTwipsPerPixel)); }

QTextListFormat::Style listStyleOf(dh::rt::RichList l) {
    switch (l) {
    case dh::rt::RichList::Arabic: return QTextListFormat::ListDecimal;
    case dh::rt::RichList::LowerLetter: return QTextListFormat::ListLowerAlpha;
    case dh::rt::RichList::UpperLetter: return QTextListFormat::ListUpperAlpha;
    case dh::rt::RichList::LowerRoman: return QTextListFormat::ListLowerRoman;
    case dh::rt::RichList::UpperRoman: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
    }
}

dh::rt::RichList richListOf(QTextListFormat::Style s) {
    switch (s) {
    case QTextListFormat::ListDecimal: return dh::rt::RichList::Arabic;
    case QTextListFormat::ListLowerAlpha: return dh::rt::RichList::LowerLetter;
    case QTextListFormat::ListUpperAlpha: return dh::rt::RichList::UpperLetter;
    case QTextListFormat::ListLowerRoman: return dh::rt::RichList::LowerRoman;
    case QTextListFormat::ListUpperRoman: return dh::rt::RichList::UpperRoman;
    default: return dh::rt::RichList::Bullet;
    }
}

QColor qcolor(int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
int32_t rgbOf(const QColor& c) { return (c.red() << 16) | (c.green() << 8) | c.blue(); }

QTextBlockFormat blockFormatOf(const dh::rt::RichParagraph& p) {
    QTextBlockFormat b;
    switch (p.align) {
    case dh::rt::RichAlign::Center: b.setAlignment(Qt::AlignHCenter); break;
    case dh::rt::RichAlign::Right: b.setAlignment(Qt::AlignRight); break;
    case dh::rt::RichAlign::Justify: b.setAlignment(Qt::AlignJustify); break;
    default: b.setAlignment(Qt::AlignLeft); break;
    }
    b.setLeftMargin(pixels(p.leftIndent));
    b.setRightMargin(pixels(p.rightIndent));
    b.setTextIndent(pixels(p.firstIndent));
    QList<QTextOption::Tab> tabs;
    for (int t : p.tabs) tabs.append(QTextOption::Tab(pixels(t), QTextOption::LeftTab));
    b.setTabPositions(tabs);
    return b;
}

// Text of a run as Qt holds it: a line break is the line separator.
QString qtText(const std::string& s) {
    QString q = QString::fromStdString(s);
    q.replace(QChar('\n'), QChar(QChar::LineSeparator));
    return q;
}

std::string richText(QString q) {
    q.replace(QChar(QChar::LineSeparator), QChar('\n'));
    q.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    return q.toStdString();
}

}  // namespace

QTextCharFormat charFormatOf(const dh::rt::RichFormat& f) {
    QTextCharFormat c;
    c.setFontFamilies({QString::fromStdString(f.font)});
    c.setFontPointSize(f.halfPoints / 2.0);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    if (f.color != dh::rt::kAutoColor) c.setForeground(qcolor(f.color));
    if (f.highlight != dh::rt::kAutoColor) c.setBackground(qcolor(f.highlight));
    c.setProperty(kCharsetProperty, f.charset);
    return c;
}

dh::rt::RichFormat richFormatOf(const QTextCharFormat& c, const QTextDocument& doc) {
    dh::rt::RichFormat f;
    const QStringList families = c.fontFamilies().toStringList();
    f.font = !families.isEmpty() && !families.first().isEmpty() ? families.first().toStdString()
                                                                 : doc.defaultFont().family().toStdString();
    const double pt = c.fontPointSize() > 0 ? c.fontPointSize() : doc.defaultFont().pointSizeF();
    f.halfPoints = pt > 0 ? static_cast<int>(std::lround(pt * 2)) : 20;
    f.bold = c.fontWeight() >= QFont::DemiBold;
    f.italic = c.fontItalic();
    f.underline = c.fontUnderline();
    if (c.hasProperty(QTextFormat::ForegroundBrush) && c.foreground().style() != Qt::NoBrush)
        f.color = rgbOf(c.foreground().color());
    if (c.hasProperty(QTextFormat::BackgroundBrush) && c.background().style() != Qt::NoBrush)
        f.highlight = rgbOf(c.background().color());
    if (c.hasProperty(kCharsetProperty)) f.charset = c.intProperty(kCharsetProperty);
    return f;
}

void fillDocument(QTextDocument& doc, const dh::rt::RichText& text) {
    doc.clear();
    QTextCursor cur(&doc);
    QTextList* list = nullptr;
    dh::rt::RichList listKind = dh::rt::RichList::None;
    for (size_t i = 0; i < text.paragraphs.size(); ++i) {
        const dh::rt::RichParagraph& p = text.paragraphs[i];
        const QTextBlockFormat bf = blockFormatOf(p);
        const QTextCharFormat first = charFormatOf(p.runs.empty() ? dh::rt::RichFormat{} : p.runs.front().format);
        if (i == 0) {
            cur.setBlockFormat(bf);
            cur.setBlockCharFormat(first);
        } else {
            cur.insertBlock(bf, first);
        }
        if (p.list == dh::rt::RichList::None) {
            list = nullptr;
        } else if (list && listKind == p.list) {
            list->add(cur.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(listStyleOf(p.list));
            lf.setIndent(1);
            list = cur.createList(lf);
        }
        listKind = p.list;
        for (const dh::rt::RichRun& r : p.runs) cur.insertText(qtText(r.text), charFormatOf(r.format));
    }
    doc.setModified(false);
}

dh::rt::RichText documentText(const QTextDocument& doc) {
    dh::rt::RichText out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        dh::rt::RichParagraph p;
        const QTextBlockFormat bf = b.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        p.align = a & Qt::AlignHCenter   ? dh::rt::RichAlign::Center
                  : a & Qt::AlignRight   ? dh::rt::RichAlign::Right
                  : a & Qt::AlignJustify ? dh::rt::RichAlign::Justify
                                         : dh::rt::RichAlign::Left;
        p.leftIndent = twips(bf.leftMargin());
        p.rightIndent = twips(bf.rightMargin());
        p.firstIndent = twips(bf.textIndent());
        for (const QTextOption::Tab& t : bf.tabPositions()) p.tabs.push_back(twips(t.position));
        if (QTextList* l = b.textList()) p.list = richListOf(l->format().style());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.text().isEmpty()) continue;
            p.runs.push_back({richText(f.text()), richFormatOf(f.charFormat(), doc)});
        }
        out.paragraphs.push_back(std::move(p));
    }
    out.normalize();
    if (out.paragraphs.size() == 1 && out.paragraphs[0].runs.empty() && out.paragraphs[0].list == dh::rt::RichList::None)
        out.paragraphs.clear();
    return out;
}

}  // namespace dh::gui
