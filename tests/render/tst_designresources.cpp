// The resources behind document rendering: the built-in designs (design files generated at build time), the
// new-design templates, the per-language defaults files and the design preview's sample items.

#include "records/plist/keyedarchive.h"
#include "records/plist/plistfile.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "render/footer/pageofformat.h"
#include "render/html/htmlbuilder.h"
#include "render/html/tokens.h"
#include "render/sample/previewitems.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

using namespace keft;

namespace {

// Built-in designs and whether the seeding marks them default. There is no "Temp010".
const QList<std::pair<QString, bool>> builtInDesigns = {
    {"Temp001", true},  {"Temp002", false}, {"Temp003", false}, {"Temp004", false}, {"Temp005", false},
    {"Temp006", false}, {"Temp007", false}, {"Temp008", false}, {"Temp009", false}, {"Temp11", false},
    {"Temp12", false},  {"Temp13", false},  {"Temp14", true},
};

const QStringList languages = {"English", "German", "French", "Spanish"};

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QVariantMap designDictionary(const QString &resource)
{
    QFile file(QStringLiteral(":/designs/%1.design").arg(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVariant root;
    QString error;
    if (!plist::unarchive(file.readAll(), &root, &error))
        return {};
    return root.toMap().value(QStringLiteral("designDic")).toMap();
}

QVariantMap readDefaultsFile(const QString &language)
{
    QFile file(QStringLiteral(":/defaults/defaultPrefs%1.plist").arg(language));
    QVariant root;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !plist::readAny(file.readAll(), &root, &error))
        return {};
    return root.toMap();
}

QStringList tokensIn(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("%[A-Z0-9]+%"));
    QStringList tokens;
    for (const QRegularExpressionMatch &match : token.globalMatch(text))
        tokens.append(match.captured());
    return tokens;
}

// A row's text runs through the row steps and then through the page steps that follow the item list.
QStringList rowTokens()
{
    const QStringList page = pageStepTokens();
    return rowStepTokens() + page.mid(page.indexOf(QStringLiteral("%ITEMSLIST%")) + 1);
}

// The families a style sheet names (font-family and the design's --font variables), without generic ones.
QStringList fontFamilies(const QString &css)
{
    static const QRegularExpression declaration(QStringLiteral(R"((?:font-family|--font|--heading-font)\s*:\s*([^;}]+))"));
    static const QStringList generic = {"serif", "sans-serif", "monospace", "cursive", "fantasy", "inherit"};
    QStringList families;
    for (const QRegularExpressionMatch &match : declaration.globalMatch(css)) {
        for (QString family : match.captured(1).split(QLatin1Char(','))) {
            family = family.trimmed().remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            if (!family.isEmpty() && !family.startsWith(QLatin1String("var(")) && !generic.contains(family))
                families.append(family);
        }
    }
    return families;
}

// The Debian packages ./dev installs before it builds and tests.
QStringList devPackages()
{
    static const QRegularExpression list(QStringLiteral(R"((?m)^PACKAGES=\(([^)]*)\))"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QRegularExpressionMatch match = list.match(resourceText(QStringLiteral(KEFT_SOURCE_DIR "/dev")));
    return match.captured(1).split(space, Qt::SkipEmptyParts);
}

// The font families in the files of those packages, read from the files themselves: what a fresh machine has
// after ./dev, whatever else this machine happens to hold.
QSet<QString> familiesOfDevPackages()
{
    QSet<QString> families;
    for (const QString &package : devPackages()) {
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), package});
        if (!dpkg.waitForFinished() || dpkg.exitCode() != 0)
            continue;
        for (const QString &file : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split(u'\n')) {
            if (!file.endsWith(QLatin1String(".ttf")) && !file.endsWith(QLatin1String(".otf")))
                continue;
            for (const QString &family : QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)))
                families.insert(family);
        }
    }
    return families;
}

// The layout of one rendered page, measured in the engine: where the address sits and whether the lines of the
// totals that have nothing to show take room.
struct PageLayout
{
    double recipientTopMm = -1;
    double recipientLeftMm = -1;
    double blankTotalsHeight = -1;   // summed height of the totals lines without text, in CSS pixels
    int blankTotalsLines = -1;
    int shownTotalsLines = -1;
    int linesWithoutAmount = -1;     // lines with text but no figure: a stray label or sign
    int blankFactsShown = -1;        // labelled facts without a value that still take room
};

