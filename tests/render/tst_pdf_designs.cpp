// Every built-in design printed to PDF: the design preview's sample document and real invoices, on A4 and US
// letter, and a typical German invoice with a two-line legal footer on A4. Set KEFT_KEEP_PDF_DIR to a folder to
// keep the PDFs for a look (pdftoppm -png turns them into images).

#undef QT_WIDGETS_LIB
#include <QtTest>

#include "../records/sessionfixture.h"
#include "tst_pdf_support.h"

#include "records/calc/invoicecalculation.h"
#include "records/plist/plistfile.h"
#include "render/html/htmlbuilder.h"
#include "render/html/valueformatter.h"
#include "render/footer/footerstamp.h"
#include "render/pdf/documentpaper.h"
#include "render/sample/sampledocument.h"
#include "render/seeding/builtindesigns.h"

#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

using namespace keft;
using keft::testing::renderAndWait;

namespace {

// Expected on every rendered page, and matched through hasText, so line breaks that extraction
// puts inside the name do not matter.
const QString kCompany = QStringLiteral("Hartmann Werkstatt GmbH");
const QString kLocale = QStringLiteral("en_US");
const QString kGermanLocale = QStringLiteral("de_DE");

// The row index is used both into this list, for names in data tags and output files, and into
// m_designs, for the design records; initTestCase checks only that the two have the same size.
QList<BuiltInDesign> builtInDesigns()
{
    return firstRunDesigns() + keft2Designs();
}

// Reads the bundled defaults for a language from the resources, for example
// ":/defaults/defaultPrefsGerman.plist". A file that cannot be opened or parsed only logs a
// warning, and the invalid root then converts to an empty map.
QVariantMap defaultsFile(const QString &language)
{
    QFile file(QStringLiteral(":/defaults/defaultPrefs%1.plist").arg(language));
    QVariant root;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !plist::readAny(file.readAll(), &root, &error))
        qWarning() << language << "defaults not readable:" << error;
    return root.toMap();
}

// Merged after the language defaults in initTestCase, so these values override them;
// printBorderless set to false gives framed margins to every layout built from these preferences.
const QVariantMap kCompanySettings = {
    {"prefsName", kCompany},
    {"prefsSlogan", "Brakes, tyres and honest work since 1987"},
    {"prefsContact", "Am Mühlbach 12\n80331 München\n+49 89 1234567"},
    {"prefsLetterbox", "Hartmann Werkstatt GmbH · Am Mühlbach 12 · 80331 München"},
    {"tax1Enabled", true},
    {"printBorderless", false},
};

