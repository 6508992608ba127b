/*
 * Exercises the button widgets under a translator that appends an asterisk to every string of the
 * "Keft" context. Each test can then see whether a title or tool tip was translated, and how
 * often. The container tests place three buttons at scrambled left edges and check how the
 * container orders and sizes them for each alignment tag, and that it leaves them untouched with
 * tag 0. The hover-button tests render each widget over white and read grey levels at fixed pixels
 * to check bezel shading and icon tinting by style, enablement and hover. The link-button tests
 * route clicks through a recording desktop double and inspect the rendered title colour, cursor
 * and underline.
 */
#include "app/buttons/buttoncontainer.h"
#include "app/buttons/hoverbutton.h"
#include "app/buttons/linkbutton.h"
#include "doubles/recordingdesktop.h"
#include "records/services/desktop.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <QTranslator>

using namespace keft;

namespace {

// Marks every text it translates, so a second translation shows as a second mark.
class MarkingTranslator : public QTranslator
{
public:
    // Claims to hold translations even though no file is loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only the "Keft" context is marked. For any other context the null string leaves the text
        // to other translators or the source. For example, "Tip" becomes "Tip*", and translating
        // that result again would give "Tip**".
        return QLatin1String(context) == QLatin1String("Keft") ? QString::fromUtf8(source) + QLatin1Char('*')
                                                                : QString();
    }
};

// Renders the widget and its children over an opaque fill, so any pixel the widget leaves
// untouched reads as the background colour.
QImage paint(QWidget &view, QColor background = Qt::white)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(background);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void hover(QWidget &button)
{
    // Sends an enter event directly, which marks the button hovered without moving a real cursor.
    // All three points are the same widget-local position.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&button, &enter);
}

// A solid black icon, so any other grey seen at its centre comes from the button's tint rather
// than the image.
QIcon blackSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

// A dark window with light text, used to check that a title stays readable on a dark background.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return p;
}

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