// The width of the text area of an A4 page with 40 pt margins, in CSS pixels.
constexpr int textAreaWidthPx = 687;

PageLayout measure(const QString &html)
{
    QWebEngineView view;
    view.resize(textAreaWidthPx, 1100);
    view.page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view.show();
    QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
    view.setHtml(html);
    if (!loaded.wait(30000) || !loaded.first().first().toBool())
        return {};

    const QString script = QStringLiteral(R"js(
        (function () {
          const mm = px => px * 25.4 / 96;
          const recipient = document.querySelector('.recipient').getBoundingClientRect();
          const rows = Array.from(document.querySelectorAll('.totals tr'));
          const blank = rows.filter(r => r.innerText.trim() === '');
          const shown = rows.filter(r => r.innerText.trim() !== '');
          const facts = Array.from(document.querySelectorAll('[data-label]'))
                          .filter(e => e.textContent.trim() === '' && e.getBoundingClientRect().height > 0);
          return {
            recipientTopMm: mm(recipient.top), recipientLeftMm: mm(recipient.left),
            blankTotalsHeight: blank.reduce((sum, r) => sum + r.getBoundingClientRect().height, 0),
            blankTotalsLines: blank.length, shownTotalsLines: shown.length,
            linesWithoutAmount: shown.filter(r => !/[0-9]/.test(r.innerText)).length,
            blankFactsShown: facts.length
          };
        })())js");
    QVariant result;
    bool answered = false;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 30000))
        return {};
    const QVariantMap values = result.toMap();
    return {values.value("recipientTopMm").toDouble(), values.value("recipientLeftMm").toDouble(),
            values.value("blankTotalsHeight").toDouble(), values.value("blankTotalsLines").toInt(),
            values.value("shownTotalsLines").toInt(), values.value("linesWithoutAmount").toInt(),
            values.value("blankFactsShown").toInt()};
}

} // namespace

class TestDesignResources : public QObject
{
    Q_OBJECT

private slots:
    void builtInDesignFile_data();
    void builtInDesignFile();
    void builtInDesignsAreTheSeededSet();
    void designTexts_data();
    void designTexts();
    void renderedPage_data();
    void renderedPage();
    void defaultsFile_data();
    void defaultsFile();
    void defaultsFilesAgreeOnKeysAndTypes();
    void previewItems();
};

void TestDesignResources::builtInDesignFile_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("isDefault");
    for (const auto &[resource, isDefault] : builtInDesigns)
        QTest::newRow(qPrintable(resource)) << resource << isDefault;
}

// A design file is a keyed archive whose root holds the design's record dictionary under "designDic".
void TestDesignResources::builtInDesignFile()
{
    QFETCH(QString, resource);
    QFETCH(bool, isDefault);

    const QVariantMap design = designDictionary(resource);
    QVERIFY2(!design.isEmpty(), "the resource is missing or is no design file");
    QCOMPARE(design.value("class").toString(), QStringLiteral("Design"));
    QCOMPARE(QSet<QString>(design.keyBegin(), design.keyEnd()),
             QSet<QString>({"class", "uniqueID", "title", "invoice", "item", "css", "isDefault"}));
    for (const char *text : {"uniqueID", "title", "invoice", "item", "css"}) {
        QCOMPARE(design.value(text).typeId(), QMetaType::QString);
        QVERIFY2(!design.value(text).toString().trimmed().isEmpty(), text);
    }
    QCOMPARE(design.value("isDefault").typeId(), QMetaType::Bool);
    QCOMPARE(design.value("isDefault").toBool(), isDefault);
}

