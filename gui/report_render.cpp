#include "gui/report_render.h"

#include <QAction>
#include <QFile>
#include <QPagedPaintDevice>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QGuiApplication>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/report/fonts.h"

namespace dh::gui {
namespace {

QColor colorOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QFont qfontOf(const report::Font& f) {
    QFont q(QString::fromStdString(report::familyName(report::familyOf(f.name))));
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setKerning(false);  // the layout measured without kerning
    return q;
}

// The paper of a page as Qt wants it: a portrait size and an orientation.
QPageLayout pageLayoutOf(const report::Page& page) {
    const bool landscape = page.width > page.height;
    QSizeF portrait = landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString xmlEscaped(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// XMP metadata carrying the fields the PDF writer has no setter for.
QByteArray xmpOf(const report::DocumentInfo& info) {
    QString x = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
        "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n");
    x += "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + xmlEscaped(info.title) + "</rdf:li></rdf:Alt></dc:title>\n";
    x += "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + xmlEscaped(info.subject) +
         "</rdf:li></rdf:Alt></dc:description>\n";
    x += "<dc:creator><rdf:Seq><rdf:li>" + xmlEscaped(info.author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<pdf:Keywords>" + xmlEscaped(info.keywords) + "</pdf:Keywords>\n";
    x += "<xmp:CreatorTool>" + xmlEscaped(info.creator) + "</xmp:CreatorTool>\n";
    x += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return x.toUtf8();
}

// Paints every page on a device that is already set to the first page's paper.
bool paintAll(const report::Document& doc, QPagedPaintDevice& device, double unitsPerMm) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) {
            const report::Page& prev = doc.pages[i - 1];
            if (doc.pages[i].width != prev.width || doc.pages[i].height != prev.height)
                device.setPageLayout(pageLayoutOf(doc.pages[i]));
            if (!device.newPage()) return false;
        }
        paintReportPage(painter, doc.pages[i], unitsPerMm);
    }
    return painter.end();
}

}  // namespace

void paintReportPage(QPainter& painter, const report::Page& page, double s) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const report::Item& it : page.items) {
        switch (it.kind) {
            case report::ItemKind::Text: {
                painter.setFont(qfontOf(it.font));
                painter.setPen(colorOf(it.font.color));
                int flags = Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
                flags |= it.align == report::Align::Right    ? Qt::AlignRight
                         : it.align == report::Align::Center ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
                painter.drawText(QRectF(it.x * s, it.y * s, it.w * s, it.h * s), flags, QString::fromStdString(it.text));
                break;
            }
            case report::ItemKind::Line:
            case report::ItemKind::Box: {
                QPen pen(colorOf(it.penColor));
                pen.setWidthF(std::max(it.penWidth, 0.05) * s);
                painter.setPen(pen);
                if (it.kind == report::ItemKind::Line) {
                    painter.drawLine(QPointF(it.x * s, it.y * s), QPointF((it.x + it.w) * s, (it.y + it.h) * s));
                } else {
                    painter.setBrush(it.filled ? QBrush(colorOf(it.fillColor)) : Qt::NoBrush);
                    painter.drawRect(QRectF(it.x * s, it.y * s, it.w * s, it.h * s));
                    painter.setBrush(Qt::NoBrush);
                }
                break;
            }
            case report::ItemKind::Image: {
                if (!it.image) break;
                QImage img = QImage::fromData(reinterpret_cast<const uchar*>(it.image->data()),
                                              static_cast<int>(it.image->size()));
                if (!img.isNull()) painter.drawImage(QRectF(it.x * s, it.y * s, it.w * s, it.h * s), img);
                break;
            }
            case report::ItemKind::Bars:
                for (const report::Rect& b : it.bars)
                    painter.fillRect(QRectF(b.x * s, b.y * s, b.w * s, b.h * s), Qt::black);
                break;
        }
    }
    painter.restore();
}

bool writeReportPdf(const report::Document& doc, const QString& path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (doc.pages.empty()) return fail(QStringLiteral("the report has no pages"));
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return fail(probe.errorString());
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(doc.info.title));
    writer.setCreator(QString::fromStdString(doc.info.creator));
    writer.setDocumentXmpMetadata(xmpOf(doc.info));
    writer.setPageLayout(pageLayoutOf(doc.pages.front()));
    if (!paintAll(doc, writer, writer.resolution() / 25.4)) return fail(QStringLiteral("cannot write ") + path);
    return true;
}

