#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace keft {

class UserDefaults;

// The paper a document is printed on, chosen by the integer setting `tempPaperSize`.
struct DocumentPaper
{
    QString name; // the standard media name ("iso-a4", "na-letter", ...)
    QPageSize pageSize;
};

// 1 legal, 2 A4, 3 JIS B4, 4 JIS B5; anything else, a missing setting included, US letter.
DocumentPaper documentPaper(qint64 tempPaperSize);

// 40 points around and 60 at the bottom, where the page footer goes when the file is printed; none borderless.
QMarginsF documentMargins(bool borderless);

// Paper and margins of every document PDF, from `tempPaperSize` and `printBorderless`.
QPageLayout documentPageLayout(const UserDefaults &defaults);

} // namespace keft