// Text extraction may break a line anywhere, down to one glyph per line: compare without white space.
QString squeezed(QString text)
{
    // Static, so the expression is compiled once; the text is taken by value, so removing the
    // white space changes only this copy.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// Both sides are squeezed, so "Hartmann Werkstatt GmbH" still matches when extraction yields
// "Hartmann\nWerk statt GmbH".
bool hasText(const QString &pageText, const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return squeezed(pageText).contains(squeezed(text), cs);
}

// Where `text` stands on the page, in points; white space that text extraction put between its letters is
// allowed. Empty when it is not there.
QRectF textBounds(QPdfDocument &pdf, int page, const QString &text)
{
    // Each character is escaped and the characters are joined by \s*, so "KB-2" becomes
    // K\s*B\s*\-\s*2. The match offsets into the extracted text go to getSelectionAtIndex, which
    // takes character indices into the same page text; when nothing matches, an empty QRectF comes
    // back.
    QStringList letters;
    for (const QChar letter : text)
        letters << QRegularExpression::escape(QString(letter));
    const QRegularExpression pattern(letters.join(QStringLiteral("\\s*")));
    const QRegularExpressionMatch match = pattern.match(pdf.getAllText(page).text());
    if (!match.hasMatch())
        return {};
    return pdf.getSelectionAtIndex(page, int(match.capturedStart()), int(match.capturedLength())).boundingRectangle();
}

// Title, quantity and price are required; the article number and subtitle default to empty and the
// unit to "pcs", which lets the English items give only the first three fields.
struct ItemValues
{
    QString title;
    double quantity;
    double price;
    QString sku = {};
    QString subtitle = {};
    QString unit = QStringLiteral("pcs");
};

// A workshop's everyday invoice: eight lines, some with a second line, article numbers with hyphens. The titles
// are of many lengths, so in every design some article number comes to the end of a line.
const QList<ItemValues> kGermanItems = {
    {"Bremsbeläge Vorderachse", 1, 89.9, "KB-2024-0017", "Keramik, mit Verschleißanzeiger", "Satz"},
    {"Bremsscheiben vorn, belüftet", 2, 64.5, "KB-2024-0018", {}, "Stk."},
    {"Motoröl 5W-30 vollsynthetisch, Longlife", 5.5, 14.8, "KB-2023-0412", {}, "l"},
    {"Ölfilter mit Dichtring und Ablassschraube", 1, 12.9, "KB-2022-1187", {}, "Stk."},
    {"Innenraumfilter mit Aktivkohle, allergikergeeignet", 1, 34.9, "KB-2024-0233", {}, "Stk."},
    {"Scheibenwischer-Set vorn 600/450 mm, Flachbalkenwischer", 1, 39.9, "KB-2021-0964", {}, "Satz"},
    {"Arbeitszeit Kfz-Mechatroniker", 2.5, 78, "AZ-2024-0001", "Bremsen vorn, Inspektion nach Herstellervorgabe", "Std."},
    {"Entsorgung Altöl, Filter und Bremsteile", 1, 9.5, "UM-2024-0003", {}, "psch."},
};

// The legal footer a German workshop writes: company, register and bank on two lines.
const QString kGermanFooter =
    QStringLiteral("Hartmann Werkstatt GmbH · Geschäftsführer: Karl Hartmann · Amtsgericht München HRB 204711 · "
                   "USt-IdNr. DE281947365\nStadtsparkasse München · IBAN DE12 7015 0000 0012 3456 78 · BIC SSKMDEMMXXX");
// A word from the first line of the footer, used as its marker; none of the item texts or other
// invoice fields set here contain it.
const QString kGermanFooterStart = QStringLiteral("Amtsgericht");

// Formats the document's amount field with the locale and the settings' date pattern, giving the
// string the tests look for on a page as the invoice total.
QString formattedTotal(const Record &document, const UserDefaults &settings, const QString &locale)
{
    return ValueFormatter(locale, settings.string("prefsDatePattern")).stringFromNumber(document.value("amount"));
}

} // namespace

class PdfDesignsTest : public QObject
{
    Q_OBJECT
public:
    // Set before the application object exists, as Qt WebEngine requires; printAsWritten uses the
    // web engine directly too.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void initTestCase();
    void documentsFitOnePage_data();
    void documentsFitOnePage();
    void longInvoiceFlowsOntoSeveralPages_data();
    void longInvoiceFlowsOntoSeveralPages();
    void germanInvoiceFitsOneA4Page_data();
    void germanInvoiceFitsOneA4Page();
    void longGermanInvoiceEndsWithTheFooter_data();
    void longGermanInvoiceEndsWithTheFooter();
    void printsWhatThePagePrintsAsWritten_data();
    void printsWhatThePagePrintsAsWritten();

private:
    Record *invoice(const QString &number, const QList<ItemValues> &items);
    Record *germanInvoice(const QString &number, const QList<ItemValues> &items);
    QString renderToPdf(const QString &html, const UserDefaults &settings, const QString &name);
    QString printAsWritten(const QString &html, const UserDefaults &settings, const QString &name);

