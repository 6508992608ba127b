#include "app/look/flatviews.h"
#include "app/look/gradientbox.h"
#include "app/look/noisetile.h"
#include "app/services/sheetframe.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace keft;

namespace {

// The view painted over an opaque background.
QImage paint(QWidget &view, QColor background = Qt::black)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(background);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A box drawn into a backing store of the given scale.
QImage paint(GradientBox &box, qreal scale, QColor background = Qt::black)
{
    QImage image(box.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    box.paint(painter, scale);
    return image;
}

int grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

// The expected 8-bit channel of `top` at `alpha` over `below`.
int over(double top, double alpha, int below)
{
    return qRound(top * 255 * alpha + below * (1 - alpha));
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    return p;
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void sheetBoxShowsItsFillWithWhiteInsetsAndNoBorder()
    {
        GradientBox box(BoxKind::Sheet);
        box.resize(20, 10);
        const QImage image = paint(box);
        const int fill = over(0.979, 0.7, 0);
        QVERIFY(qAbs(grey(image, 5, 5) - fill) <= 1);
        QVERIFY(qAbs(grey(image, 5, 0) - over(1.0, 0.6, fill)) <= 1);
        QVERIFY(qAbs(grey(image, 5, 9) - over(1.0, 0.6, fill)) <= 1);
        QVERIFY(qAbs(grey(image, 5, 1) - fill) <= 1);
    }

    void tableCellBoxHasBordersOutsideItsInsets()
    {
        GradientBox box(BoxKind::TableCell);
        box.resize(20, 12);
        const QImage image = paint(box, 1.0, Qt::white);
        // Border lines (dark, alpha 0.2) on the outermost rows, the white insets just inside them.
        for (int row : {0, 11})
            QVERIFY2(grey(image, 5, row) < grey(image, 5, 5), qPrintable(QString::number(row)));
        for (int row : {1, 10})
            QVERIFY(grey(image, 5, row) > grey(image, 5, 5) && grey(image, 5, row) > grey(image, 5, 0));
    }

    void gradientRunsFromTheMinimumYEdge_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("startAtTop");
        QTest::newRow("unflipped: start at the bottom") << int(BoxKind::TableCell) << false;
        QTest::newRow("flipped: start at the top") << int(BoxKind::Black) << true;
    }

    void gradientRunsFromTheMinimumYEdge()
    {
        QFETCH(int, kind);
        QFETCH(bool, startAtTop);
        GradientBox box{BoxKind(kind)};
        BoxStyle style;
        style.hasGradient = true;
        style.fillStartingColor = Qt::red;
        style.fillEndingColor = Qt::blue;
        box.setBoxStyle(style);
        box.resize(8, 40);
        const QImage image = paint(box);
        const QColor top = image.pixelColor(4, 2), bottom = image.pixelColor(4, 37);
        const QColor &start = startAtTop ? top : bottom;
        const QColor &end = startAtTop ? bottom : top;
        QVERIFY(start.red() > 200 && start.blue() < 50);
        QVERIFY(end.blue() > 200 && end.red() < 50);
    }

    void blackBoxInsetsAreInvisible()
    {
        GradientBox box(BoxKind::Black);
        box.resize(10, 6);
        const QImage image = paint(box, 1.0, Qt::white);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(grey(image, 3, row), 0);
    }

    void greenBoxOnAHighResolutionScreenDrawsItsFixedLines()
    {
        GradientBox box(BoxKind::Green);
        box.resize(10, 10);
        const QImage image = paint(box, 2.0);
        // Device rows of a 20-pixel-high image: dark grey on top, white below it, faint dark grey at the bottom.
        QVERIFY(qAbs(grey(image, 6, 0) - 85) <= 6);
        QVERIFY(grey(image, 6, 1) >= 245);
        QVERIFY(qAbs(grey(image, 6, 19) - over(1.0 / 3, 0.9, grey(image, 6, 18))) <= 8);
        // Between the lines, the gradient of pale greens.
        const QColor middle = image.pixelColor(6, 10);
        QVERIFY(middle.green() > middle.red() && middle.green() > 190);
    }

    void greenBoxAtScaleOneSwapsItsInsetSides()
    {
        GradientBox box(BoxKind::Green);
        box.resize(10, 10);
        const QImage image = paint(box);
        // Borders on both outer rows. The insets change sides: the stronger one (0.6) lies next to the border on
        // the flipped side, the top row of an unflipped view, the 0.2 one next to the bottom row.
        QVERIFY(grey(image, 5, 1) > grey(image, 5, 8));
        QVERIFY(grey(image, 5, 0) < grey(image, 5, 1));
        QVERIFY(grey(image, 5, 9) < grey(image, 5, 8));
    }

    void stripesStartAtZeroEveryFourPixels()
    {
        ZKPineStripeView view;
        view.resize(10, 4);
        const QImage image = paint(view);
        for (int x = 0; x < 10; ++x)
            QCOMPARE(grey(image, x, 2) > 0, x % 4 < 2);
    }

    void darkThemeUsesTheWindowColourBehindLightBoxes()
    {
        GradientBox box(BoxKind::Sheet);
        box.setPalette(darkPalette());
        box.resize(20, 10);
        const QImage image = paint(box);
        QVERIFY(grey(image, 5, 5) < 60);
        // The white inset lines stay faint instead of drawing a bright edge.
        QVERIFY(grey(image, 5, 0) > grey(image, 5, 5));
        QVERIFY(grey(image, 5, 0) - grey(image, 5, 5) < 20);

        SidebarBox sidebar;
        sidebar.setPalette(darkPalette());
        sidebar.resize(10, 10);
        QVERIFY(grey(paint(sidebar), 5, 5) < 60);
    }

    void labelShadesFollowTheTheme()
    {
        LabelShadeView light(LabelShade::Tertiary), dark(LabelShade::Tertiary);
        dark.setPalette(darkPalette());
        light.resize(4, 4);
        dark.resize(4, 4);
        // Copy compositing: the shade replaces the background, alpha included.
        const QImage onWhite = paint(light, Qt::white);
        QCOMPARE(qAlpha(onWhite.pixel(1, 1)), qRound(0.26 * 255));
        QVERIFY(qGray(paint(dark).pixel(1, 1)) > qGray(onWhite.pixel(1, 1)));
    }

    // The kept picture of a box is what the view draws, for each scale and theme it was asked for.
    void keptBoxIsTheBoxTheViewDraws_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("dark");
        QTest::newRow("table cell") << int(BoxKind::TableCell) << 1.0 << false;
        QTest::newRow("table cell, scale 2") << int(BoxKind::TableCell) << 2.0 << false;
        QTest::newRow("table cell, dark") << int(BoxKind::TableCell) << 1.0 << true;
        QTest::newRow("sheet, dark") << int(BoxKind::Sheet) << 1.0 << true;
        QTest::newRow("welcome with noise") << int(BoxKind::Welcome) << 1.0 << false;
        QTest::newRow("green, scale 2") << int(BoxKind::Green) << 2.0 << false;
    }

