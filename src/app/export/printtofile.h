#pragma once

#include <QPageRanges>
#include <QString>

class QPrinter;

namespace keft {

// Whether the print panel chose a PDF file ("Print to File (PDF)") rather than a printer.
bool printsToPdfFile(const QPrinter &printer);

// The pages the print panel chose; none when it chose them all.
QPageRanges chosenPages(const QPrinter &printer);

// Writes the PDF at `pdfPath` itself into the printer's file, only the pages the panel chose: drawn onto the
// printer, every page would become a picture without text. False with the reason when it cannot.
bool writePdfToPrinterFile(const QString &pdfPath, const QPrinter &printer, QString *error = nullptr);

} // namespace keft