    // Provides the temporary folder, the English preferences, the object store, the log, the clock
    // and the document factory used below.
    test::SessionFixture m_fixture;
    // Declared after m_fixture, and members are built in declaration order, so the fixture's
    // folder exists when this path is made.
    UserDefaults m_german{m_fixture.dir.filePath(QStringLiteral("german.plist"))};
    PdfEngine m_engine;
    // A profile separate from the engine's pages; printAsWritten switches scripts off and
    // backgrounds on in its settings.
    QWebEngineProfile m_plainProfile;
    QList<Record *> m_designs;
    // The invoices are built once in initTestCase and reused by every row; only the paper setting
    // in the preferences changes between rows.
    Record *m_shortInvoice = nullptr;
    Record *m_longInvoice = nullptr;
    Record *m_germanInvoice = nullptr;
    Record *m_longGermanInvoice = nullptr;
    // KEFT_KEEP_PDF_DIR if it is set, otherwise a folder inside the fixture's temporary directory.
    QString m_outputFolder;
};

// The English preferences come from the English defaults plus the company; the German ones from
// the German defaults plus the company, a German slogan and contact, A4 paper and the legal
// footer. Both design sets are loaded and their count must match builtInDesigns. The long invoice
// has 60 items, with quantities cycling 2, 3, 4, 1 (i % 4 + 1) and prices of 12.5 + i, so the
// first is 2 at 13.50; the long German one repeats the eight German items five times, 40 in all.
void PdfDesignsTest::initTestCase()
{
    QVERIFY(m_fixture.context);
    m_fixture.defaults.merge(defaultsFile("English"));
    m_fixture.defaults.merge(kCompanySettings);
    m_fixture.defaults.setValue("tax1Title", "VAT");
    m_german.merge(defaultsFile("German"));
    m_german.merge(kCompanySettings);
    m_german.setValue("prefsSlogan", "Bremsen, Reifen und ehrliche Arbeit seit 1987");
    m_german.setValue("prefsContact", "Am Mühlbach 12\n80331 München\nTel. +49 89 1234567\n"
                                      "service@hartmann-werkstatt.de\nwww.hartmann-werkstatt.de");
    m_german.setValue("tempPaperSize", 2);
    m_german.setValue("tempInvFooter", kGermanFooter);
    QVERIFY(loadTemplates(*m_fixture.context, m_fixture.defaults, m_fixture.log));
    QVERIFY(loadKeft2Template(*m_fixture.context, m_fixture.defaults, m_fixture.log));
    m_designs = m_fixture.context->fetchAll("Design");
    QCOMPARE(m_designs.size(), builtInDesigns().size());

    m_shortInvoice = invoice("2025-0042", {{"Brake pads, front axle", 2, 89.9},
                                           {"Oil change 5W-30 with filter", 1, 54.5},
                                           {"Labour (hours)", 1.5, 78}});
    QList<ItemValues> many;
    for (int i = 1; i <= 60; ++i)
        many.append({QStringLiteral("Spare part number %1").arg(i), double(i % 4 + 1), 12.5 + i});
    m_longInvoice = invoice("2025-0043", many);
    m_germanInvoice = germanInvoice("RE-2025-0044", kGermanItems);
    QList<ItemValues> manyGerman;
    for (int i = 0; i < 5; ++i)
        manyGerman += kGermanItems;
    m_longGermanInvoice = germanInvoice("RE-2025-0045", manyGerman);

    m_outputFolder = qEnvironmentVariable("KEFT_KEEP_PDF_DIR");
    if (m_outputFolder.isEmpty())
        m_outputFolder = m_fixture.dir.filePath("pdfs");
    QVERIFY(QDir().mkpath(m_outputFolder));
}

