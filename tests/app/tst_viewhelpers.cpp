/*
 * Checks the `keft::frame` helpers and `keft::tintedImageWithColor`. Frame reads use child widgets
 * inside a common parent. Frame edits and tints are table-driven: each `_data` slot fills rows
 * that Qt Test passes one at a time to the slot of the same name. Tint rows compare one pixel
 * within a small tolerance and also check that the source image is left unchanged.
 */
#include "widgets/tintedimage.h"
#include "app/helpers/viewframe.h"

#include <QTest>
#include <QWidget>

namespace frame = keft::frame;

class TestViewHelpers : public QObject {
    Q_OBJECT

private slots:
    void framesAreReadInParentCoordinates()
    {
        // The children need a parent so that their geometry is measured against it.
        QWidget parent;
        QWidget a(&parent), b(&parent), c(&parent);
        a.setGeometry(10, 20, 40, 60);
        // `b` starts left of the parent's origin, so it sets the minimum left edge checked below.
        b.setGeometry(-5, 0, 10, 10);
        c.setGeometry(70, 0, 30, 10);
        QCOMPARE(frame::left(a), 10.0);
        // The right edge is x plus width: 10 + 40 = 50.
        QCOMPARE(frame::right(a), 50.0);
        QCOMPARE(frame::width(a), 40.0);
        // The expected centre is half the size, (40/2, 60/2) = (20, 30), with no offset by the
        // origin (10, 20).
        QCOMPARE(frame::center(a), QPointF(20, 30));
        QCOMPARE(frame::minLeft({&a, &b, &c}), -5.0);
        // The largest right edge comes from `c`: 70 + 30 = 100. `a` only reaches 50 and `b`
        // reaches 5.
        QCOMPARE(frame::maxRight({&a, &b, &c}), 100.0);
        // An empty list gives 0 rather than an extreme sentinel value.
        QCOMPARE(frame::minLeft({}), 0.0);
    }

    void frameEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<double>("value");
        QTest::addColumn<QRect>("expected");

        // Every row starts from x 5, y 7, width 30, height 12.
        QTest::newRow("setRight keeps the width") << "setRight" << 100.0 << QRect(70, 7, 30, 12);
        QTest::newRow("setLeft keeps the size") << "setLeft" << -8.0 << QRect(-8, 7, 30, 12);
        // 15.6 goes to the nearest whole pixel, 16, and the width stays 30.
        QTest::newRow("setLeft rounds") << "setLeft" << 15.6 << QRect(16, 7, 30, 12);
        QTest::newRow("setWidth keeps the origin") << "setWidth" << 80.0 << QRect(5, 7, 80, 12);
    }

    void frameEdits()
    {
        QFETCH(QString, edit);
        QFETCH(double, value);
        QFETCH(QRect, expected);
        QWidget parent;
        QWidget view(&parent);
        view.setGeometry(5, 7, 30, 12);
        // Maps each row's edit name to the free function it runs. `value()` gives a null pointer
        // for a name not in the table, so every row must use one of these three keys.
        const QHash<QString, void (*)(QWidget &, double)> edits{
            {QStringLiteral("setLeft"), frame::setLeft},
            {QStringLiteral("setRight"), frame::setRight},
            {QStringLiteral("setWidth"), frame::setWidth},
        };
        // Each edit works in place on the widget's geometry, which is then compared as a whole.
        edits.value(edit)(view, value);
        QCOMPARE(view.geometry(), expected);
    }

    void tint_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("expected");

        const QColor blue(0, 0, 255);
        QTest::newRow("opaque tint, opaque pixel") << QColor(255, 0, 0) << blue << blue;
        QTest::newRow("alpha of the pixel kept") << QColor(255, 0, 0, 128) << blue << QColor(0, 0, 255, 128);
        // A fully transparent pixel stays alpha 0, and its colour is not compared because the
        // channel check needs alpha above 0.
        QTest::newRow("transparent stays transparent") << QColor(255, 0, 0, 0) << blue << QColor(0, 0, 0, 0);
        // A tint of alpha 128 over opaque red leaves 255 × (1 − 128/255) ≈ 127 of red and adds 128
        // of blue, with the result still opaque.
        QTest::newRow("half tint laid over") << QColor(255, 0, 0) << QColor(0, 0, 255, 128) << QColor(127, 0, 128);
        QTest::newRow("white on the hover button") << QColor(40, 40, 40, 200) << QColor(Qt::white)
                                                   << QColor(255, 255, 255, 200);
    }

    void tint()
    {
        QFETCH(QColor, pixel);
        QFETCH(QColor, tint);
        QFETCH(QColor, expected);
        QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
        image.setPixelColor(0, 0, pixel);
        // The second pixel is transparent from the start and must stay at alpha 0 after tinting.
        image.setPixelColor(1, 0, Qt::transparent);
        // This deep copy lets the test prove that tinting returns a new image rather than changing
        // its input.
        const QImage before = image.copy();

        const QImage tinted = keft::tintedImageWithColor(image, tint);

        QCOMPARE(image, before);
        QCOMPARE(tinted.size(), image.size());
        const QColor got = tinted.pixelColor(0, 0);
        // Alpha must match exactly. Only the colour channels get the rounding tolerance below.
        QCOMPARE(got.alpha(), expected.alpha());
        if (expected.alpha() > 0) {
            // Premultiplied storage rounds each channel; one or two steps either way are not a fault.
            QVERIFY2(qAbs(got.red() - expected.red()) <= 2 && qAbs(got.green() - expected.green()) <= 2
                         && qAbs(got.blue() - expected.blue()) <= 2,
                     qPrintable(got.name(QColor::HexArgb)));
        }
        QCOMPARE(tinted.pixelColor(1, 0).alpha(), 0);
    }

    void tintOfNothingIsNothing()
    {
        // A null image in gives a null image out, whatever the tint.
        QVERIFY(keft::tintedImageWithColor(QImage(), Qt::white).isNull());
    }
};

QTEST_MAIN(TestViewHelpers)
#include "tst_viewhelpers.moc"
