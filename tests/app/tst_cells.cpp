/*
 * Tests the list cell delegates, stamp images, bars and fields by rendering them and counting
 * pixels near expected colours. It also tests the role data that document records supply to the
 * list. SampleList builds a six-row model of stamp, title and subtitle roles, shows it in an
 * active, focused window, and reports where each row's stamp box and text area lie. With that, the
 * cell tests compare ink, highlight, white and grey counts with and without selection and focus.
 * Several tests also write screenshots into the build directory for viewing; their saves are not
 * checked.
 */
#include "app/models/documentlistroles.h"
#include "app/translations.h"
#include "app/views/bottombar.h"
#include "app/views/itemcellview.h"
#include "app/views/listfiguresbar.h"
#include "app/views/listroles.h"
#include "app/views/roundedfields.h"
#include "app/views/selectionlabel.h"
#include "app/views/simpletableviewcell.h"
#include "app/views/stampimage.h"
#include "app/views/stampstyle.h"
#include "records/store/objectcontext.h"
#include "render/html/valueformatter.h"

#include <QDir>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

namespace {

// How many pixels of `rect` are within `tolerance` of `color` in every channel.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &color, int tolerance = 40)
{
    int count = 0;
    // Clipped to the image, so a rectangle that spills past an edge counts only real pixels.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The alpha bound excludes transparent and faint pixels, so an empty area of a
            // non-opaque image never matches a colour.
            if (qAbs(pixel.red() - color.red()) <= tolerance && qAbs(pixel.green() - color.green()) <= tolerance
                && qAbs(pixel.blue() - color.blue()) <= tolerance && pixel.alpha() > 200)
                ++count;
        }
    }
    return count;
}

QColor ink(int stamp)
{
    // The ink colour of style `stamp` from the style table. The tests only pass indexes 0 to 5.
    return QColor::fromRgb(stamp::kStyles[size_t(stamp)].ink);
}

QStandardItem *documentRow(const QString &stamp, const QString &client, const QString &number, const QString &date)
{
    // Fills the stamp, title and two subtitle roles. The model takes ownership once the item is
    // appended.
    auto *item = new QStandardItem;
    item->setData(stamp, listrole::Stamp);
    item->setData(client, listrole::Title);
    item->setData(number, listrole::Subtitle1);
    item->setData(date, listrole::Subtitle2);
    return item;
}

void saveShot(const QImage &image, const QString &name)
{
    // Saves under the build directory's screenshots folder, creating the folder first if needed.
    const QString folder = QStringLiteral(KEFT_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name);
}

// The six large stamps at 2x, one under the other, to look at.
void saveStampSheet(const QString &name)
{
    // Each 2x large stamp is 360 × 144 pixels (see stampImages), so the sheet is one stamp wide
    // and six stamps tall.
    QImage sheet(360, 6 * 144, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < 6; ++i) {
        QImage stamp = stampPixmap(QStringLiteral("Stamp%1").arg(i), 2.0).toImage();
        // Without this, drawImage would scale the 2x image down to its 180 × 72 logical size.
        stamp.setDevicePixelRatio(1.0); // pixel for pixel
        painter.drawImage(0, i * 144, stamp);
    }
    painter.end();
    saveShot(sheet, name);
}

} // namespace

class TestCells : public QObject {
    Q_OBJECT

    // A list of the six stamps, shown and focused in an active window.
    struct SampleList
    {
        QStandardItemModel model;
        QListView view;
        ZKSimpleTableViewCell cell;

        SampleList()
        {
            // One name is far too long for the 260-pixel-wide view.
            const QStringList clients{"Ada Lovelace", "Hans Müller GmbH", "Grace Hopper", "Marie Curie",
                                      "A client with a rather long name that does not fit", "Alan Turing"};
            for (int i = 0; i < 6; ++i)
                model.appendRow(documentRow(QStringLiteral("StampM%1").arg(i), clients[i],
                                            QStringLiteral("2025-00%1 · Website").arg(i + 1),
                                            QStringLiteral("03/0%1/25 · 1,234.50 EUR").arg(i + 1)));
            view.setItemDelegate(&cell);
            view.setModel(&model);
            view.resize(260, 6 * 60);
            view.setSelectionMode(QAbstractItemView::SingleSelection);
        }

        // Returns whether the window became active. The cell colours checked later depend on
        // active focus, so the tests stop if activation fails.
        bool showActive()
        {
            view.show();
            view.activateWindow();
            view.setFocus();
            return QTest::qWaitForWindowActive(&view);
        }