// Every item carries 19 % VAT, both as the applied flag and as the percentage. calculateInvoice
// runs only after all the items are added, so the amount that formattedTotal reads covers all of
// them.
Record *PdfDesignsTest::invoice(const QString &number, const QList<ItemValues> &items)
{
    Record *document = m_fixture.addDocument(0);
    document->setValue("number", number);
    document->setValue("title", "Invoice");
    document->setValue("address", "Anna Berger\nLindenweg 4\n80331 München");
    document->setValue("clientNumber", "K-1007");
    document->setValue("subject", "Service of your car M-AB 1234");
    document->setValue("due", m_fixture.clock.now().addDays(14));
    document->setValue("conditions", "Payable within 14 days without deduction.");
    document->setValue("tax1Percent", 0.19);
    for (const ItemValues &values : items) {
        Record *item = m_fixture.context->insert("Item");
        item->setValue("title", values.title);
        item->setValue("unit", values.unit);
        item->setValue("sku", values.sku);
        item->setValue("subtitle", values.subtitle);
        item->setValue("unitCount", values.quantity);
        item->setValue("baseAmount", values.price);
        item->setValue("isTax1Applied", true);
        item->setValue("tax1Percent", 0.19);
        item->setValue("tax1Title", "VAT");
        document->addToSet("items", item);
    }
    calculateInvoice(*document, m_fixture.defaults, m_fixture.log);
    return document;
}

// The invoice as a German workshop writes it: salutation, introduction, conditions and its legal footer.
Record *PdfDesignsTest::germanInvoice(const QString &number, const QList<ItemValues> &items)
{
    // Starts from invoice(), so the totals are already calculated, and the fields changed here are
    // text only. misc1 and the footer come from the German preferences, the footer being the one
    // set in initTestCase.
    Record *document = invoice(number, items);
    document->setValue("title", "Rechnung");
    document->setValue("address", "Berger Logistik GmbH\nFrau Anna Berger\nLindenweg 4\n80331 München");
    document->setValue("customerName", "Sehr geehrte Frau Berger");
    document->setValue("subject", "Inspektion und Bremsen Ihres Fahrzeugs M-AB 1234");
    document->setValue("misc1", m_german.string("tempInvMisc"));
    document->setValue("conditions", "Bitte überweisen Sie den Gesamtbetrag innerhalb von 14 Tagen ohne Abzug "
                                     "unter Angabe der Rechnungsnummer.");
    document->setValue("footer", m_german.string("tempInvFooter"));
    const QList<Record *> lines = document->relatedSet("items");
    for (Record *item : lines)
        item->setValue("tax1Title", "USt.");
    return document;
}

// The base folder is the fixture's, and the page layout comes from the given preferences, so paper
// and margins follow tempPaperSize and printBorderless. An empty path means no answer or no file
// written, which callers turn into a failed check.
QString PdfDesignsTest::renderToPdf(const QString &html, const UserDefaults &settings, const QString &name)
{
    const QString path = QDir(m_outputFolder).filePath(name + QStringLiteral(".pdf"));
    const auto result = renderAndWait(m_engine, {html, m_fixture.dir.path(), documentPageLayout(settings), path});
    if (!result || !result->written())
        return {};
    return path;
}

// Four rows per design: the design preview's sample document and the short invoice, each on A4
// (setting 2) and on letter (setting 0).
void PdfDesignsTest::documentsFitOnePage_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("paperSetting");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<bool>("sample");

    const QList<BuiltInDesign> designs = builtInDesigns();
    for (int index = 0; index < designs.size(); ++index) {
        for (bool sample : {true, false}) {
            const char *document = sample ? "sample" : "invoice";
            const QString name = designs[index].resource;
            QTest::addRow("%s %s A4", qPrintable(name), document) << index << 2 << QSizeF(595, 842) << sample;
            QTest::addRow("%s %s letter", qPrintable(name), document) << index << 0 << QSizeF(612, 792) << sample;
        }
    }
}

