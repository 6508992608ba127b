// Paints Keft's own images (stamps, toolbar and filter images, the preferences' pane images) at 1x and 2x into
// resources/images and writes resources/images.qrc. The large stamps are frames only: their word comes from the
// string table at run time.
//
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC -Isrc tools/makeimages.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/makeimages
//   QT_QPA_PLATFORM=offscreen /tmp/makeimages resources
#include "app/views/stampstyle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>

namespace {

using Painting = std::function<void(QPainter &)>;

struct Image
{
    QString name;
    QSizeF size; // points
    Painting paint;
};

const QColor kTemplateInk(0, 0, 0);         // "Template" images are shapes the toolbar may tint
const QColor kSelectedInk(0x1d, 0x6f, 0xe0); // the tab images' selected state

QColor ink(int stamp)
{
    return QColor::fromRgb(keft::stamp::kStyles[size_t(stamp)].ink);
}

QPen roundPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Large stamp: a double rounded frame, rotated, with the worn specks of a rubber stamp.
void paintLargeStamp(QPainter &p, int stamp)
{
    using namespace keft::stamp;
    const QColor color = ink(stamp);
    p.translate(kLargeWidth / 2, kLargeHeight / 2);
    p.rotate(kStyles[size_t(stamp)].angle);
    p.translate(-kLargeWidth / 2, -kLargeHeight / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 3.5));
    p.drawRoundedRect(kLargeFrame, kLargeCornerRadius, kLargeCornerRadius);
    p.setPen(QPen(color, 1.2));
    p.drawRoundedRect(kLargeFrame.adjusted(5, 5, -5, -5), kLargeCornerRadius - 4, kLargeCornerRadius - 4);

