// The page footer: the user's page label filled safely, and the footer stamped onto a finished PDF as text.

#undef QT_WIDGETS_LIB
#include <QtTest>

#include "tst_pdf_support.h"

#include "records/settings/userdefaults.h"
#include "render/footer/footerstamp.h"
#include "render/footer/pageofformat.h"
#include "render/footer/pagefooter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace keft;
using keft::testing::pageTexts;

namespace {

// A document of `count` pages of the given size with one line of body text each, as a browser would print it.
QString writeDocument(const QString &path, int count, const QSizeF &paper)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point. The body text at (60, 100) and the paper
    // sizes from the data are therefore all in points.
    writer.setResolution(72);
    // ExactMatch keeps a size such as 595.92 by 842.88 as given instead of snapping it to a
    // standard paper, so the later check that the width holds within 1 point is meaningful.
    writer.setPageSize(QPageSize(paper, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Zero margins put the painter's origin at the paper's top-left corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (int page = 1; page <= count; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(60, 100), QStringLiteral("Body text page %1").arg(page));
    }
    return path;
}

// Where `text` stands on the page, in points from the top-left corner; empty when it is not there.
QRectF boundsOf(QPdfDocument &pdf, int page, const QString &text)
{
    // Only the first occurrence of text on the page is found. When it is absent, a default QRectF
    // comes back, whose isEmpty is true, and the caller reports the page's whole text.
    const int index = int(pdf.getAllText(page).text().indexOf(text));
    if (index < 0)
        return {};
    return pdf.getSelectionAtIndex(page, index, int(text.size())).boundingRectangle();
}

PageFooter numbersFooter()
{
    PageFooter footer;
    // The base footer for the stamping tests: numbers on, with a label of two ordered
    // placeholders. Each test then changes single fields from here.
    footer.printNumbers = true;
    footer.pageOf = QStringLiteral("Page %ld of %ld");
    return footer;
}

} // namespace

class FooterTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsThePageLabel_data();
    void fillsThePageLabel();
    void footerTextAndSettings();
    void stampsEveryPageCentred_data();
    void stampsEveryPageCentred();
    void switchedOffStampsNothing_data();
    void switchedOffStampsNothing();
    void unreadableFileWritesNothing_data();
    void unreadableFileWritesNothing();

private:
    // One temporary directory lives as long as the test object, so files such as source.pdf and
    // stamped.pdf are written over from row to row.
    QTemporaryDir m_dir;
};

void FooterTest::fillsThePageLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("filled");

    // Every row fills the label with page 2 of 13, so the first integer placeholder takes 2 and
    // the second takes 13.
    QTest::newRow("in order") << "Page %ld of %ld" << "Page 2 of 13";
    // Any integer conversion with any length modifier counts as a placeholder. %d takes 2, %i
    // takes 13, and the five past the two arguments become empty.
    QTest::newRow("every integer length") << "%d/%i/%u/%lld/%qd/%hd/%zu" << "2/13/////";
    QTest::newRow("numbered") << "Seite %1$ld von %2$ld" << "Seite 2 von 13";
    QTest::newRow("numbered reversed") << "%2$ld pages, this is %1$ld" << "13 pages, this is 2";
    // Positional placeholders above 2 become empty, even one whose index is far beyond any
    // integer, and the text around them stays.
    QTest::newRow("numbered beyond two") << "[%3$ld|%999999999999$ld]" << "[|]";
    // Conversions that are not integers stay as literal text and take no argument. The three %ld
    // then take 2, 13 and nothing, which leaves the trailing space.
    QTest::newRow("hostile") << "%@ %s %n %ld %ld %ld" << "%@ %s %n 2 13 ";
    QTest::newRow("more hostile") << "%s%s%s%s%p%x%f%c" << "%s%s%s%s%p%x%f%c";
    QTest::newRow("percent sign") << "100%% page %ld" << "100% page 2";
    // Flags and width follow printf: 0 pads 2 to 002, and minus pads 13 on the right to four
    // places.
    QTest::newRow("zero padded, left aligned") << "[%03ld|%-4ld]" << "[002|13  ]";
    QTest::newRow("right aligned, signed") << "[%4ld|%+ld]" << "[   2|+13]";
    // A width this large yields 64 characters in all: 63 spaces and the 2.
    QTest::newRow("absurd width") << "%999999999999ld" << QString(63, ' ') + "2";
    QTest::newRow("precision ignored") << "%.5ld" << "2";
    // A trailing %l with no conversion letter stays as written.
    QTest::newRow("cut off at the end") << "Page %ld of %l" << "Page 2 of %l";
    QTest::newRow("lone percent") << "50 %" << "50 %";
    QTest::newRow("no placeholders") << "Page" << "Page";
    QTest::newRow("empty") << "" << "";
}

