#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace keft {

class UserDefaults;

// The one-line footer of a printed document page: the page number and count in the user's words, optionally
// after the print job's title, centred at the bottom of the paper, in the 60-point margin documents leave for it.
struct PageFooter
{
    bool printNumbers = false; // tempPrintNumbers: the footer is drawn at all
    bool printDetails = false; // tempPrintDetails: the job title goes in front
    bool borderless = false;   // printBorderless: no margin, so never a footer
    QString fontName;          // tempBorderFont
    QString pageOf;            // locPageOf
    QString jobTitle;          // currentPrintJobTitle

    static PageFooter fromSettings(const UserDefaults &settings);

    bool isDrawn() const { return printNumbers && !borderless; }
    QString text(qint64 page, qint64 count) const;
    // The named font at 7 points, or Times when it is unset or not installed.
    QFont font() const;
};

// Draws the footer of page `page` of `count` on a painter whose unit is the point and whose origin is the
// paper's top-left corner: centred on the paper's width, the bottom of its line (th + 13) / 2 above the paper's
// bottom edge, th being the line's height. Draws nothing when the footer is off.
void drawPageFooter(QPainter &painter, const QSizeF &paperSize, const PageFooter &footer, qint64 page, qint64 count);

} // namespace keft