    // Specks where the ink did not take; the same for every run.
    QRandomGenerator random(quint32(1000 + stamp));
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double x = kLargeFrame.left() + random.bounded(kLargeFrame.width());
        const double y = kLargeFrame.top() + random.bounded(kLargeFrame.height());
        const double r = 0.4 + random.bounded(0.9);
        p.setBrush(QColor(0, 0, 0, 90 + random.bounded(150)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// Small stamp: a disc in the stamp's colour with a white sign, drawn on whole and half pixels to stay crisp.
void paintSmallStamp(QPainter &p, int stamp)
{
    const QColor color = ink(stamp);
    const double s = keft::stamp::kSmallSize;
    p.setPen(QPen(color.darker(125), 1));
    p.setBrush(color);
    p.drawEllipse(QRectF(2.5, 2.5, s - 5, s - 5));
    const QPen sign = roundPen(Qt::white, 2.5);
    p.setPen(sign);
    p.setBrush(Qt::NoBrush);
    switch (stamp) {
    case 0: { // created: a sheet with a folded corner
        QPainterPath sheet;
        sheet.moveTo(11, 8.5);
        sheet.lineTo(18, 8.5);
        sheet.lineTo(21.5, 12);
        sheet.lineTo(21.5, 23.5);
        sheet.lineTo(11, 23.5);
        sheet.closeSubpath();
        p.setPen(roundPen(Qt::white, 2));
        p.drawPath(sheet);
        p.drawLine(QPointF(14, 16), QPointF(18.5, 16));
        p.drawLine(QPointF(14, 19.5), QPointF(18.5, 19.5));
        break;
    }
    case 1: { // sent: a paper plane
        QPainterPath plane;
        plane.moveTo(8, 15.5);
        plane.lineTo(24, 9);
        plane.lineTo(19.5, 24);
        plane.lineTo(15.5, 18);
        plane.closeSubpath();
        p.setPen(roundPen(Qt::white, 2));
        p.drawPath(plane);
        p.drawLine(QPointF(15.5, 18), QPointF(24, 9));
        break;
    }
    case 2: // overdue: an exclamation mark
        p.setPen(roundPen(Qt::white, 3.5));
        p.drawLine(QPointF(16, 9), QPointF(16, 18));
        p.drawPoint(QPointF(16, 23.5));
        break;
    case 3: { // paid: a tick
        QPainterPath tick;
        tick.moveTo(9.5, 16.5);
        tick.lineTo(14, 21);
        tick.lineTo(22.5, 11);
        p.setPen(roundPen(Qt::white, 3.2));
        p.drawPath(tick);
        break;
    }
    case 4: // partly paid: a half-filled circle
        p.setPen(roundPen(Qt::white, 2));
        p.drawEllipse(QRectF(9.5, 9.5, 13, 13));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawPie(QRectF(9.5, 9.5, 13, 13), 90 * 16, 180 * 16);
        break;
    case 5: { // quote: a speech bubble
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(8.5, 9.5, 15, 10.5), 3, 3);
        QPainterPath tail;
        tail.moveTo(12, 19.5);
        tail.lineTo(11, 24);
        tail.lineTo(16.5, 19.5);
        p.setPen(roundPen(Qt::white, 2));
        p.drawPath(bubble.united(tail));
        break;
    }
    }
}

// Torch (the filter button): off as a template shape, on with a warm glow.
void paintTorch(QPainter &p, bool glowing)
{
    const QColor body = glowing ? QColor(0x33, 0x33, 0x33) : kTemplateInk;
    if (glowing) {
        QRadialGradient glow(QPointF(5, 5), 9);
        glow.setColorAt(0, QColor(255, 220, 60, 255));
        glow.setColorAt(0.6, QColor(255, 190, 30, 150));
        glow.setColorAt(1, QColor(255, 170, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(5, 5), 9, 9);
    }
    p.save();
    p.translate(14, 14);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath head; // the reflector widens towards the light
    head.moveTo(-5.5, -9);
    head.lineTo(5.5, -9);
    head.lineTo(3, -4);
    head.lineTo(-3, -4);
    head.closeSubpath();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-3, -4.5, 6, 14.5), 1.2, 1.2);
    p.drawPath(head.united(handle));
    p.setBrush(glowing ? QColor(255, 214, 64) : QColor(0, 0, 0, 0));
    p.setCompositionMode(glowing ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(-1, 0, 2, 3)); // the switch
    p.restore();
}

void paintAddress(QPainter &p, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(8, 3, 8, 8));
    QPainterPath shoulders;
    shoulders.moveTo(3.5, 21);
    shoulders.cubicTo(3.5, 14, 8, 12.5, 12, 12.5);
    shoulders.cubicTo(16, 12.5, 20.5, 14, 20.5, 21);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void paintArticles(QPainter &p, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int row = 0; row < 4; ++row) {
        const double y = 4 + row * 4.5;
        p.drawEllipse(QRectF(3, y, 3, 3));
        p.drawRoundedRect(QRectF(8, y + 0.25, 13, 2.5), 1.2, 1.2);
    }
}

void paintInfo(QPainter &p, const QColor &color)
{
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(10.75, 6.5, 2.5, 2.5));
    p.drawRoundedRect(QRectF(10.75, 10.5, 2.5, 7.5), 1, 1);
}

