/*
 * Tests the account book, a PDF listing of invoice records. It covers the text helpers, the date
 * ordering from accountBookOrder, the document built by accountBookDocument and the print path of
 * printAccountBook. BookFixture sets up a session with a temporary working folder, English labels
 * and invoices dated a given number of days into 2025. The PDF is loaded back through QtPdf from
 * an in-memory buffer, and its text, page count, view tree and pixels are checked. The checks
 * include escaping of user text, cutting long text without splitting surrogate pairs, shading of
 * every second entry, and values that must never wrap.
 */
#include "../records/sessionfixture.h"

#include "render/accountbook/accountbook.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTest>

using namespace keft;

namespace {

// Lies outside the Basic Multilingual Plane, so it takes two UTF-16 units but must count as one
// character.
const QString kEmoji = QStringLiteral("\U0001F600");
// The suffix that truncatedText appends after a cut: a space, then an ellipsis.
const QString kEllipsis = QStringLiteral(" \u2026");

// Records each PDF path instead of printing, so the tests can count the calls and open the file
// that was handed on.
struct KeptPanel final : PdfPrintPanel
{
    QStringList printed;
    void printPdf(const QString &pdfPath, const QString &) override { printed << pdfPath; }
};

struct BookFixture : test::SessionFixture
{
    // Points the working folder at the temporary directory so that printAccountBook writes there.
    // The company name holds &, < and > to catch any missing escaping.
    BookFixture()
    {
        session.setWorkingFolder(dir.path());
        defaults.merge({{"prefsName", "Acme & <Söhne>"}, {"locInvoiceNumber", "Invoice No."}, {"locInvoice", "Invoice"},
                        {"locTotal", "Total"}, {"locSubtotal", "Subtotal"}, {"locDescription", "Description"},
                        {"locDue", "Due"}});
    }

    // Documents dated one day apart, the n-th (from 1) `daysLater[n-1]` days after 2025-01-01.
    QList<Record *> documents(const QList<int> &daysLater)
    {
        // Each document's number names its offset, so daysLater 3 gives "RE-3" dated 2025-01-04
        // with a due date 14 days later. Every third document (i = 0, 3, …) gets kind 0 and the
        // rest kind 1. The amount 1234.5 + i makes the first one print as "1,234.50".
        QList<Record *> list;
        for (int i = 0; i < daysLater.size(); ++i) {
            const QDateTime date(QDate(2025, 1, 1).addDays(daysLater[i]), QTime(10, 0));
            list << insert("Invoice", {{"kind", i % 3 == 0 ? 0 : 1}, {"status", 1}, {"date", date},
                                       {"due", date.addDays(14)}, {"number", QStringLiteral("RE-%1").arg(daysLater[i])},
                                       {"title", "Title"}, {"subject", "Subject"}, {"clientNumber", "K-7"},
                                       {"address", "Anna Weber\nHauptstr. 1\n10115 Berlin"},
                                       {"amount", 1234.5 + i}, {"subAmount", 1037.39}});
        }
        // Refreshes the controller's arranged list, which the tests read after this call.
        session.invoicesController.rearrange();
        return list;
    }

    // Mirrors the labels merged into defaults in the constructor: the company name, six labels and
    // the locale.
    AccountBookTexts texts() const
    {
        return {"Acme & <Söhne>", {"Invoice No.", "Invoice", "Total", "Subtotal", "Description", "Due"}, "en_US"};
    }
};

// The returned document reads from buffer, which reads from data, so the caller must keep both
// alive as long as the document. data is taken by non-const reference because QBuffer::setBuffer
// needs a non-const pointer.
std::unique_ptr<QPdfDocument> readPdf(QByteArray &data, QBuffer &buffer)
{
    buffer.setBuffer(&data);
    buffer.open(QIODevice::ReadOnly);
    auto pdf = std::make_unique<QPdfDocument>();
    pdf->load(&buffer);
    return pdf;
}

} // namespace

class TestAccountBook : public QObject
{
    Q_OBJECT

private slots:
    void truncation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("expected");