void TestDesignResources::builtInDesignsAreTheSeededSet()
{
    QStringList expected;
    QSet<QString> titles, identifiers;
    for (const auto &[resource, isDefault] : builtInDesigns) {
        expected.append(resource + QStringLiteral(".design"));
        const QVariantMap design = designDictionary(resource);
        titles.insert(design.value("title").toString());
        identifiers.insert(design.value("uniqueID").toString());
    }
    QStringList present = QDir(QStringLiteral(":/designs")).entryList(QDir::Files);
    present.sort();
    expected.sort();
    QCOMPARE(present, expected);
    QCOMPARE(titles.size(), builtInDesigns.size());
    QCOMPARE(identifiers.size(), builtInDesigns.size());
}

void TestDesignResources::designTexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("css");
    for (const auto &[resource, isDefault] : builtInDesigns) {
        const QVariantMap design = designDictionary(resource);
        QTest::newRow(qPrintable(resource)) << design.value("invoice").toString() << design.value("item").toString()
                                            << design.value("css").toString();
    }
    QTest::newRow("new-design templates") << resourceText(":/templates/Invoice.htm")
                                          << resourceText(":/templates/Item.htm") << resourceText(":/templates/CSS.css");
}

// Only tokens that a step replaces, each where its step runs; the style sheet in the page's <style>.
void TestDesignResources::designTexts()
{
    QFETCH(QString, page);
    QFETCH(QString, row);
    QFETCH(QString, css);
    QVERIFY(!page.isEmpty() && !row.isEmpty() && !css.isEmpty());

    QCOMPARE(page.count(QStringLiteral("%CSS%")), 1);
    QVERIFY2(page.contains(QRegularExpression(QStringLiteral(R"(<style[^>]*>\s*%CSS%\s*</style>)"))),
             "%CSS% must stand alone inside <style>");
    QCOMPARE(page.count(QStringLiteral("%ITEMSLIST%")), 1);

    const QStringList pageSteps = pageStepTokens();
    for (const QString &token : tokensIn(page))
        QVERIFY2(pageSteps.contains(token), qPrintable(QStringLiteral("page: %1 is no page token").arg(token)));
    const QStringList rowSteps = rowTokens();
    for (const QString &token : tokensIn(row))
        QVERIFY2(rowSteps.contains(token), qPrintable(QStringLiteral("row: %1 is replaced by no step").arg(token)));
    // The CSS is put into the page first, so every later step would run over it.
    QVERIFY2(tokensIn(css).isEmpty(), qPrintable(tokensIn(css).join(u' ')));
    // Rows land in the table body: a row text is table rows, never a whole document.
    QVERIFY(row.trimmed().startsWith(QLatin1String("<tr")));

    static const QSet<QString> installed = familiesOfDevPackages();
    for (const QString &family : fontFamilies(css))
        QVERIFY2(installed.contains(family), qPrintable(QStringLiteral("no package ./dev installs provides %1").arg(family)));
}

void TestDesignResources::renderedPage_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("everythingOn");
    for (const auto &[resource, isDefault] : builtInDesigns) {
        QTest::newRow(qPrintable(resource + QStringLiteral(" tax 1 only"))) << resource << false;
        QTest::newRow(qPrintable(resource + QStringLiteral(" all taxes, discount, shipping"))) << resource << true;
    }
}