// Waste bin with the kind of the deleted document as a badge: a sheet for an invoice, a bubble for a quote.
void paintDelete(QPainter &p, bool quote)
{
    p.setPen(roundPen(kTemplateInk, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2.5, 6), QPointF(15.5, 6));
    p.drawLine(QPointF(7, 6), QPointF(7.5, 3.5));
    p.drawLine(QPointF(7.5, 3.5), QPointF(10.5, 3.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(11, 6));
    QPainterPath bin;
    bin.moveTo(4, 6);
    bin.lineTo(5, 20.5);
    bin.lineTo(13, 20.5);
    bin.lineTo(14, 6);
    p.drawPath(bin);
    p.drawLine(QPointF(7.5, 9), QPointF(7.8, 17.5));
    p.drawLine(QPointF(10.5, 9), QPointF(10.2, 17.5));

    p.setPen(roundPen(kTemplateInk, 1.5));
    if (quote) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(14.5, 11.5, 8, 6.5), 2, 2);
        QPainterPath tail;
        tail.moveTo(16.5, 17.5);
        tail.lineTo(16, 21);
        tail.lineTo(19.5, 17.5);
        p.drawPath(bubble.united(tail));
    } else {
        QPainterPath sheet;
        sheet.moveTo(15, 11);
        sheet.lineTo(19.5, 11);
        sheet.lineTo(22, 13.5);
        sheet.lineTo(22, 21.5);
        sheet.lineTo(15, 21.5);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(QPointF(17, 16), QPointF(20, 16));
        p.drawLine(QPointF(17, 18.5), QPointF(20, 18.5));
    }
}

// The accounting applications of the send-to sheet, as application icons of our own: a rounded tile with the
// application's sign. Ledvar keeps books (an open ledger with a tick), Brimsell sells (a rising bar chart).
void paintAppTile(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient tile(0, 4, 0, 60);
    tile.setColorAt(0, top);
    tile.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 12, 12);
}

void paintLedvarIcon(QPainter &p)
{
    paintAppTile(p, QColor(0x3c, 0xb3, 0x71), QColor(0x1e, 0x7a, 0x4a));
    // Two facing pages of a ledger, ruled, with a tick on the right page.
    p.setPen(QPen(QColor(0x14, 0x55, 0x33), 1.2));
    p.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(32, 18);
    left.cubicTo(26, 15, 18, 15, 13, 17);
    left.lineTo(13, 47);
    left.cubicTo(18, 45, 26, 45, 32, 48);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(32, 18);
    right.cubicTo(38, 15, 46, 15, 51, 17);
    right.lineTo(51, 47);
    right.cubicTo(46, 45, 38, 45, 32, 48);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x9a, 0xc9, 0xae), 1));
    for (int row = 0; row < 5; ++row) {
        const double y = 23 + row * 4.5;
        p.drawLine(QPointF(16, y), QPointF(29, y));
    }
    p.setPen(roundPen(QColor(0x1e, 0x7a, 0x4a), 3));
    p.drawPolyline(QPolygonF{QPointF(37, 32), QPointF(41, 37), QPointF(48, 25)});
}