bool printReport(const report::Document& doc, QPrinter& printer) {
    if (doc.pages.empty()) return true;
    if (printer.printerState() != QPrinter::Active) {  // the preview hands over a printer already set
        printer.setFullPage(true);
        printer.setCopyCount(std::max(1, doc.copies));
        printer.setDocName(QString::fromStdString(doc.info.title.empty() ? doc.name : doc.info.title));
        printer.setPageLayout(pageLayoutOf(doc.pages.front()));
    }
    return paintAll(doc, printer, printer.resolution() / 25.4);
}

QPrintPreviewDialog* makeReportPreview(const report::Document& doc, QPrinter& printer, QWidget* parent) {
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, doc.copies));
    if (!doc.pages.empty()) printer.setPageLayout(pageLayoutOf(doc.pages.front()));
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setWindowTitle(QString::fromStdString(doc.info.title.empty() ? doc.name : doc.info.title));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&doc](QPrinter* p) { printReport(doc, *p); });
    return dialog;
}

void applyPreviewSettings(QPrintPreviewDialog& dialog, const report::PreviewSettings& settings) {
    const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect space = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto& g = settings.geometry;
    // The whole screen first: a maximised window that no window manager
    // maximises keeps this size instead of its small default one.
    QRect place = space;
    if (g.width > 0 && g.height > 0) {
        const QSize size = QSize(g.width, g.height).expandedTo(dialog.minimumSizeHint()).boundedTo(space.size());
        place = QRect(QPoint(std::clamp(g.x, space.left(), space.right() - size.width() + 1),
                             std::clamp(g.y, space.top(), space.bottom() - size.height() + 1)),
                      size);
    }
    dialog.setGeometry(place);
    if (g.maximised) dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
        if (settings.zoom > 0) {
            view->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view->setZoomFactor(settings.zoom / 100.0);
        } else {
            // Through the dialog's own button when it has one, so that its
            // toolbar shows the mode chosen.
            QAction* fitWidth = nullptr;
            for (QAction* a : dialog.findChildren<QAction*>())
                if (a->isCheckable() && a->text() == QStringLiteral("Fit width")) fitWidth = a;
            if (fitWidth) fitWidth->trigger();
            else view->setZoomMode(QPrintPreviewWidget::FitToWidth);
        }
    }
}

report::PreviewSettings previewSettingsOf(const QPrintPreviewDialog& dialog) {
    report::PreviewSettings s;
    const bool maximised = dialog.isMaximized();
    const QRect r = maximised ? dialog.normalGeometry() : dialog.geometry();
    s.geometry = {r.x(), r.y(), r.width(), r.height(), maximised};
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>(); view && view->zoomMode() != QPrintPreviewWidget::FitToWidth)
        s.zoom = static_cast<int>(std::lround(view->zoomFactor() * 100));
    return s;
}

report::PreviewSettings previewReport(const report::Document& doc, QWidget* parent,
                                      const report::PreviewSettings& settings) {
    QPrinter printer(QPrinter::HighResolution);
    std::unique_ptr<QPrintPreviewDialog> dialog(makeReportPreview(doc, printer, parent));
    applyPreviewSettings(*dialog, settings);
    report::PreviewSettings left = settings;
    // Read while the dialog is still up: closing it forgets its state.
    QObject::connect(dialog.get(), &QDialog::finished, dialog.get(), [&] { left = previewSettingsOf(*dialog); });
    dialog->exec();
    return left;
}

bool deliverReport(const report::Document& doc, const report::OutputChoice& choice, QWidget* parent, QString* error) {
    switch (choice.target) {
        case report::Target::Pdf:
            return writeReportPdf(doc, QString::fromStdString(choice.pdfPath), error);
        case report::Target::Printer: {
            QPrinter printer(QPrinter::HighResolution);
            if (printReport(doc, printer)) return true;
            if (error) *error = QStringLiteral("the printer failed");
            return false;
        }
        case report::Target::Preview:
            break;
    }
    previewReport(doc, parent, choice.preview);
    return true;
}

}  // namespace dh::gui
