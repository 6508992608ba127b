/*
 * Reads the footer's settings and draws its single line with a QPainter. fromSettings fills a
 * PageFooter; text() builds the line from the page-of label, with the job title in front when
 * details are on; font() picks the face; drawPageFooter places the trimmed line centred near the
 * bottom edge.
 */
#include "render/footer/pagefooter.h"

#include "records/settings/userdefaults.h"
#include "render/footer/pageofformat.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace keft {

namespace {

constexpr int kFooterFontSize = 7;

} // namespace

PageFooter PageFooter::fromSettings(const UserDefaults &settings)
{
    PageFooter footer;
    footer.printNumbers = settings.value(setting::tempPrintNumbers);
    footer.printDetails = settings.value(setting::tempPrintDetails);
    footer.borderless = settings.value(setting::printBorderless);
    footer.fontName = settings.value(setting::tempBorderFont);
    footer.pageOf = settings.value(setting::locPageOf);
    footer.jobTitle = settings.value(setting::currentPrintJobTitle);
    return footer;
}

QString PageFooter::text(qint64 page, qint64 count) const
{
    const QString pageText = formatPageOf(pageOf, page, count);
    if (!printDetails)
        return pageText;
    // With details on, the line reads "<title> - <page text>", even when the title is empty.
    return jobTitle + QStringLiteral(" - ") + pageText;
}

QFont PageFooter::font() const
{
    // The fallback adds a style hint so that a serif substitute is used where Times itself is not
    // installed.
    const bool available = !fontName.isEmpty() && QFontDatabase::hasFamily(fontName);
    QFont font(available ? fontName : QStringLiteral("Times"));
    if (!available)
        font.setStyleHint(QFont::Times);
    // The painter's unit is the point, whatever the device's resolution.
    font.setPixelSize(kFooterFontSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawPageFooter(QPainter &painter, const QSizeF &paperSize, const PageFooter &footer, qint64 page, qint64 count)
{
    if (!footer.isDrawn())
        return;
    // A label may leave spaces at either end ("%ld " with nothing after it); centring them would push the
    // visible text off the middle.
    const QString text = footer.text(page, count).trimmed();
    const QFont font = footer.font();
    const qreal lineHeight = QFontMetricsF(font).height();
    const qreal bottomAboveEdge = (lineHeight + 13) / 2;
    const QRectF line(0, paperSize.height() - bottomAboveEdge - lineHeight, paperSize.width(), lineHeight);
    // save and restore hand the caller's font and pen back unchanged for the rest of the page.
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace keft