void paintBrimsellIcon(QPainter &p)
{
    paintAppTile(p, QColor(0x4a, 0x8b, 0xe8), QColor(0x1f, 0x4f, 0xa8));
    // Three rising bars on a base line and an arrow climbing over them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double bars[][2] = {{15, 12}, {27, 20}, {39, 28}};
    for (const auto &[x, height] : bars)
        p.drawRoundedRect(QRectF(x, 47 - height, 9, height), 1.5, 1.5);
    p.setPen(roundPen(Qt::white, 2));
    p.drawLine(QPointF(12, 49), QPointF(52, 49));
    p.setPen(roundPen(QColor(0xff, 0xc8, 0x3c), 3));
    p.drawPolyline(QPolygonF{QPointF(14, 30), QPointF(26, 22), QPointF(34, 25), QPointF(48, 12)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x3c));
    p.drawPolygon(QPolygonF{QPointF(51, 9), QPointF(50, 18), QPointF(42, 12)});
// The preferences toolbar: one template shape per pane, tinted by the window to its text colour.
QPen squarePen(double width)
{
    return QPen(kTemplateInk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void paintCompany(QPainter &p)
{
    p.setPen(squarePen(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 4, 14, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(kTemplateInk);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            p.drawRect(QRectF(8 + column * 3, 7 + row * 3, 2, 2));
    p.drawRect(QRectF(10, 16, 4, 5));
}

void paintRegion(QPainter &p)
{
    const QRectF globe(4, 4, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kTemplateInk, 2));
    p.drawEllipse(globe);
    QPainterPath inside;
    inside.addEllipse(globe);
    p.setClipPath(inside);
    p.setPen(roundPen(kTemplateInk, 1.5));
    p.drawEllipse(QRectF(8.5, 4, 7, 16));
    p.drawLine(QPointF(4, 12), QPointF(20, 12));
    p.drawLine(QPointF(5, 8), QPointF(19, 8));
    p.drawLine(QPointF(5, 16), QPointF(19, 16));
    p.setClipping(false);
}

void paintInvoice(QPainter &p)
{
    QPainterPath receipt; // a till receipt torn off at the bottom
    receipt.moveTo(5, 3);
    receipt.lineTo(19, 3);
    receipt.lineTo(19, 21);
    for (int tooth = 0; tooth < 4; ++tooth) {
        const double x = 19 - tooth * 3.5;
        receipt.lineTo(x - 1.75, 19.25);
        receipt.lineTo(x - 3.5, 21);
    }
    receipt.closeSubpath();
    p.setPen(roundPen(kTemplateInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(receipt);
    p.setPen(squarePen(1));
    for (double y : {6.5, 9.5, 12.5})
        p.drawLine(QPointF(8.5, y), QPointF(15.5, y));
    p.setPen(squarePen(2));
    p.drawLine(QPointF(12, 16), QPointF(15, 16));
}

void paintTaxes(QPainter &p)
{
    p.setPen(roundPen(kTemplateInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawLine(QPointF(15.5, 8), QPointF(8.5, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kTemplateInk);
    p.drawEllipse(QPointF(9, 9), 2, 2);
    p.drawEllipse(QPointF(15, 15), 2, 2);
}

QPainterPath person(const QPointF &head, double radius, const QRectF &shoulders)
{
    QPainterPath path;
    path.addEllipse(head, radius, radius);
    QPainterPath body;
    body.moveTo(shoulders.left(), shoulders.bottom());
    body.cubicTo(shoulders.left(), shoulders.top(), shoulders.center().x() - shoulders.width() / 4, shoulders.top(),
                 shoulders.center().x(), shoulders.top());
    body.cubicTo(shoulders.center().x() + shoulders.width() / 4, shoulders.top(), shoulders.right(), shoulders.top(),
                 shoulders.right(), shoulders.bottom());
    body.closeSubpath();
    return path.united(body);
}

void paintClients(QPainter &p)
{
    const QPainterPath back = person(QPointF(15.5, 7), 3, QRectF(10.5, 11.5, 11, 7));
    const QPainterPath front = person(QPointF(9.5, 9.5), 3.5, QRectF(3, 14.5, 13, 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kTemplateInk);
    p.drawPath(back);
    // A gap around the front person keeps the two apart.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 3));
    p.drawPath(front);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    p.drawPath(front);
}

void paintTemplate(QPainter &p)
{
    p.setPen(squarePen(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 3, 14, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(kTemplateInk);
    p.drawRect(QRectF(8, 6, 5, 3));
    p.setPen(squarePen(1));
    for (double y : {11.5, 13.5})
        p.drawLine(QPointF(8.5, y), QPointF(15.5, y));
    p.drawLine(QPointF(6, 16.5), QPointF(18, 16.5)); // the page footer under its rule
    p.drawLine(QPointF(9.5, 18.5), QPointF(14.5, 18.5));
}

void paintDesign(QPainter &p)
{
    QPainterPath palette;
    palette.addEllipse(QRectF(3, 4, 18, 16));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(15, 15.5), 2.2, 2.2);
    QPainterPath notch;
    notch.addRect(QRectF(15, 15.5, 7, 6));
    palette = palette.subtracted(thumb).subtracted(notch.subtracted(thumb));
    p.setPen(Qt::NoPen);
    p.setBrush(kTemplateInk);
    p.drawPath(palette);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QPointF &spot : {QPointF(7.5, 9), QPointF(12, 7.5), QPointF(16.5, 9.5), QPointF(7.5, 14)})
        p.drawEllipse(spot, 1.7, 1.7);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintData(QPainter &p)
{
    p.setPen(roundPen(kTemplateInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 3, 14, 5));
    p.drawLine(QPointF(5, 5.5), QPointF(5, 18.5));
    p.drawLine(QPointF(19, 5.5), QPointF(19, 18.5));
    for (double y : {8.5, 12.5, 16.0})
        p.drawArc(QRectF(5, y, 14, 5), 180 * 16, 180 * 16);
}

QList<Image> images()
{
    using namespace keft::stamp;
    QList<Image> list;
    for (int i = 0; i < 6; ++i) {
        list.append({QStringLiteral("Stamp%1").arg(i), {kLargeWidth, kLargeHeight},
                     [i](QPainter &p) { paintLargeStamp(p, i); }});
        list.append({QStringLiteral("StampM%1").arg(i), QSizeF(kSmallSize, kSmallSize),
                     [i](QPainter &p) { paintSmallStamp(p, i); }});
    }
    const QSizeF toolbar(24, 24);
    list.append({QStringLiteral("torchTemplate"), toolbar, [](QPainter &p) { paintTorch(p, false); }});
    list.append({QStringLiteral("torchGlow"), toolbar, [](QPainter &p) { paintTorch(p, true); }});
    const std::array<std::pair<const char *, void (*)(QPainter &, const QColor &)>, 3> tabs{{
        {"Address", paintAddress}, {"Articles", paintArticles}, {"Info", paintInfo}}};
    for (const auto &[name, paint] : tabs) {
        list.append({QStringLiteral("toolbar%1Template").arg(QLatin1String(name)), toolbar,
                     [paint](QPainter &p) { paint(p, kTemplateInk); }});
        list.append({QStringLiteral("toolbar%1Selected").arg(QLatin1String(name)), toolbar,
                     [paint](QPainter &p) { paint(p, kSelectedInk); }});
    }
    list.append({QStringLiteral("tb_delete_invoice_Template"), toolbar, [](QPainter &p) { paintDelete(p, false); }});
    list.append({QStringLiteral("tb_delete_quote_Template"), toolbar, [](QPainter &p) { paintDelete(p, true); }});
    const QSizeF applicationIcon(64, 64);
    list.append({QStringLiteral("LedvarIcon"), applicationIcon, paintLedvarIcon});
    list.append({QStringLiteral("BrimsellPROIcon"), applicationIcon, paintBrimsellIcon});
    const std::array<std::pair<const char *, void (*)(QPainter &)>, 8> panes{{
        {"company", paintCompany}, {"region", paintRegion}, {"invoice", paintInvoice}, {"taxes", paintTaxes},
        {"clients", paintClients}, {"template", paintTemplate}, {"design", paintDesign}, {"data", paintData}}};
    for (const auto &[name, paint] : panes)
        list.append({QStringLiteral("prefs_%1_Template").arg(QLatin1String(name)), toolbar, paint});
    return list;
}

bool write(const Image &image, int scale, const QString &folder)
{
    QImage canvas((image.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    image.paint(p);
    p.end();
    const QString path = folder + QLatin1Char('/') + image.name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    return canvas.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeimages RESOURCES_FOLDER\n");
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString folder = resources + QStringLiteral("/images");
    QDir().mkpath(folder);
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n");
    for (const Image &image : images()) {
        for (int scale : {1, 2}) {
            if (!write(image, scale, folder)) {
                std::fprintf(stderr, "makeimages: cannot write %s\n", qPrintable(image.name));
                return 1;
            }
            const QString file = image.name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            qrc += QStringLiteral("    <file alias=\"%1\">images/%1</file>\n").arg(file);
        }
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile out(resources + QStringLiteral("/images.qrc"));
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc.toUtf8()) < 0)
        return 1;
    return 0;
}