    void keptBoxIsTheBoxTheViewDraws()
    {
        QFETCH(int, kind);
        QFETCH(qreal, scale);
        QFETCH(bool, dark);
        const QPalette palette = dark ? darkPalette() : QApplication::palette();
        // Asked for in the other theme first: a picture kept for one theme is never shown in the other.
        boxPixmap(BoxKind(kind), QSize(14, 9), scale, dark ? QApplication::palette() : darkPalette());
        GradientBox box{BoxKind(kind)};
        box.setPalette(palette);
        box.resize(14, 9);
        const QImage drawn = paint(box, scale);
        const QPixmap kept = boxPixmap(BoxKind(kind), QSize(14, 9), scale, palette);
        QCOMPARE(kept.deviceIndependentSize(), QSizeF(14, 9));
        QImage shown(drawn.size(), QImage::Format_ARGB32);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::black);
        QPainter(&shown).drawPixmap(0, 0, kept);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(qAbs(qGray(drawn.pixel(x, y)) - qGray(shown.pixel(x, y))) <= 2,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // A box put behind a framed view covers its contents, inside the frame and the margin, at every size; the
    // view's own children stay on top and clicks go through the box.
    void boxBehindStaysUnderItsHostsContents()
    {
        QFrame host;
        host.setFrameShape(QFrame::Box);
        host.setLineWidth(2);
        auto *label = new QLabel(QStringLiteral("Contents"), &host);
        label->move(10, 10);
        GradientBox *box = placeBoxBehind(host, BoxKind::Sheet, 1);
        host.resize(120, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(box->geometry(), QRect(3, 3, 114, 54));
        host.resize(200, 90);
        QCOMPARE(box->geometry(), QRect(3, 3, 194, 84));
        QVERIFY(box->isVisible());
        QCOMPARE(host.childAt(label->geometry().center()), label);
        QCOMPARE(host.childAt(QPoint(150, 70)), nullptr);
    }

    // A window's sheets wear the sheet box when they open, once, inside the frame line; its other dialogs do not.
    void sheetsOfAWindowWearTheSheetBox_data()
    {
        QTest::addColumn<bool>("asSheet");
        QTest::addColumn<bool>("dressedBefore");
        QTest::newRow("opened as a sheet") << true << false;
        QTest::newRow("dressed before it opens") << true << true;
        QTest::newRow("a free dialog") << false << false;
    }

    void sheetsOfAWindowWearTheSheetBox()
    {
        QFETCH(bool, asSheet);
        QFETCH(bool, dressedBefore);
        QWidget window;
        window.resize(400, 300);
        dressSheetsOf(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *sheet = new QDialog(&window);
        new QLabel(QStringLiteral("A question"), sheet);
        sheet->resize(200, 100);
        if (dressedBefore)
            dressAsSheet(*sheet, &window);
        asSheet ? sheet->open() : sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QList<GradientBox *> boxes = sheet->findChildren<GradientBox *>();
        QCOMPARE(boxes.size(), asSheet ? 1 : 0);
        if (!asSheet)
            return;
        QCOMPARE(boxes.front()->kind(), BoxKind::Sheet);
        QVERIFY(boxes.front()->isVisible());
        const QImage image = sheet->grab().toImage();
        // The frame line, then the box's white inset line just inside it, then the box's fill.
        QVERIFY(grey(image, 100, 0) < grey(image, 100, 50));
        QVERIFY(grey(image, 100, 1) > grey(image, 100, 50));
        QVERIFY(grey(image, 100, 98) > grey(image, 100, 50));
    }

    void noiseTileIsMadeOnceAndIsNotFlat()
    {
        const QImage &tile = noiseTile();
        QCOMPARE(&noiseTile(), &tile);
        QVERIFY(tile.pixel(0, 0) != tile.pixel(1, 0) || tile.pixel(1, 0) != tile.pixel(2, 0));
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
