/*
 * Builds stamp pixmaps from resource PNGs. stampPixmap checks the name, loads the 1x or 2x
 * artwork, and for a large stamp has writeWord paint the localized word into it, using the stamp's
 * ink and angle from kStyles. Results go into QPixmapCache under a key made of the name, the
 * artwork scale and, for large stamps, the word.
 */
#include "app/views/stampimage.h"

#include "app/views/stampstyle.h"
#include "records/helpers/localizedstring.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>

namespace keft {

namespace {

QPixmap artwork(const QString &name, qreal devicePixelRatio)
{
    // Any ratio above 1 takes the @2x file with ratio 2; for example, 1.5 loads the 2x artwork. A
    // missing resource gives a null pixmap.
    const bool twice = devicePixelRatio > 1.0;
    QPixmap pixmap(QStringLiteral(":/images/%1%2.png").arg(name, twice ? QStringLiteral("@2x") : QString()));
    pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
    return pixmap;
}

void writeWord(QPixmap &frame, int stamp)
{
    using namespace stamp;
    const QString word = QLocale().toUpper(stampWord(stamp));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Rotates about the image's centre. Because the pixmap carries its device pixel ratio, the
    // same point coordinates fit both the 1x and the 2x artwork.
    painter.translate(kLargeWidth / 2, kLargeHeight / 2);
    painter.rotate(kStyles[size_t(stamp)].angle);
    painter.translate(-kLargeWidth / 2, -kLargeHeight / 2);

    // As large as the area allows, smaller for the longer words.
    QFont font;
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    // Starts at 0.62 of the word area's height; 36 × 0.62 gives 22 pixels.
    font.setPixelSize(int(kLargeWordArea.height() * 0.62));
    const double width = QFontMetricsF(font).horizontalAdvance(word);
    if (width > kLargeWordArea.width())
        font.setPixelSize(qMax(6, int(font.pixelSize() * kLargeWordArea.width() / width)));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kStyles[size_t(stamp)].ink));
    painter.drawText(kLargeWordArea, Qt::AlignCenter, word);
}

} // namespace

QString stampWord(int stamp)
{
    switch (stamp) {
    case 0:
        return localizedString("Created");
    case 1:
        return localizedString("Sent");
    case 2:
        return localizedString("Overdue");
    case 3:
        return localizedString("Paid");
    case 4:
        return localizedString("Partly paid");
    case 5:
        return localizedString("Quote");
    }
    // Any index outside 0 to 5 gives an empty string.
    return {};
}

QPixmap stampPixmap(const QString &name, qreal devicePixelRatio)
{
    // Built once. The optional "M" marks a small stamp, and the digit is the stamp's index.
    static const QRegularExpression pattern(QStringLiteral("^Stamp(M?)([0-5])$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    const bool large = match.captured(1).isEmpty();
    const int stamp = match.captured(2).toInt();
    // The word is part of the key: the language may change between runs of a test.
    const QString key = QStringLiteral("keft-stamp-%1-%2-%3").arg(name).arg(devicePixelRatio > 1.0).arg(large ? stampWord(stamp) : QString());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = artwork(name, devicePixelRatio);
    // Only a large stamp whose artwork loaded gets its word; a null pixmap is cached as it is.
    if (large && !pixmap.isNull())
        writeWord(pixmap, stamp);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace keft