void FooterTest::fillsThePageLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, filled);
    QCOMPARE(formatPageOf(label, 2, 13), filled);
}

void FooterTest::footerTextAndSettings()
{
    // The defaults are read from a property list in the temporary directory, under the same keys
    // fromSettings looks up.
    UserDefaults defaults(m_dir.filePath("prefs.plist"));
    defaults.setValue("tempPrintNumbers", true);
    defaults.setValue("tempPrintDetails", true);
    defaults.setValue("currentPrintJobTitle", "Acme - Invoice - 2024-7");
    defaults.setValue("locPageOf", "Page %ld of %ld");
    // A family that no machine has makes the footer fall back to the family checked below, at a
    // pixel size of 7.
    defaults.setValue("tempBorderFont", "NoSuchFontAnywhere");

    PageFooter footer = PageFooter::fromSettings(defaults);
    QVERIFY(footer.isDrawn());
    // With details and numbers both on, the job title and the filled label are joined by " - ".
    QCOMPARE(footer.text(2, 3), QStringLiteral("Acme - Invoice - 2024-7 - Page 2 of 3"));
    QCOMPARE(footer.font().family(), QStringLiteral("Times"));
    QCOMPARE(footer.font().pixelSize(), 7);

    defaults.setValue("tempBorderFont", "DejaVu Sans");
    // With the label removed, the text still ends in the separator after the title.
    defaults.setValue("locPageOf", QVariant());
    footer = PageFooter::fromSettings(defaults);
    QCOMPARE(footer.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(footer.text(2, 3), QStringLiteral("Acme - Invoice - 2024-7 - "));

    // Borderless alone switches the footer off, though numbers and details are still on.
    defaults.setValue("printBorderless", true);
    QVERIFY(!PageFooter::fromSettings(defaults).isDrawn());
}

void FooterTest::stampsEveryPageCentred_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QString>("pageOf");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QString>("expected"); // %1 the page number

    // Each face "Times" stands for on one machine or another: the centring must not depend on which.
    for (const char *face : {"DejaVu Serif", "Liberation Serif", "Nimbus Roman"}) {
        QTest::addRow("%s, letter", face) << face << QSizeF(612, 792) << "Page %ld of %ld" << false << "Page %1 of 3";
        QTest::addRow("%s, A4, with the job title", face) << face << QSizeF(595.92, 842.88) << "Seite %1$ld von %2$ld"
                                                          << true << "Acme - Invoice - 7 - Seite %1 von 3";
        QTest::addRow("%s, hostile label", face) << face << QSizeF(612, 792) << "%@ %s %n %ld %ld %ld" << false
                                                 << "%@ %s %n %1 3";
        QTest::addRow("%s, spaces in front", face) << face << QSizeF(612, 792) << "    Page %ld" << false << "Page %1";
    }
}

