/*
 * Turns the paper-size and borderless settings into the page layout of document PDFs, pairing each
 * Qt page size with its standard media name.
 */
#include "render/pdf/documentpaper.h"

#include "records/settings/userdefaults.h"

namespace keft {

DocumentPaper documentPaper(qint64 tempPaperSize)
{
    switch (tempPaperSize) {
    case 1: return {QStringLiteral("na-legal"), QPageSize(QPageSize::Legal)};
    case 2: return {QStringLiteral("iso-a4"), QPageSize(QPageSize::A4)};
    case 3: return {QStringLiteral("jis-b4"), QPageSize(QPageSize::JisB4)};
    case 4: return {QStringLiteral("jis-b5"), QPageSize(QPageSize::JisB5)};
    default: return {QStringLiteral("na-letter"), QPageSize(QPageSize::Letter)};
    }
}

QMarginsF documentMargins(bool borderless)
{
    // Borderless drops all four margins, including the bottom's footer space.
    if (borderless)
        return {0, 0, 0, 0};
    return {40, 40, 40, 60}; // left, top, right, bottom
}

QPageLayout documentPageLayout(const UserDefaults &defaults)
{
    const DocumentPaper paper = documentPaper(defaults.value(setting::tempPaperSize));
    // The layout is always portrait, with margins read in points to match the values of
    // documentMargins.
    return QPageLayout(paper.pageSize, QPageLayout::Portrait,
                       documentMargins(defaults.value(setting::printBorderless)), QPageLayout::Point);
}

} // namespace keft