        // With limit 90 and keep 88, text below the limit is kept whole. Text at the limit is cut
        // to 88 characters plus " …", so 89 'a' stay and 90 become 88.
        QTest::newRow("subject of 89 stays whole") << QString(89, 'a') << 90 << 88 << QString(89, 'a');
        QTest::newRow("subject of 90 is cut to 88") << QString(90, 'a') << 90 << 88 << QString(88, 'a') + kEllipsis;
        // 87 'a' plus the emoji make the 88 kept characters. The cut must keep both UTF-16 units
        // of the emoji rather than stopping between them.
        QTest::newRow("an emoji at the cut stays whole")
            << QString(87, 'a') + kEmoji + QString(10, 'b') << 90 << 88 << QString(87, 'a') + kEmoji + kEllipsis;
        // 89 emoji take 178 UTF-16 units but are only 89 characters, which is below the limit of
        // 90, so nothing is cut.
        QTest::newRow("emoji count as one character each")
            << kEmoji.repeated(89) << 90 << 88 << kEmoji.repeated(89);
        // "Straße " plus the emoji is 8 characters, so 63 repeats make 504. Keeping 110 gives 13
        // whole repeats (104 characters) plus "Straße" (6 characters), and the ellipsis follows.
        QTest::newRow("500 characters of address with emoji")
            << (QStringLiteral("Straße ") + kEmoji).repeated(63) << 112 << 110
            << (QStringLiteral("Straße ") + kEmoji).repeated(13) + QStringLiteral("Straße") + kEllipsis;
    }

    void truncation()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, keep);
        QFETCH(QString, expected);
        QCOMPARE(truncatedText(text, limit, keep), expected);
        const QString cut = truncatedText(text, limit, keep);
        // Besides the exact match, no high surrogate may be left without the low surrogate that
        // completes it.
        for (qsizetype i = 0; i < cut.size(); ++i)
            QVERIFY(!cut.at(i).isHighSurrogate() || (i + 1 < cut.size() && cut.at(i + 1).isLowSurrogate()));
    }

    void clientTextOnOneLine()
    {
        // Each line break of the address becomes " · ", and the client number is set in front with
        // " - ".
        QCOMPARE(clientText("K-1", "Anna\nMain St 1\nBerlin"), QStringLiteral("K-1 - Anna \u00b7 Main St 1 \u00b7 Berlin"));
        // Empty inputs still give the separator, so the helper always returns " - " at least.
        QCOMPARE(clientText("", ""), QStringLiteral(" - "));
    }

    void userTextIsEscaped()
    {
        AccountBookEntry entry;
        entry.title = "<b>Bold</b> & \"quoted\"";
        entry.subject = "<script>x</script>";
        entry.address = "a & b";
        // All three user fields go into the entry's HTML. The checks show the markup, ampersands
        // and quotes as entities, and no raw tag survives.
        const QString html = entryHtml(entry);
        QVERIFY(html.contains("&lt;b&gt;Bold&lt;/b&gt; &amp; &quot;quoted&quot;"));
        QVERIFY(html.contains("&lt;script&gt;x&lt;/script&gt;"));
        QVERIFY(!html.contains("<b>") && !html.contains("<script>"));
        QVERIFY(companyNameHtml("<i>A</i>").contains("&lt;i&gt;A&lt;/i&gt;"));
    }

    // Three documents: one page in date order, the list's own order untouched, texts printed as typed,
    // the second entry shaded and the others not.
    void threeDocuments()
    {
        BookFixture f;
        // Offsets 20, 3 and 11 give RE-20, RE-3 and RE-11. Date order is therefore listed[1],
        // listed[2], listed[0].
        const QList<Record *> listed = f.documents({20, 3, 11});
        listed[1]->setValue("title", "<Müller & Söhne> \"AG\"");
        // 500 characters of address force clientText's output to be cut in the PDF.
        listed[2]->setValue("address", QString(500, 'x'));
        const QList<Record *> before = f.session.invoicesController.arrangedObjects();
        const QList<Record *> order = accountBookOrder(before);
        QCOMPARE(order, (QList<Record *>{listed[1], listed[2], listed[0]}));
        // accountBookOrder returns a new list and leaves the controller's arranged order as it
        // was.
        QCOMPARE(f.session.invoicesController.arrangedObjects(), before);

        auto book = accountBookDocument(order, f.texts());
        QByteArray data = book->PDFDocument();
        QBuffer buffer;
        auto pdf = readPdf(data, buffer);
        QCOMPARE(pdf->pageCount(), 1);
        const QString text = pdf->getAllText(0).text().simplified();
        for (const char *expected : {"Acme & <Söhne>", "<Müller & Söhne> \"AG\"", "1 / 1", "Invoice No.", "RE-3",
                                     "1,234.50", "Description", "K-7 - Anna Weber \u00b7 Hauptstr. 1 \u00b7 10115 Berlin"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The entries appear on the page in date order, not in the order they were inserted.
        QVERIFY(text.indexOf("RE-3") < text.indexOf("RE-11") && text.indexOf("RE-11") < text.indexOf("RE-20"));
        // "K-7 - " and the address: 110 characters, then the ellipsis.
        QCOMPARE(text.count('x'), 104);
        // The cut text ends with a space and the ellipsis right after the last kept x.
        QVERIFY(text.contains(QStringLiteral("x \u2026")));

        // Views: footer, then company name, header, rule and the entries.
        const auto &views = book->pages()[0]->view().subviews();
        QCOMPARE(views.size(), size_t(1 + 3 + 3));
        // 595 × 842 is A4 in points, so the view frames can be used directly as pixel coordinates.
        const QImage page = pdf->render(0, QSize(595, 842));
        for (int entry = 1; entry <= 3; ++entry) {
            // The footer and three head views come first, so entry n sits at index 3 + n and entry
            // 1 at index 4.
            const PrinterTextView &view = *views[3 + entry];
            // Only the second entry has a background colour: shading alternates, starting
            // unshaded.
            QCOMPARE(view.backgroundColor().isValid(), entry % 2 == 0);
            // A point inside the block's left edge, where no text is drawn.
            const QColor pixel = page.pixelColor(int(view.frame().left()) + 2, int(view.frame().center().y()));
            // The page is rendered on a transparent ground: only a fill leaves colour.
            QCOMPARE(pixel.alpha() > 0 && pixel.red() < 255, entry % 2 == 0);
        }
    }

    void hundredTwentyDocuments()
    {
        BookFixture f;
        QList<int> days;
        // The offsets are inserted newest first, so the last check proves the book still lists
        // RE-0 before RE-119.
        for (int i = 119; i >= 0; --i)
            days << i;
        f.documents(days);
        auto book = accountBookDocument(accountBookOrder(f.session.invoicesController.arrangedObjects()), f.texts());
        QByteArray data = book->PDFDocument();
        // When KEFT_KEEP_PDF names a path, the generated PDF is also written there for inspection.
        if (!qEnvironmentVariableIsEmpty("KEFT_KEEP_PDF")) {
            QFile out(qEnvironmentVariable("KEFT_KEEP_PDF"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(data);
        }
        QBuffer buffer;
        auto pdf = readPdf(data, buffer);
        const int pages = pdf->pageCount();
        // More than two pages ensures the check below also covers a middle page's footer.
        QVERIFY(pages > 2);
        QCOMPARE(book->overfullBlocks(), 0);
        QString all;
        for (int page = 0; page < pages; ++page) {
            // QtPdf reads the wide spaces of the small footer face as line breaks.
            const QString text = pdf->getAllText(page).text().simplified();
            // Each page's footer must read "page / pages", for example "2 / 5".
            QVERIFY2(text.contains(QStringLiteral("%1 / %2").arg(page + 1).arg(pages)), qPrintable(text));
            // QtPdf spaces some runs out letter by letter: compare without white space.
            all += QString(text).remove(' ');
        }
        for (int day = 0; day < 120; ++day)
            QVERIFY2(all.contains(QStringLiteral("RE-%1Title").arg(day)), qPrintable(QString::number(day)));
        QVERIFY(all.indexOf("RE-0Title") < all.indexOf("RE-119Title"));
    }

    // Every date and amount stays on one line of its cell: the widest date of each language's short form, and
    // amounts from the millions to the largest a document's single-precision calculation can reach. A line of the
    // PDF's text that holds the start of a value holds all of it.
    void widestValuesStayWhole_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("English") << "en_US" << QStringList{"12/28/24", "10/20/08"}
                                 << QStringList{"2,620,966.38", "-999,999,999,999.99",
                                                "340,282,346,638,528,860,000,000,000,000,000,000,000.00"};
        QTest::newRow("German") << "de_DE" << QStringList{"28.12.24", "20.10.08"}
                                << QStringList{"2.620.966,38", "-999.999.999.999,99",
                                               "340.282.346.638.528.860.000.000.000.000.000.000.000,00"};
    }

    void widestValuesStayWhole()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, amounts);
        BookFixture f;
        const QList<Record *> listed = f.documents({0, 1, 2});
        // The largest float, widened to double, is the highest amount the table must fit,
        // formatted as the long figure in the data rows. The third date repeats the first.
        const double values[] = {2620966.38, -999999999999.99, double(std::numeric_limits<float>::max())};
        // 28 December and 20 October give two-digit days and months, the widest short dates in
        // both locales.
        const QDate days[] = {QDate(2024, 12, 28), QDate(2008, 10, 20), QDate(2024, 12, 28)};
        for (int i = 0; i < 3; ++i) {
            listed[i]->setValue("amount", values[i]);
            listed[i]->setValue("subAmount", values[i]);
            listed[i]->setValue("date", QDateTime(days[i], QTime(10, 0)));
            listed[i]->setValue("due", QDateTime(days[i], QTime(10, 0)));
            listed[i]->setValue("number", QStringLiteral("RE-%1").arg(i));
        }
        AccountBookTexts texts = f.texts();
        texts.localeName = locale;
        auto book = accountBookDocument(accountBookOrder(listed), texts);
        QByteArray data = book->PDFDocument();
        if (!qEnvironmentVariableIsEmpty("KEFT_KEEP_PDF")) {
            QFile out(qEnvironmentVariable("KEFT_KEEP_PDF"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(data);
        }
        QBuffer buffer;
        auto pdf = readPdf(data, buffer);
        QCOMPARE(pdf->pageCount(), 1);
        // QtPdf spaces some runs out letter by letter: compare each line without white space.
        QStringList lines = pdf->getAllText(0).text().split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}]+")));
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral("\\s")));
        // A value counts as whole only when a single line holds it entirely, so a wrapped date or
        // amount fails.
        const auto onOneLine = [&lines](const QString &value) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(value); });
        };
        for (const QString &value : dates + amounts)
            QVERIFY2(onOneLine(value), qPrintable(value + " in\n" + lines.join('\n')));
    }

    void emptyListGivesTheHeadOnOnePage()
    {
        BookFixture f;
        // With no documents, the book still has one page holding the footer and the three head
        // views.
        auto book = accountBookDocument({}, f.texts());
        QCOMPARE(book->pages().size(), size_t(1));
        QCOMPARE(book->pages()[0]->view().subviews().size(), size_t(4));
    }

    void printShowsTheHintOnceAndHandsTheFileOn()
    {
        BookFixture f;
        f.documents({1, 2});
        KeptPanel panel;
        // Printing twice shows the hint only the first time. The flag stored in defaults keeps it
        // from showing again, while the file is handed to the panel both times.
        QVERIFY(printAccountBook(f.session, panel, "en_US"));
        QVERIFY(printAccountBook(f.session, panel, "en_US"));
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("Hint!"));
        QVERIFY(f.defaults.boolean("isAccountBookPrintHintShown"));
        QCOMPARE(panel.printed.size(), 2);
        QFile file(panel.printed[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        // The written PDF must not be readable by group or others.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    void unwritableBookIsReported()
    {
        BookFixture f;
        // The hint is marked as shown, so the only alert left to see is the error.
        f.defaults.setValue("isAccountBookPrintHintShown", true);
        // Writing into a folder that does not exist fails. printAccountBook then returns false and
        // never calls the panel.
        f.session.setWorkingFolder(f.dir.filePath("missing/folder"));
        KeptPanel panel;
        QVERIFY(!printAccountBook(f.session, panel, "en_US"));
        QCOMPARE(panel.printed.size(), 0);
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("Error!"));
    }
};

QTEST_MAIN(TestAccountBook)
#include "tst_accountbook.moc"
