// Qt renderer of laid-out report pages (platform/report): to a PDF file with
// its document information, to a printer with the report's copy count, and
// into the print preview, from which the user prints. Fonts are the
// installed faces the layout measured with (Liberation Sans, Serif, Mono,
// Sans Narrow); text is drawn in the boxes the layout gave it, aligned there.
#pragma once
#include <QString>

#include "platform/report/page.h"
#include "platform/report/runner.h"

class QPainter;
class QPrinter;
class QWidget;
class QPrintPreviewDialog;

namespace dh::gui {

// Draws one page. The painter's device must have the page's paper size and
// `unitsPerMm` device units per millimetre, its origin at the paper's corner.
void paintReportPage(QPainter& painter, const report::Page& page, double unitsPerMm);

// Writes every page into a PDF file, with the document's title, subject,
// keywords, author and creator. Returns false and sets *error when the file
// cannot be written.
bool writeReportPdf(const report::Document& doc, const QString& path, QString* error = nullptr);

// Prints every page on `printer` (paper size and orientation of the first
// page, the document's copy count). Returns false when the printer fails.
bool printReport(const report::Document& doc, QPrinter& printer);

// A print preview of the document on `printer`: the user zooms, pages and
// prints from it. The document and the printer must outlive the dialog.
QPrintPreviewDialog* makeReportPreview(const report::Document& doc, QPrinter& printer, QWidget* parent = nullptr);

// Shows the preview as `settings` say (its window: the kept place and size,
// or maximised over the whole screen; its zoom: the kept percentage, or the
// page's width filling the window) and waits until the user closes it.
// Returns the settings as the user left them.
report::PreviewSettings previewReport(const report::Document& doc, QWidget* parent = nullptr,
                                      const report::PreviewSettings& settings = {});
// Opens a preview dialog as `settings` say (previewReport without the wait).
void applyPreviewSettings(QPrintPreviewDialog& dialog, const report::PreviewSettings& settings);
// The settings an open preview dialog shows now.
report::PreviewSettings previewSettingsOf(const QPrintPreviewDialog& dialog);

// Sends the pages where the user chose: the print preview (printing from
// there), the default printer, or the chosen PDF file. Runs in the GUI
// thread. Returns false and sets *error when the output fails.
bool deliverReport(const report::Document& doc, const report::OutputChoice& choice, QWidget* parent = nullptr,
                   QString* error = nullptr);

}  // namespace dh::gui
