#pragma once

#include "render/accountbook/accountbook.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

namespace keft {

// A finished PDF offered in the print panel and printed page by page at the printer's resolution, each page at
// its own size from the paper's corner (not scaled, not rotated).
class DialogPdfPrintPanel final : public PdfPrintPanel
{
public:
    explicit DialogPdfPrintPanel(QWidget *window = nullptr) : m_window(window) {}
    void printPdf(const QString &pdfPath, const QString &jobTitle) override;

    // The printing itself, without the panel; false when the PDF cannot be read or the printer refuses.
    static bool printPdfPages(const QString &pdfPath, QPrinter &printer);

private:
    QPointer<QWidget> m_window;
};

} // namespace keft