// The designs through the document builder with the English defaults, measured in the engine. The address
// must sit in a window envelope's address field (DIN 5008: 20 mm from the left, the address zone from
// 62.7 mm down the page, i.e. 5.9 mm and 48.6 mm into a text area with 40 pt margins), and the totals must
// show exactly the lines that have something to show: switched-off taxes, no discount and no shipping leave
// no gap and no stray label or sign.
void TestDesignResources::renderedPage()
{
    QFETCH(QString, resource);
    QFETCH(bool, everythingOn);

    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    settings.merge(readDefaultsFile("English"));
    settings.setValue("tax2Enabled", everythingOn);
    settings.setValue("tax3Enabled", everythingOn);
    settings.setValue("showSingleTaxAmounts", everythingOn);
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QVERIFY2(context, qPrintable(error));

    Record *design = context->insert("Design");
    for (const auto &[key, value] : designDictionary(resource).asKeyValueRange()) {
        if (key != QLatin1String("class"))
            design->setValue(key, value);
    }
    Record *document = context->insert("Invoice");
    const QVariantMap values = {
        {"kind", 1}, {"title", "Invoice"}, {"number", "INV-2026-42"}, {"currency", "USD"},
        {"address", "Northwind Traders Ltd.\nAlex Sample\n12 Example Road\nSampletown, CA 90210"},
        {"date", QDateTime(QDate(2026, 3, 5), QTime(12, 0))}, {"due", QDateTime(QDate(2026, 3, 19), QTime(12, 0))},
        {"subAmount", 1000.0}, {"amount", 1140.0}, {"tax1Amount", 80.0}, {"tax1Percent", 0.08},
        {"tax2Amount", 50.0}, {"tax2Percent", 0.05}, {"tax3Amount", 10.0}, {"tax3Percent", 0.01},
        {"isDiscountEnabled", everythingOn}, {"discountKind", 1}, {"discountPercent", 0.1}, {"discountTitle", "Discount"},
        {"isShippingEnabled", everythingOn}, {"shippingAmount", 6.99}, {"shippingTitle", "Shipping"},
        {"hasShippingSubtitle", everythingOn}, {"shippingSubtitle", "Parcel service"},
    };
    for (const auto &[key, value] : values.asKeyValueRange())
        document->setValue(key, value);
    Record *item = context->insert("Item");
    for (const auto &[key, value] : QVariantMap{{"title", "Consulting"}, {"unit", "h"}, {"unitCount", 10.0},
                                                {"baseAmount", 100.0}, {"subAmount", 1000.0}, {"amount", 1140.0},
                                                {"isTax1Applied", true}, {"tax1Percent", 0.08}, {"tax1Amount", 80.0},
                                                {"isTax2Applied", everythingOn}, {"tax2Percent", 0.05},
                                                {"tax2Amount", 50.0}}.asKeyValueRange())
        item->setValue(key, value);
    document->addToSet("items", item);

    const HtmlBuilder builder(settings, QStringLiteral("en_US"), dir.path());
    const QString html = builder.invoiceHTMLStringFromInvoice({design, document, RenderMode::Normal, {}, {item}});
    QVERIFY2(tokensIn(html).isEmpty(), qPrintable(tokensIn(html).join(u' ')));

    const PageLayout layout = measure(html);
    QVERIFY2(layout.recipientTopMm >= 0, "the page did not load");
    QVERIFY2(qAbs(layout.recipientTopMm - 48.6) < 1.5, qPrintable(QString::number(layout.recipientTopMm)));
    QVERIFY2(qAbs(layout.recipientLeftMm - 5.9) < 1.5, qPrintable(QString::number(layout.recipientLeftMm)));
    // A collapsed table border lends half its width to the row beside it, so an empty line may keep a sliver.
    QVERIFY2(layout.blankTotalsHeight < 1.0, qPrintable(QString::number(layout.blankTotalsHeight)));
    QCOMPARE(layout.blankTotalsLines, everythingOn ? 0 : 4);  // shipping, discount, taxes 2 and 3
    QCOMPARE(layout.shownTotalsLines, everythingOn ? 7 : 3);  // subtotal, ..., tax 1, total
    QCOMPARE(layout.linesWithoutAmount, 0);
    QCOMPARE(layout.blankFactsShown, 0);
}