        QRect stampRect(int row) const
        {
            const QRect r = view.visualRect(model.index(row, 0));
            // A 32 × 32 box, 6 pixels in from the row's left edge, centred vertically one pixel
            // low. For a row spanning y 0 to 59, center().y() is 29, so the box runs from y 14 to
            // 45.
            return QRect(r.left() + 6, r.center().y() - 16 + 1, 32, 32);
        }

        // Everything right of x + 44, past the 6-pixel margin and the 32-pixel stamp box.
        QRect textRect(int row) const { return view.visualRect(model.index(row, 0)).adjusted(44, 0, 0, 0); }
    };

private slots:
    void listCellShowsStampAndGreysUnselected()
    {
        SampleList list;
        QVERIFY(list.showActive());
        const QImage shot = list.view.viewport()->grab().toImage();
        saveShot(shot, QStringLiteral("list-cell.png"));
        for (int row = 0; row < 6; ++row) {
            // At least 100 of the 1024 stamp-box pixels must be within 10 of the row's ink. Row i
            // shows StampMi, so its ink is style i.
            QVERIFY2(pixelsNear(shot, list.stampRect(row), ink(row), 10) > 100, qPrintable(QString::number(row)));
            // The list's white ground under the faint cell box.
            QCOMPARE(pixelsNear(shot, list.textRect(row), Qt::white, 16) > 0, true);
            // Unselected rows draw their text in grey 0x55.
            QVERIFY(pixelsNear(shot, list.textRect(row), QColor(0x55, 0x55, 0x55), 30) > 10);
        }
    }

    void emphasizedSelectionIsWhiteWithoutStamp()
    {
        SampleList list;
        QVERIFY(list.showActive());
        // In single-selection mode this also selects the row.
        list.view.setCurrentIndex(list.model.index(2, 0));
        QVERIFY(list.view.hasFocus());
        const QImage shot = list.view.viewport()->grab().toImage();
        saveShot(shot, QStringLiteral("list-cell-selected.png"));
        const QColor highlight = list.view.palette().color(QPalette::Active, QPalette::Highlight);
        // With focus, the selected row drops its stamp. No ink remains, and over 900 of the 1024
        // box pixels are exactly the active highlight.
        QCOMPARE(pixelsNear(shot, list.stampRect(2), ink(2), 10), 0);
        QVERIFY(pixelsNear(shot, list.stampRect(2), highlight, 0) > 900);
        QVERIFY(pixelsNear(shot, list.textRect(2), Qt::white, 0) > 20);
        // The grey text turns white, so no grey is left in the text area.
        QCOMPARE(pixelsNear(shot, list.textRect(2), QColor(0x55, 0x55, 0x55), 30), 0);
        // The rows around keep theirs.
        QVERIFY(pixelsNear(shot, list.stampRect(1), ink(1), 10) > 100);
    }

    void selectionWithoutFocusKeepsStampAndGreys()
    {
        SampleList list;
        QVERIFY(list.showActive());
        // Same kind of selection, but with focus removed.
        list.view.setCurrentIndex(list.model.index(3, 0));
        list.view.clearFocus();
        QVERIFY(!list.view.hasFocus());
        const QImage shot = list.view.viewport()->grab().toImage();
        QVERIFY(pixelsNear(shot, list.stampRect(3), ink(3), 10) > 100);
        QVERIFY(pixelsNear(shot, list.textRect(3), QColor(0x55, 0x55, 0x55), 30) > 10);
        // Without focus, no text is drawn pure white, and the stamp and grey text stay as in
        // unselected rows.
        QCOMPARE(pixelsNear(shot, list.textRect(3), Qt::white, 0), 0);
    }

    void documentRowsFeedTheCell_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("lines"); // stamp, title, subtitles, accessible text

