#pragma once

#include "app/export/documentprinter.h"
#include "render/accountbook/accountbook.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

namespace keft {

// A finished PDF offered in the print panel and printed page by page at the printer's resolution, each page at
// its own size from the paper's corner (not scaled, not rotated); a PDF file chosen in the panel gets the PDF
// itself.
class DialogPdfPrintPanel final : public PdfPrintPanel
{
public:
    explicit DialogPdfPrintPanel(QWidget *window = nullptr, DocumentPrinter::PrintPanel panel = runPrintDialog)
        : m_window(window), m_panel(std::move(panel))
    {
    }
    void printPdf(const QString &pdfPath, const QString &jobTitle) override;

    // The printing itself, without the panel; false when the PDF cannot be read or the printer refuses.
    static bool printPdfPages(const QString &pdfPath, QPrinter &printer);

private:
    QPointer<QWidget> m_window;
    DocumentPrinter::PrintPanel m_panel;
};

} // namespace keft