// The paper is set in the shared preferences before building, because renderToPdf reads the layout
// from them. The sample's expected total is 3351.27 taken through float; the invoice's is its
// calculated amount. Each document must fit one sheet of the right size, show the company and the
// total, and leave no run of capitals and digits between percent signs, such as %ABC1%.
void PdfDesignsTest::documentsFitOnePage()
{
    QFETCH(int, design);
    QFETCH(int, paperSetting);
    QFETCH(QSizeF, paper);
    QFETCH(bool, sample);

    m_fixture.defaults.setValue("tempPaperSize", paperSetting);
    const Record *record = m_designs.at(design);
    QString html;
    QString total;
    if (sample) {
        html = SampleDocument(m_fixture.defaults, m_fixture.clock, kLocale, m_fixture.dir.path()).invoiceHTMLString(record);
        total = ValueFormatter(kLocale, QString()).stringFromNumber(double(3351.27f));
    } else {
        const HtmlBuilder builder(m_fixture.defaults, kLocale, m_fixture.dir.path());
        html = builder.invoiceHTMLStringFromInvoice(
            {record, m_shortInvoice, RenderMode::Normal, {}, m_shortInvoice->relatedSet("items")});
        total = formattedTotal(*m_shortInvoice, m_fixture.defaults, kLocale);
    }
    const QString path = renderToPdf(html, m_fixture.defaults, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(!path.isEmpty());

    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    const QSizeF size = pdf.pagePointSize(0);
    QVERIFY2(qAbs(size.width() - paper.width()) <= 1.5 && qAbs(size.height() - paper.height()) <= 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const QString text = pdf.getAllText(0).text();
    QVERIFY2(hasText(text, kCompany), qPrintable(text));
    QVERIFY2(hasText(text, total), qPrintable(total + " in\n" + text));
    static const QRegularExpression token(QStringLiteral("%[A-Z0-9]+%"));
    QVERIFY2(!token.match(text).hasMatch(), qPrintable(token.match(text).captured()));
}

void PdfDesignsTest::longInvoiceFlowsOntoSeveralPages_data()
{
    QTest::addColumn<int>("design");
    const QList<BuiltInDesign> designs = builtInDesigns();
    for (int index = 0; index < designs.size(); ++index)
        QTest::addRow("%s", qPrintable(designs[index].resource)) << index;
}

// Every page but the last must show the items heading from locDescription, compared
// case-insensitively so that a heading shown in capitals still counts; the last page must show it
// only if it still holds items. The last item must fall on the last or the next-to-last page, so
// with three pages on page 2 or 3, and the total must be on the last.
void PdfDesignsTest::longInvoiceFlowsOntoSeveralPages()
{
    QFETCH(int, design);

    m_fixture.defaults.setValue("tempPaperSize", 2);
    const HtmlBuilder builder(m_fixture.defaults, kLocale, m_fixture.dir.path());
    const QString html = builder.invoiceHTMLStringFromInvoice(
        {m_designs.at(design), m_longInvoice, RenderMode::Normal, {}, m_longInvoice->relatedSet("items")});
    const QString path = renderToPdf(html, m_fixture.defaults, QStringLiteral("%1-60-items").arg(builtInDesigns()[design].resource));
    QVERIFY(!path.isEmpty());

    const QStringList pages = keft::testing::pageTexts(path);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    const QString heading = m_fixture.defaults.string("locDescription");
    for (int page = 0; page < pages.size(); ++page) {
        if (page < pages.size() - 1 || hasText(pages[page], QStringLiteral("Spare part number")))
            QVERIFY2(hasText(pages[page], heading, Qt::CaseInsensitive), qPrintable(QStringLiteral("no items heading on page %1").arg(page + 1)));
    }
    const QString last = QStringLiteral("Spare part number 60");
    const int lastItemPage = int(std::find_if(pages.begin(), pages.end(), [&](const QString &t) { return hasText(t, last); })
                                 - pages.begin());
    QVERIFY2(lastItemPage >= pages.size() - 2, qPrintable(QString::number(lastItemPage)));
    QVERIFY(hasText(pages.last(), formattedTotal(*m_longInvoice, m_fixture.defaults, kLocale)));
}

// The same single row per design as the long-invoice test.
void PdfDesignsTest::germanInvoiceFitsOneA4Page_data()
{
    longInvoiceFlowsOntoSeveralPages_data();
}

// Eight lines with the legal footer on one A4 page, every article number on one line.
void PdfDesignsTest::germanInvoiceFitsOneA4Page()
{
    QFETCH(int, design);

    // German preferences and locale throughout, so the layout is A4 and the footer is the one set
    // in initTestCase.
    const HtmlBuilder builder(m_german, kGermanLocale, m_fixture.dir.path());
    const QString html = builder.invoiceHTMLStringFromInvoice(
        {m_designs.at(design), m_germanInvoice, RenderMode::Normal, {}, m_germanInvoice->relatedSet("items")});
    const QString path = renderToPdf(html, m_german, QStringLiteral("%1-german").arg(builtInDesigns()[design].resource));
    QVERIFY(!path.isEmpty());

    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    const QStringList pages = keft::testing::pageTexts(path);
    QVERIFY2(pages.size() == 1, qPrintable(QStringLiteral("%1 pages, the last: %2").arg(pages.size()).arg(pages.last())));
    const QSizeF size = pdf.pagePointSize(0);
    QVERIFY2(qAbs(size.width() - 595) <= 1.5 && qAbs(size.height() - 842) <= 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(hasText(pages[0], formattedTotal(*m_germanInvoice, m_german, kGermanLocale)));
    QVERIFY(hasText(pages[0], kGermanFooterStart));
    // Every article number must be found and be less than 12 points high; "KB-2024-0017" split at
    // a hyphen across two lines would give a box about two lines tall.
    for (const ItemValues &item : kGermanItems) {
        const QRectF bounds = textBounds(pdf, 0, item.sku);
        QVERIFY2(!bounds.isEmpty(), qPrintable(item.sku));
        // One line of small type is well under 12 points high; a broken number spans two lines.
        QVERIFY2(bounds.height() < 12, qPrintable(QStringLiteral("%1 is %2 pt high").arg(item.sku).arg(bounds.height())));
    }
}

void PdfDesignsTest::longGermanInvoiceEndsWithTheFooter_data()
{
    longInvoiceFlowsOntoSeveralPages_data();
}

// Forty lines run onto further pages; the legal footer comes once, on the last page, after the total.
void PdfDesignsTest::longGermanInvoiceEndsWithTheFooter()
{
    QFETCH(int, design);

    const HtmlBuilder builder(m_german, kGermanLocale, m_fixture.dir.path());
    const QString html = builder.invoiceHTMLStringFromInvoice(
        {m_designs.at(design), m_longGermanInvoice, RenderMode::Normal, {}, m_longGermanInvoice->relatedSet("items")});
    const QString path = renderToPdf(html, m_german, QStringLiteral("%1-german-40-items").arg(builtInDesigns()[design].resource));
    QVERIFY(!path.isEmpty());

    const QStringList pages = keft::testing::pageTexts(path);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    // The footer must be absent from every page but the last, and then present on the last page
    // together with the total.
    for (int page = 0; page < pages.size() - 1; ++page)
        QVERIFY2(!hasText(pages[page], kGermanFooterStart), qPrintable(QStringLiteral("footer on page %1").arg(page + 1)));
    QVERIFY(hasText(pages.last(), kGermanFooterStart));
    QVERIFY(hasText(pages.last(), formattedTotal(*m_longGermanInvoice, m_german, kGermanLocale)));
}

// The page exactly as the design wrote it, loaded and printed by a bare page of the HTML engine: what a document
// printed before the engine prepared its pages for print.
QString PdfDesignsTest::printAsWritten(const QString &html, const UserDefaults &settings, const QString &name)
{
    // Scripts are off, as in the engine, whose pages run none, and backgrounds are printed; these
    // settings belong to m_plainProfile, so setting them on every call changes nothing else.
    QWebEngineSettings &engineSettings = *m_plainProfile.settings();
    engineSettings.setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    engineSettings.setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    QWebEnginePage page(&m_plainProfile);
    QEventLoop loop;
    bool loaded = false;
    connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // The trailing slash makes the folder itself the base, so a relative URL such as Logo.png
    // resolves inside it rather than beside it.
    page.setHtml(html, QUrl::fromLocalFile(m_fixture.dir.path() + QLatin1Char('/')));
    // Waits for loadFinished or for the 60-second timer; on a timeout loaded stays false and no
    // path is returned.
    loop.exec();
    if (!loaded)
        return {};
    QByteArray pdf;
    // printToPdf answers asynchronously with the bytes, which are empty on failure; the second
    // timer bounds this wait too, and empty bytes or a short write give an empty path.
    page.printToPdf(
        [&](const QByteArray &bytes) {
            pdf = bytes;
            loop.quit();
        },
        documentPageLayout(settings));
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const QString path = QDir(m_outputFolder).filePath(name + QStringLiteral(".pdf"));
    QFile file(path);
    if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return path;
}

// Four documents per design: the short invoice, the 60-item one, the 40-item German one, and the
// 60-item one as a payment reminder.
void PdfDesignsTest::printsWhatThePagePrintsAsWritten_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("document");
    const QList<BuiltInDesign> designs = builtInDesigns();
    for (int index = 0; index < designs.size(); ++index) {
        for (const char *document : {"short", "long", "long German", "reminder"})
            QTest::addRow("%s %s", qPrintable(designs[index].resource), document) << index << QString::fromLatin1(document);
    }
}

// The engine prints a document faster than a bare page of the HTML engine, never differently: the same pages with
// the same text on each, and the same page footers stamped on them.
void PdfDesignsTest::printsWhatThePagePrintsAsWritten()
{
    QFETCH(int, design);
    QFETCH(QString, document);

    // Only the German row uses the German preferences and locale; the others share the fixture's,
    // set to A4 here. The reminder row prints the long invoice in PaymentReminder mode with its
    // own title and texts.
    const bool german = document == QLatin1String("long German");
    const UserDefaults &settings = german ? m_german : m_fixture.defaults;
    m_fixture.defaults.setValue("tempPaperSize", 2);
    const Record *invoice = document == QLatin1String("short") ? m_shortInvoice
                          : german                            ? m_longGermanInvoice
                                                              : m_longInvoice;
    const bool reminder = document == QLatin1String("reminder");
    const ModeTexts reminderTexts{QStringLiteral("Payment reminder"), QStringLiteral("Please pay within 7 days."),
                                  QStringLiteral("We thank you."), QStringLiteral("Hartmann Werkstatt GmbH")};
    const HtmlBuilder builder(settings, german ? kGermanLocale : kLocale, m_fixture.dir.path());
    const QString html = builder.invoiceHTMLStringFromInvoice(
        {m_designs.at(design), invoice, reminder ? RenderMode::PaymentReminder : RenderMode::Normal,
         reminder ? reminderTexts : ModeTexts{}, invoice->relatedSet("items")});
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString printed = renderToPdf(html, settings, name + QStringLiteral("-engine"));
    const QString asWritten = printAsWritten(html, settings, name + QStringLiteral("-as-written"));
    QVERIFY(!printed.isEmpty());
    QVERIFY(!asWritten.isEmpty());

    // Both outputs must have the same number of pages, with the same text on each.
    const QStringList pages = keft::testing::pageTexts(asWritten);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(keft::testing::pageTexts(printed), pages);

    // Page numbers and details are stamped onto both files in place, with the same path as input
    // and output; afterwards their texts must still match.
    PageFooter footer;
    footer.printNumbers = true;
    footer.printDetails = true;
    footer.pageOf = QStringLiteral("Page %ld of %ld");
    footer.jobTitle = QStringLiteral("Invoice ") + invoice->text("number");
    QVERIFY(stampPageFooter(printed, printed, footer, FileMode::Private));
    QVERIFY(stampPageFooter(asWritten, asWritten, footer, FileMode::Private));
    const QStringList stamped = keft::testing::pageTexts(asWritten);
    QCOMPARE(keft::testing::pageTexts(printed), stamped);
    // Both %1 markers take the page count, so for a three-page document the last page must read
    // "Page 3 of 3".
    const QString lastFooter = QStringLiteral("Page %1 of %1").arg(pages.size());
    QVERIFY2(hasText(stamped.last(), lastFooter), qPrintable(stamped.last()));
}

QTEST_MAIN(PdfDesignsTest)
#include "tst_pdf_designs.moc"