        const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        // The expected day uses the default locale's short format, so the row matches whatever
        // locale the machine runs under.
        const QString day = QLocale().toString(QDate(2025, 3, 1), QLocale::ShortFormat);
        // Kind 1 with status 3 gives stamp StampM3. The subtitles join their parts with a middle
        // dot. The accessible text joins every line and ends with the status word, here "Paid".
        QTest::newRow("everything")
            << QVariantMap{{"kind", 1}, {"status", 3}, {"customerName", "Ada Lovelace"}, {"number", "2025-001"},
                           {"title", "Website"}, {"date", date}, {"amount", 1234.5}, {"currency", "EUR"}}
            << QStringList{"StampM3", "Ada Lovelace", "2025-001 · Website", day + " · 1234.50 EUR",
                           "Ada Lovelace · 2025-001 · Website · " + day + " · 1234.50 EUR · Paid"};
        // Kind 0 with no status gives StampM5 and the word "Quote". The absent client, title and
        // date drop out, leaving the number and an amount of 0.00 with no currency.
        QTest::newRow("a new quote without client, title or date")
            << QVariantMap{{"kind", 0}, {"number", "A-7"}}
            << QStringList{"StampM5", "", "A-7", "0.00", "A-7 · 0.00 · Quote"};
    }

    void documentRowsFeedTheCell()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        // A fresh store in a temporary folder for each row, so records never carry over between
        // rows.
        auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), nullptr);
        Record *document = context->insert(QStringLiteral("Invoice"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            document->setValue(it.key(), it.value());
        // A fixed POSIX locale for amounts, so 1234.5 formats as 1234.50 with no grouping on any
        // machine.
        const ValueFormatter format(QStringLiteral("en_US_POSIX"), QString());
        // In the same order as the `lines` column: stamp, title, two subtitles, accessible text.
        const int roles[] = {listrole::Stamp, listrole::Title, listrole::Subtitle1, listrole::Subtitle2,
                             Qt::AccessibleTextRole};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(documentListRoleData(*document, roles[i], format).toString(), lines[i]);
    }

    void itemCellColours()
    {
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setData(QStringLiteral("Release notes"), listrole::ItemTitle);
        item->setData(QStringLiteral("12/14/26"), listrole::ItemDate);
        item->setData(QStringLiteral("https://example.org/notes"), listrole::ItemUrl);
        item->setData(QStringLiteral("news"), listrole::ItemTag);
        model.appendRow(item);
        QListView view;
        ItemCellView cell;
        view.setItemDelegate(&cell);
        view.setModel(&model);
        view.resize(300, 80);
        view.show();
        view.activateWindow();
        view.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        const QRect row = view.visualRect(model.index(0, 0));
        QImage shot = view.viewport()->grab().toImage();
        QVERIFY(pixelsNear(shot, row, Qt::black, 30) > 10);              // title
        QVERIFY(pixelsNear(shot, row, QColor(0xaa, 0xaa, 0xaa), 12) > 5); // date and tag
        // Selecting the focused row turns the title, date and tag white: no black remains, and
        // some pure white appears.
        view.setCurrentIndex(model.index(0, 0));
        shot = view.viewport()->grab().toImage();
        saveShot(shot, QStringLiteral("item-cell-selected.png"));
        QCOMPARE(pixelsNear(shot, row, Qt::black, 30), 0);
        QVERIFY(pixelsNear(shot, row, Qt::white, 0) > 20);
    }

    void stampImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");

        // Large stamps are 180 × 72 logical pixels and small ones 32 × 32, with the pixel size
        // multiplied by the ratio. An unknown or empty name gives a null pixmap of 0 × 0.
        QTest::newRow("large") << "Stamp3" << 1.0 << QSize(180, 72);
        QTest::newRow("large, twice") << "Stamp3" << 2.0 << QSize(360, 144);
        QTest::newRow("small") << "StampM4" << 1.0 << QSize(32, 32);
        QTest::newRow("small, twice") << "StampM4" << 2.0 << QSize(64, 64);
        QTest::newRow("no such stamp") << "Stamp6" << 1.0 << QSize(0, 0);
        QTest::newRow("no stamp") << "" << 1.0 << QSize(0, 0);
    }

    void stampImages()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QPixmap stamp = stampPixmap(name, ratio);
        QCOMPARE(stamp.size(), pixels);
        // Checked only for real images. For example, 360 × 144 at ratio 2 must be 180 × 72
        // device-independent pixels.
        if (!stamp.isNull())
            QCOMPARE(stamp.deviceIndependentSize(), QSizeF(pixels) / ratio);
    }

    void bottomBarHeights_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");
        QTest::newRow("big") << int(BottomBar::Big) << 40;
        QTest::newRow("regular") << int(BottomBar::Regular) << 34;
        QTest::newRow("small") << int(BottomBar::Small) << 24;
    }

    void bottomBarHeights()
    {
        QFETCH(int, size);
        QFETCH(int, height);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // A stretching filler sits above the bar, so growing the window from 300 to 500 pixels
        // high must enlarge only the filler and leave the bar at its fixed height.
        layout->addWidget(new QWidget, 1);
        auto *bar = new BottomBar(BottomBar::Size(size));
        bar->row()->addWidget(new QLabel(QStringLiteral("x")));
        layout->addWidget(bar);
        window.resize(200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(200, 500);
        // Processes pending events so the layout pass for the resize runs before the height is
        // read.
        QTest::qWait(0);
        QCOMPARE(bar->height(), height);
    }

    void figuresBarShowsTheSixFigures()
    {
        ListFiguresBar bar;
        ListFigures figures;
        figures.quoteCount = 3;
        figures.invoiceCountForNumber = 12;
        figures.invoiceCount = 10;
        figures.totalAmount = 1234.5;
        // 0.004 must show as 0.00 and 99.999 as 100.00, which checks rounding to two decimals.
        figures.paidAmount = 0.004;
        figures.dueAmount = 99.999;
        bar.setFigures(figures);
        QCOMPARE(bar.label(QStringLiteral("quoteCount"))->text(), QStringLiteral("Quotes: 3"));
        QCOMPARE(bar.label(QStringLiteral("invoiceCountForNumber"))->text(), QStringLiteral("Invoices: 12"));
        QCOMPARE(bar.label(QStringLiteral("invoiceCount"))->text(), QStringLiteral("Sent: 10"));
        // The total is checked in two parts because the grouping separator between "1" and
        // "234.50" depends on the locale.
        QVERIFY(bar.label(QStringLiteral("totalAmount"))->text().startsWith(QStringLiteral("Total: 1")));
        QVERIFY(bar.label(QStringLiteral("totalAmount"))->text().endsWith(QStringLiteral("234.50")));
        QVERIFY(bar.label(QStringLiteral("paidAmount"))->text().endsWith(QStringLiteral("0.00")));
        QVERIFY(bar.label(QStringLiteral("dueAmount"))->text().endsWith(QStringLiteral("100.00")));
        QCOMPARE(bar.label(QStringLiteral("dueAmount"))->accessibleName(), bar.label(QStringLiteral("dueAmount"))->text());
        bar.resize(560, bar.height());
        saveShot(bar.grab().toImage(), QStringLiteral("figures-bar.png"));
        // Empty figures reset every count to zero.
        bar.setFigures({});
        QCOMPARE(bar.label(QStringLiteral("quoteCount"))->text(), QStringLiteral("Quotes: 0"));
    }

    void labelShrinksToFit_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("fitsAt"); // the width of the text at this size, plus half a point, is the frame
        QTest::addColumn<double>("expected");

        // Each row makes the frame exactly as wide as the text at `fitsAt`, plus half a point. The
        // rows expect whole-point steps down from the start size's integer part: 11.5 fitting at 9
        // gives 9, not 9.5. A zero frame bottoms out at 1 point, and a start below 2 comes back
        // unchanged.
        QTest::newRow("fits as it is") << 11.0 << 11.0 << 11.0;
        QTest::newRow("one point smaller") << 11.0 << 10.0 << 10.0;
        QTest::newRow("several points smaller") << 11.0 << 7.0 << 7.0;
        QTest::newRow("fractional size shrinks from its whole part") << 11.5 << 9.0 << 9.0;
        QTest::newRow("never below 1 point") << 11.0 << 0.0 << 1.0;
        QTest::newRow("below 2 points it stays") << 1.5 << 0.0 << 1.5;
    }

    void labelShrinksToFit()
    {
        QFETCH(double, start);
        QFETCH(double, fitsAt);
        QFETCH(double, expected);
        const QString text = QStringLiteral("Page 12 of 480");
        QFont font;
        // With `fitsAt` 0 the frame is only 0.5 wide, too narrow for any text. Size 1 just keeps
        // the font valid until `start` is applied.
        font.setPointSizeF(fitsAt > 0 ? fitsAt : 1.0);
        const double width = fitsAt > 0 ? QFontMetricsF(font).horizontalAdvance(text) + 0.5 : 0.5;
        font.setPointSizeF(start);
        QCOMPARE(ZKPDFSelectionTextFieldCell::fittedPointSize(text, font, width), expected);
    }

    void labelSelectionLook_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("backdrop");
        QTest::addColumn<bool>("white");

        // Selection draws the backdrop only when the label is centred. Any selected label draws
        // white text; an unselected one draws neither.
        QTest::newRow("centred, selected") << int(Qt::AlignHCenter) << true << true << true;
        QTest::newRow("left, selected") << int(Qt::AlignLeft) << true << false << true;
        QTest::newRow("centred, not selected") << int(Qt::AlignHCenter) << false << false << false;
    }

    void labelSelectionLook()
    {
        QFETCH(int, alignment);
        QFETCH(bool, selected);
        QFETCH(bool, backdrop);
        QFETCH(bool, white);
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        // A dark blue ground, so that white text and the backdrop stand out from it.
        palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x80));
        ground.setPalette(palette);
        auto *label = new ZKPDFSelectionTextFieldCell(&ground);
        label->setText(QStringLiteral("12"));
        label->setAlignment(Qt::Alignment(alignment));
        label->setSelected(selected);
        label->setGeometry(0, 0, 80, 20);
        ground.resize(80, 20);
        const QImage shot = ground.grab().toImage();
        // More than 60 pixels within 2 of the backdrop colour counts as a drawn backdrop. More
        // than 3 pure white pixels counts as white text.
        QCOMPARE(pixelsNear(shot, shot.rect(), ZKPDFSelectionTextFieldCell::backdropColor(), 2) > 60, backdrop);
        QCOMPARE(pixelsNear(shot, shot.rect(), Qt::white, 0) > 3, white);
    }

    void roundedDateFieldIsWhiteWithRoundedOutline()
    {
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        // A red ground, so any pixel the field leaves unpainted reads as pure red.
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        ground.setPalette(palette);
        auto *field = new ZKRoundedDatePickerCell(&ground);
        field->setDate(QDate(2025, 3, 1));
        field->setGeometry(0, 0, 140, 28);
        ground.resize(140, 28);
        QImage shot = ground.grab().toImage();
        saveShot(shot, QStringLiteral("rounded-date.png"));
        QCOMPARE(shot.pixelColor(0, 0), QColor(255, 0, 0));             // the corner is cut off
        QVERIFY(pixelsNear(shot, QRect(1, 12, 1, 4), QColor(146, 151, 155), 60) > 0); // the outline
        QCOMPARE(shot.pixelColor(40, 3), QColor(Qt::white));               // white inside
        // With the outline off, no outline-coloured pixel may remain in the same sample at the
        // left edge.
        field->setOutlined(false);
        shot = ground.grab().toImage();
        QCOMPARE(pixelsNear(shot, QRect(1, 12, 1, 4), QColor(146, 151, 155), 60), 0);
    }

    void roundedTextFieldDrawsNoBackground()
    {
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        ground.setPalette(palette);
        auto *field = new ZKRoundedTextFieldCell(&ground);
        field->setGeometry(0, 0, 100, 24);
        ground.resize(100, 24);
        const QImage shot = ground.grab().toImage();
        // All 100 × 24 pixels must still be pure red, so the empty field paints nothing at all.
        QCOMPARE(pixelsNear(shot, shot.rect(), QColor(255, 0, 0), 0), 100 * 24);
    }

    // Last: it leaves the German string table installed.
    void largeStampCarriesItsTranslatedWord()
    {
        // The bare frame image is the baseline. The rendered stamp's word must add at least 100
        // ink pixels inside the word area beyond what the frame already has there.
        const QImage frame(QStringLiteral(":/images/Stamp2.png"));
        const QImage english = stampPixmap(QStringLiteral("Stamp2")).toImage();
        const QRect inside = stamp::kLargeWordArea.toRect();
        // Converted so the frame is read in a known 32-bit format with alpha, like the rendered
        // images.
        const int frameInk = pixelsNear(frame.convertToFormat(QImage::Format_ARGB32), inside, ink(2), 30);
        QVERIFY(pixelsNear(english, inside, ink(2), 30) > frameInk + 100);
        saveStampSheet(QStringLiteral("stamps-en.png"));

        // Must report more than zero, or the German checks below would prove nothing.
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        const QStringList english6{"Created", "Sent", "Overdue", "Paid", "Partly paid", "Quote"};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(stampWord(i) != english6[i], qPrintable(english6[i]));
        QCOMPARE(stampWord(2), QStringLiteral("Überfällig"));
        const QImage german = stampPixmap(QStringLiteral("Stamp2")).toImage();
        // The rendered stamp changes with the word, not only the string returned by stampWord.
        QVERIFY(german != english);
        saveStampSheet(QStringLiteral("stamps-de.png"));

        ListFiguresBar bar;
        bar.setFigures({2, 5, 4, 1234.5, 1000, 234.5});
        // The due label starts with the German word, so the bar's labels follow the installed
        // translations.
        QCOMPARE(bar.label(QStringLiteral("dueAmount"))->text().left(6), QStringLiteral("Offen:"));
        bar.resize(560, bar.height());
        saveShot(bar.grab().toImage(), QStringLiteral("figures-bar-de.png"));
    }
};

// Creates the application and runs the slots in declaration order, so the translation test runs
// after all the others.
QTEST_MAIN(TestCells)
#include "tst_cells.moc"
