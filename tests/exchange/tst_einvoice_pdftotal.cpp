// The e-invoice's payable amount is the total the document's PDF prints: every case is rendered through the
// default built-in design by the PDF engine, and the PDF's text is read back.

#undef QT_WIDGETS_LIB
#include <QtTest>

#include "../render/tst_pdf_support.h"
#include "tst_einvoice_cases.h"

#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicexmlwriter.h"
#include "records/plist/plistfile.h"
#include "render/html/htmlbuilder.h"
#include "render/html/valueformatter.h"
#include "render/pdf/documentpaper.h"
#include "render/seeding/builtindesigns.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <charconv>

using namespace einvoicetest;

namespace {

QVariantMap germanDefaults()
{
    QFile file(QStringLiteral(":/defaults/defaultPrefsGerman.plist"));
    QVariant root;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !keft::plist::readAny(file.readAll(), &root, &error))
        qWarning() << "German defaults not readable:" << error;
    return root.toMap();
}

// The only PayableAmount of a UBL invoice is the one of its monetary totals.
QString payableAmount(const QString &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == u"cbc:PayableAmount")
            return reader.readElementText();
    }
    return {};
}

// The text's lines with their white space simplified; text extraction ends lines with various separators.
QStringList printedLines(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList lines = text.split(separator, Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.simplified();
    return lines;
}

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class EinvoicePdfTotalTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void initTestCase()
    {
        QVERIFY(keft::loadTemplates(*m_designs.context, m_designs.defaults, m_designs.log));
        for (keft::Record *design : m_designs.context->fetchAll(QStringLiteral("Design")))
            if (design->flag(QStringLiteral("isDefault")))
                m_design = design;
        QVERIFY(m_design);
        m_engine.warmUp();
    }

    void payableIsThePrintedTotal_data() { addCaseRows(); }

    // Amounts print in the user's locale, which the builder is given explicitly like the formatter the
    // expectation comes from; the C and German runs of this test print "264.50" and "1.525,03".
    void payableIsThePrintedTotal()
    {
        QFETCH(int, index);
        Fixture f;
        f.defaults.registerDefaults(germanDefaults());
        Record &invoice = f.invoice();
        cases()[size_t(index)].build(f, invoice);
        f.calculate(invoice);
        QCOMPARE(keft::evoiceRequirementFailure(keft::evoiceSnapshot(invoice, f.defaults)), QString());
        const QString payable = payableAmount(keft::evoiceXMLString(invoice, f.defaults, f.clock));
        QVERIFY(!payable.isEmpty());

        const QString locale = keft::userLocaleName();
        const keft::HtmlBuilder builder(f.defaults, locale, f.dir.path());
        const QString html = builder.invoiceHTMLStringFromInvoice(
            {m_design, &invoice, keft::RenderMode::Normal, {}, invoice.relatedSet(QStringLiteral("items"))});
        const QString path = f.dir.filePath(QStringLiteral("document.pdf"));
        const auto result = keft::testing::renderAndWait(
            m_engine, {html, f.dir.path(), keft::documentPageLayout(f.defaults), path});
        QVERIFY(result && result->written());
        const QString text = keft::testing::pageTexts(path).join(u'\n');

        // The payable amount as the document prints amounts, on the total's own line ("Gesamt 1.525,03"): the
        // label alone also heads the item table's last column, and the amount alone may be any line's.
        double value = 0;
        const QByteArray digits = payable.toLatin1();
        QVERIFY(std::from_chars(digits.constData(), digits.constData() + digits.size(), value).ec == std::errc());
        const QString totalLine = f.defaults.string(QStringLiteral("locTotal")) + u' '
                                  + keft::ValueFormatter(locale, QString()).stringFromNumber(value);
        // The text layer of a page may break a line into its characters (QtPdf does so on the short last page of
        // a long invoice), so the total's line is also looked for with every white space taken out.
        QVERIFY2(printedLines(text).contains(totalLine) || withoutSpaces(text).contains(withoutSpaces(totalLine)),
                 qPrintable(QStringLiteral("\"%1\" not in\n%2").arg(totalLine, text)));
    }

private:
    Fixture m_designs; // a store of its own for the built-in designs: the builder only reads the design
    keft::Record *m_design = nullptr;
    keft::PdfEngine m_engine;
};

QTEST_MAIN(EinvoicePdfTotalTest)
#include "tst_einvoice_pdftotal.moc"
