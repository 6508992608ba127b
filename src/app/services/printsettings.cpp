/*
 * Builds the page layout every print starts from: the default printer's paper size, A4 when there
 * is no printer or its size is invalid, portrait, no margins.
 */
#include "app/services/printsettings.h"

#include <QPrinterInfo>

namespace keft {

QPageLayout initialPrintSettings()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QPageSize paper = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    if (!paper.isValid())
        paper = QPageSize(QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF());
}

} // namespace keft