private:
    // Installed once in initTestCase. It lives as long as the test object, so the pointer handed
    // to QCoreApplication stays valid for every test.
    MarkingTranslator m_translator;

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_translator); }

    void containerLaysOutItsButtons_data()
    {
        // The tags 1, 2 and 3 select left, right and centre alignment, matching the branches in
        // the test below.
        QTest::addColumn<int>("alignTag");
        QTest::newRow("left") << 1;
        QTest::newRow("right") << 2;
        QTest::newRow("centre") << 3;
    }

    void containerLaysOutItsButtons()
    {
        QFETCH(int, alignTag);
        ZKButtonContainerView container(alignTag);
        container.resize(400, 60);
        QList<ZKButton *> buttons;
        // The left edges are deliberately out of order. Index 1 is leftmost at 10, then index 0 at
        // 40, then index 2 at 100, whose right edge 100 + 20 = 120 is the rightmost.
        const int lefts[] = {40, 10, 100};
        const char *texts[] = {"Middle", "First one", "Last"};
        for (int i = 0; i < 3; ++i) {
            auto *button = new ZKButton(QString::fromLatin1(texts[i]), &container);
            // Tops are 5, 15 and 25 with height 22. The layout must keep each y and height while
            // it changes x and width.
            button->setGeometry(lefts[i], 5 + 10 * i, 20, 22);
            buttons.append(button);
        }
        container.show();

        for (ZKButton *button : std::as_const(buttons)) {
            // Exactly one asterisk means each title was translated once, not a second time by the
            // container.
            QVERIFY(button->text().endsWith(QLatin1String("*")) && !button->text().endsWith(QLatin1String("**")));
            QCOMPARE(button->height(), 22);
        }
        QCOMPARE(buttons[0]->y(), 5);
        QCOMPARE(buttons[2]->y(), 25);
        // In the order of their former left edges: "First one", "Middle", "Last".
        ZKButton *first = buttons[1], *middle = buttons[0], *last = buttons[2];
        if (alignTag == 1) {
            // Left alignment starts at the leftmost former edge, 10, and packs the buttons one
            // after another with no gaps, each at its size-hint width.
            QCOMPARE(first->x(), 10);
            QCOMPARE(first->width(), first->sizeHint().width());
            QCOMPARE(middle->x(), first->x() + first->width());
            QCOMPARE(last->x(), middle->x() + middle->width());
        } else if (alignTag == 2) {
            // The rightmost edge was the last button's, 120; the order runs from the right.
            QCOMPARE(last->x() + last->width(), 120);
            // Right alignment packs the buttons leftwards from that edge, each ending where the
            // next one begins.
            QCOMPARE(middle->x() + middle->width(), last->x());
            QCOMPARE(first->x() + first->width(), middle->x());
        } else {
            // Centre alignment gives every button the widest size hint and the same x: half of 400
            // minus half that width, rounded down. For example, a widest hint of 75 gives
            // floor(162.5) = 162.
            int widest = 0;
            for (ZKButton *button : std::as_const(buttons))
                widest = std::max(widest, button->sizeHint().width());
            for (ZKButton *button : std::as_const(buttons)) {
                QCOMPARE(button->width(), widest);
                QCOMPARE(button->x(), int(std::floor(200 - widest / 2.0)));
            }
        }
    }

    void containerWithoutATagLeavesItsButtonsAlone()
    {
        // Tag 0 means no layout at all, so geometry stays as set and the title gets no translation
        // mark.
        ZKButtonContainerView container(0);
        auto *button = new ZKButton(QStringLiteral("Keep"), &container);
        button->setGeometry(7, 3, 20, 22);
        container.show();
        QCOMPARE(button->geometry(), QRect(7, 3, 20, 22));
        QCOMPARE(button->text(), QStringLiteral("Keep"));
    }

    void buttonOutsideAContainerTranslatesItselfOnce()
    {
        // Without a container the button translates its own title and tool tip. The show, hide,
        // show sequence checks that a second show does not translate again, which would give "**".
        ZKHoverButton button(QStringLiteral("Title"));
        button.setToolTip(QStringLiteral("Tip"));
        button.show();
        button.hide();
        button.show();
        QCOMPARE(button.text(), QStringLiteral("Title*"));
        QCOMPARE(button.toolTip(), QStringLiteral("Tip*"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Title*"));
    }

    void hoverBezels_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<int>("expectedGrey"); // over white, at the bezel's left middle
        // Grey seen when grey `level` (0 to 1) is drawn at coverage `alpha` over white. For
        // example, 0.6 at 0.2 gives 255 × 0.92 = 234.6, rounded to 235. At alpha 1.0 the result is
        // the level itself: 0.575 × 255 rounds to 147.
        const auto overWhite = [](double level, double alpha) { return qRound(255 * (level * alpha + 1 - alpha)); };
        // Flat bezels appear only when hovered or disabled. Rounded ones show unless disabled, and
        // hovering changes their level and alpha.
        QTest::newRow("flat, enabled: invisible") << false << true << false << 255;
        QTest::newRow("flat, enabled, hovered") << false << true << true << overWhite(0.6, 0.2);
        QTest::newRow("flat, disabled: opaque grey") << false << false << false << overWhite(0.575, 1.0);
        QTest::newRow("flat, disabled, hovered") << false << false << true << overWhite(0.6, 0.5);
        QTest::newRow("rounded, enabled") << true << true << false << overWhite(0.575, 1.0);
        QTest::newRow("rounded, enabled, hovered") << true << true << true << overWhite(0.6, 0.5);
        QTest::newRow("rounded, disabled: none") << true << false << false << 255;
    }

    void hoverBezels()
    {
        QFETCH(bool, rounded);
        QFETCH(bool, enabled);
        QFETCH(bool, hovered);
        QFETCH(int, expectedGrey);
        // An empty title, so the probed pixels see only the bezel.
        HoverButton button(rounded ? HoverButton::Rounded : HoverButton::Flat, QString());
        button.resize(40, 20);
        button.setEnabled(enabled);
        if (hovered)
            hover(button);
        const QImage image = paint(button);
        // Probes x 5, y 10: the vertical middle of the 20-pixel-high button, near its left edge.
        // One grey level of slack absorbs rounding in the blending.
        QVERIFY(qAbs(qGray(image.pixel(5, 10)) - expectedGrey) <= 1);
        // The bezel leaves the outermost rows free.
        QCOMPARE(qGray(image.pixel(5, 0)), 255);
    }

    void hoverImagesAreTinted_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("expectedGrey");
        // The black icon comes out dark grey (85) in one enabled state and white in the other.
        // Flat and rounded styles swap which state gets which.
        QTest::newRow("flat, enabled: dark grey") << false << true << 85;
        QTest::newRow("flat, disabled: white") << false << false << 255;
        QTest::newRow("rounded, enabled: white") << true << true << 255;
        QTest::newRow("rounded, disabled: dark grey") << true << false << 85;
    }

    void hoverImagesAreTinted()
    {
        QFETCH(bool, rounded);
        QFETCH(bool, enabled);
        QFETCH(int, expectedGrey);
        HoverButton button(rounded ? HoverButton::Rounded : HoverButton::Flat, QString());
        button.setIcon(blackSquare());
        button.setIconSize(QSize(16, 16));
        button.resize(40, 40);
        button.setEnabled(enabled);
        const QImage image = paint(button);
        // (20, 20) is the centre of the 40 × 40 button, where the icon is probed.
        QVERIFY(qAbs(qGray(image.pixel(20, 20)) - expectedGrey) <= 2);
    }

    void darkThemeKeepsHoverTitlesReadable()
    {
        HoverButton button(HoverButton::Flat, QString());
        button.setPalette(darkPalette());
        button.setIcon(blackSquare());
        button.setIconSize(QSize(16, 16));
        button.resize(40, 40);
        // Painted over the palette's own dark window colour. The black icon's centre must come out
        // brighter than grey 200, so the title is not left dark on dark.
        QVERIFY(qGray(paint(button, QColor(40, 40, 40)).pixel(20, 20)) > 200);
    }

    void linkButtonOpensTheAddressInItsToolTip_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("opens");
        // Only a tool tip that parses as a web address is opened. Plain text and an empty tip
        // cause no open call.
        QTest::newRow("web address") << "https://keft.example/manual?lang=de" << true;
        QTest::newRow("no address") << "not an address" << false;
        QTest::newRow("empty") << "" << false;
    }

    void linkButtonOpensTheAddressInItsToolTip()
    {
        QFETCH(QString, toolTip);
        QFETCH(bool, opens);
        RecordingDesktop desktop;
        ZKLinkButton button(desktop, QStringLiteral("Manual"));
        button.setToolTip(toolTip);
        // Sized to its hint so the click, which QTest sends to the widget's centre, lands inside
        // the button.
        button.resize(button.sizeHint());
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // The double records each opened URL. The bool converts to an expected count of 0 or 1.
        QCOMPARE(desktop.opened.size(), size_t(opens));
        if (opens)
            QCOMPARE(desktop.opened.front(), QUrl(toolTip));
    }

    void linkButtonsLookLikeLinks_data()
    {
        QTest::addColumn<bool>("red");
        QTest::newRow("blue") << false;
        QTest::newRow("red") << true;
    }

    void linkButtonsLookLikeLinks()
    {
        QFETCH(bool, red);
        RecordingDesktop desktop;
        // Held through the base type, so the same checks run on both subclasses.
        std::unique_ptr<LinkButton> button;
        if (red)
            button = std::make_unique<ZKRedLinkButton>(desktop, QStringLiteral("Support"));
        else
            button = std::make_unique<ZKLinkButton>(desktop, QStringLiteral("Support"));
        button->resize(button->sizeHint());
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button->font().underline());
        // The title's strongest pixel is in the link colour; nothing else is drawn (no bezel).
        const QImage image = paint(*button);
        // Finds the darkest pixel by grey level, which should lie in the title's strokes.
        QColor strongest = Qt::white;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < strongest.lightness())
                    strongest = image.pixelColor(x, y);
        if (red)
            QVERIFY(strongest.red() > 200 && strongest.blue() < 120);
        else
            QVERIFY(strongest.blue() > 200 && strongest.red() < 80);
        // The corner stays white, so nothing is drawn behind the title.
        QCOMPARE(qGray(image.pixel(0, 0)), 255);
    }
};

// Creates the application and runs each private slot in turn, feeding each test from its _data
// rows.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