void FooterTest::stampsEveryPageCentred()
{
    QFETCH(QString, face);
    QFETCH(QSizeF, paper);
    QFETCH(QString, pageOf);
    QFETCH(bool, details);
    QFETCH(QString, expected);
    // A missing face fails the row rather than skipping it, so every serif face in the data must
    // be installed.
    QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face + QStringLiteral(" is not installed")));

    // Three pages of the row's paper are written and then stamped into a separate file.
    const QString source = writeDocument(m_dir.filePath("source.pdf"), 3, paper);
    PageFooter footer = numbersFooter();
    footer.fontName = face;
    footer.pageOf = pageOf;
    footer.printDetails = details;
    footer.jobTitle = QStringLiteral("Acme - Invoice - 7");
    const QString stamped = m_dir.filePath("stamped.pdf");
    QString error;
    QVERIFY2(stampPageFooter(source, stamped, footer, FileMode::Private, &error), qPrintable(error));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(stamped), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QSizeF size = pdf.pagePointSize(page);
        // Each stamped page keeps its paper size within 1 point and still holds its body text, so
        // the footer is added on top of the page.
        QVERIFY(qAbs(size.width() - paper.width()) <= 1 && qAbs(size.height() - paper.height()) <= 1);
        QVERIFY(pdf.getAllText(page).text().contains(QStringLiteral("Body text page %1").arg(page + 1)));
        // expected.arg puts the one-based page number into the line. In the A4 row the title comes
        // before the label. In the hostile row the three %ld yield the page, 3 and nothing.
        const QRectF line = boundsOf(pdf, page, expected.arg(page + 1));
        QVERIFY2(!line.isEmpty(), qPrintable(pdf.getAllText(page).text()));
        // The line's centre must lie within 1 point of half the width for every face. In the row
        // with spaces in front, the leading spaces must not shift the visible text off centre.
        QVERIFY2(qAbs(line.center().x() - size.width() / 2) <= 1.0,
                 qPrintable(QStringLiteral("centre %1 on a width of %2").arg(line.center().x()).arg(size.width())));
        // The line's bottom sits (th + 13) / 2 above the paper's edge, th being about 8 points at 7 points.
        const qreal bottomAboveEdge = size.height() - line.bottom();
        // With a text height near 8 points, (8 + 13) / 2 = 10.5, and the window of 7 to 14 points
        // leaves room for faces of somewhat different heights.
        QVERIFY2(bottomAboveEdge > 7 && bottomAboveEdge < 14, qPrintable(QString::number(bottomAboveEdge)));
    }
}

void FooterTest::switchedOffStampsNothing_data()
{
    QTest::addColumn<bool>("printNumbers");
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("borderless");
    QTest::newRow("numbers off") << false << false << false;
    // Details alone draw nothing: with numbers off, the job title is not stamped either.
    QTest::newRow("numbers off, details on") << false << true << false;
    // Borderless stamps nothing even with numbers and details both on.
    QTest::newRow("borderless") << true << true << true;
}

void FooterTest::switchedOffStampsNothing()
{
    QFETCH(bool, printNumbers);
    QFETCH(bool, details);
    QFETCH(bool, borderless);

    // Stamped in place: the source is also the destination.
    const QString path = writeDocument(m_dir.filePath("plain.pdf"), 3, QSizeF(612, 792));
    PageFooter footer = numbersFooter();
    footer.printNumbers = printNumbers;
    footer.printDetails = details;
    footer.borderless = borderless;
    footer.jobTitle = QStringLiteral("Title");
    QString error;
    // Writing in place must succeed and return true even when nothing is stamped.
    QVERIFY2(stampPageFooter(path, path, footer, FileMode::Private, &error), qPrintable(error));

    const QStringList texts = pageTexts(path);
    QCOMPARE(texts.size(), 3);
    for (int page = 0; page < 3; ++page) {
        // Each page must hold only its body line. trimmed allows for whitespace the text
        // extraction adds, and any footer text would break the compare.
        QCOMPARE(texts[page].trimmed(), QStringLiteral("Body text page %1").arg(page + 1));
    }
}

void FooterTest::unreadableFileWritesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // Empty content means no file is written at all, so this row covers a source that does not
    // exist.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("just some text\n");
    // The file starts like a PDF but holds one object and no page tree or trailer.
    QTest::newRow("truncated") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n");
}

void FooterTest::unreadableFileWritesNothing()
{
    QFETCH(QByteArray, content);

    // A directory of its own for each row, so an out.pdf from another row cannot affect the
    // existence check.
    QTemporaryDir dir;
    const QString source = dir.filePath("source.pdf");
    if (!content.isEmpty()) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString destination = dir.filePath("out.pdf");
    QString error;
    // Failure must come with an error text and leave no destination file behind.
    QVERIFY(!stampPageFooter(source, destination, numbersFooter(), FileMode::Private, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(destination));
}

QTEST_MAIN(FooterTest)
#include "tst_footer.moc"