void TestDesignResources::defaultsFile_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// What the first-run assistant merges: every label and text the documents print, patterns and taxes; never a
// counter, since running the assistant again must not reuse document numbers, and nothing that says who the user
// is: company, contact, sender line, slogan, e-invoice data and the footers, where tax and bank data go, are the
// user's to write and stay as they are when the assistant runs again.
void TestDesignResources::defaultsFile()
{
    QFETCH(QString, language);
    const QVariantMap defaults = readDefaultsFile(language);
    QVERIFY2(!defaults.isEmpty(), "missing or no property-list dictionary");

    const QStringList texts = {
        // labels of the document builder, the quote and slip titles and the page footer
        "locDate", "locDue", "locExpiration", "locOverdue", "locDispatched", "locNumber", "locClientNumber",
        "locSubtotal", "locTotal", "locDiscount", "locShipping", "locInvoice", "locQuoteNumber", "locReminder",
        "locInvoiceNumber", "locTaxes", "locNo", "locUnit", "locUnitPrice", "locNet", "locSKUNumber",
        "locDescription", "locQuantity", "locQuote", "locSlip", "locPageOf",
        // per-kind document texts and the mail body
        "tempInvConditions", "tempInvMisc", "tempQuotConditions", "tempQuotMisc", "tempRemConditions", "tempRemMisc",
        "tempSlipConditions", "tempSlipMisc", "tempEmailBody",
        // patterns
        "prefsCurrency", "prefsDatePattern", "prefsAddressPattern", "invPattern", "quotPattern", "clientPattern",
        "tax1Title", "tax2Title", "tax3Title",
    };
    for (const QString &key : texts) {
        QVERIFY2(defaults.value(key).typeId() == QMetaType::QString, qPrintable(key));
        QVERIFY2(!defaults.value(key).toString().trimmed().isEmpty(), qPrintable(key));
    }
    for (const QString &tax : QStringList{"tax1", "tax2", "tax3"}) {
        QCOMPARE(defaults.value(tax + "Enabled").typeId(), QMetaType::Bool);
        const double rate = defaults.value(tax + "Rate", -1).toDouble();
        QVERIFY2(defaults.value(tax + "Rate").typeId() == QMetaType::Double && rate >= 0 && rate < 1, qPrintable(tax));
    }
    QVERIFY(defaults.value("tax1Enabled").toBool());
    for (const char *pattern : {"invPattern", "quotPattern", "clientPattern"})
        QVERIFY2(defaults.value(pattern).toString().contains("%COUNT%"), pattern);
    QVERIFY(defaults.value("prefsDatePattern").toString().contains("%DAY%"));
    QCOMPARE(formatPageOf(defaults.value("locPageOf").toString(), 2, 3).count(QRegularExpression("[23]")), 2);
    QVERIFY(!formatPageOf(defaults.value("locPageOf").toString(), 2, 3).contains(u'%'));
    for (const char *counter : {"invCount", "quotCount", "clientCount"})
        QVERIFY2(!defaults.contains(counter), counter);
    for (const QString &key : defaults.keys()) {
        QVERIFY2(!key.startsWith(QLatin1String("prefsSupplier")) && !key.endsWith(QLatin1String("Footer")), qPrintable(key));
        QVERIFY2(!QStringList({"prefsName", "prefsSlogan", "prefsContact", "prefsLetterbox", "prefsLogo"}).contains(key),
                 qPrintable(key));
    }
    // A title names the tax; every design prints the rate after it.
    for (const char *title : {"tax1Title", "tax2Title", "tax3Title"})
        QVERIFY2(!defaults.value(title).toString().contains(QRegularExpression(QStringLiteral("[0-9%]"))), title);
}

void TestDesignResources::defaultsFilesAgreeOnKeysAndTypes()
{
    const QVariantMap english = readDefaultsFile("English");
    QVERIFY(!english.isEmpty());
    for (const QString &language : languages.mid(1)) {
        const QVariantMap other = readDefaultsFile(language);
        QCOMPARE(QStringList(other.keys()), QStringList(english.keys()));
        for (const auto &[key, value] : english.asKeyValueRange())
            QVERIFY2(other.value(key).typeId() == value.typeId(), qPrintable(language + u' ' + key));
    }
}

void TestDesignResources::previewItems()
{
    const QList<QVariantMap> entries = readPreviewItems(QString::fromUtf16(previewItemsResource));
    QVERIFY(entries.size() >= 3);
    const QStringList keys = {"unitCount", "unit", "baseAmount", "sku", "subAmount", "title", "subtitle", "amount",
                              "isTax1Applied", "isTax2Applied", "isTax3Applied", "tax1Percent", "tax2Percent",
                              "tax3Percent", "tax1Amount", "tax2Amount", "tax3Amount"};
    for (const QVariantMap &entry : entries) {
        for (const QString &key : keys)
            QVERIFY2(entry.contains(key), qPrintable(entry.value("title").toString() + u' ' + key));
        QVERIFY(!entry.value("title").toString().isEmpty());
    }
}

QTEST_MAIN(TestDesignResources)
#include "tst_designresources.moc"
