/*
 * Prints a finished PDF. printPdf() prepares a high-resolution, full-page printer and lets the
 * panel confirm or cancel it. It then either writes the PDF file itself to a printer that prints
 * to a PDF file, or draws each page as an image through printPdfPages(). Any failure after the
 * panel ends in a single warning box.
 */
#include "app/report/dialogpdfprintpanel.h"

#include "app/export/printtofile.h"

#include "records/helpers/localizedstring.h"

#include <QMessageBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <algorithm>

namespace keft {

void DialogPdfPrintPanel::printPdf(const QString &pdfPath, const QString &jobTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    printer.setFullPage(true);
    // A false answer from the panel is a cancel, so nothing prints and no warning shows.
    if (!m_panel(printer, m_window))
        return;
    if (!(printsToPdfFile(printer) ? writePdfToPrinterFile(pdfPath, printer) : printPdfPages(pdfPath, printer)))
        QMessageBox::warning(m_window, localizedString("Error!"),
                             localizedString("The account book could not be printed."));
}

bool DialogPdfPrintPanel::printPdfPages(const QString &pdfPath, QPrinter &printer)
{
    QPdfDocument pdf;
    if (pdf.load(pdfPath) != QPdfDocument::Error::None || pdf.pageCount() == 0)
        return false;
    // This is set here too because printPdfPages() is public and static and can be called without
    // printPdf(); pages then start at the paper's corner rather than at the margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Pages are drawn as images of at most 300 dpi: at a printer's 1200 dpi one A4 page would take half a gigabyte.
    const double printerDotsPerPoint = printer.resolution() / 72.0;
    // At 1200 dpi a point is 16.67 printer dots but only 4.17 image dots. An A4 page of 595×842
    // points renders as an image of about 2479×3508 pixels, drawn into a rectangle of about
    // 9917×14033 dots.
    const double imageDotsPerPoint = std::min(printer.resolution(), 300) / 72.0;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        const QSizeF points = pdf.pagePointSize(page);
        painter.drawImage(QRectF(QPointF(0, 0), points * printerDotsPerPoint),
                          pdf.render(page, (points * imageDotsPerPoint).toSize()));
    }
    return painter.end();
}

} // namespace keft
