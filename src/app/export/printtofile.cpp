/*
 * Helpers for the print panel's print-to-file choice: they detect it, read the chosen page ranges,
 * and copy those pages of the PDF into the chosen file.
 */
#include "app/export/printtofile.h"

#include "render/pdf/pdfpages.h"

#include <QPrinter>

namespace keft {

bool printsToPdfFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QPageRanges chosenPages(const QPrinter &printer)
{
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
}

bool writePdfToPrinterFile(const QString &pdfPath, const QPrinter &printer, QString *error)
{
    return writePdfPages(pdfPath, printer.outputFileName(), chosenPages(printer), error);
}

} // namespace keft
