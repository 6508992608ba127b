// Over many generated documents of every calculation: the figures a page prints (subtotal, shipping, the discount
// of money, each tax) add up to the total it prints, and the e-invoice states those very figures.

#include "tst_einvoice_fixture.h"
#include "tst_einvoice_xmlchecks.h"

#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicesnapshot.h"
#include "exchange/einvoice/evoicexmlwriter.h"
#include "render/html/htmlbuilder.h"
#include "render/html/valueformatter.h"

#include <QFile>
#include <QMap>

#include <array>
#include <numeric>
#include <random>

using namespace einvoicetest;

namespace {

enum class Calculation { WithoutTaxes, StandardBefore, StandardAfter, Compound };

const QString Page = QStringLiteral(
    "%SUBTOTAL%|%SHIPPING%|%DISCOUNTKINDCHAR%|%DISCOUNT%|%TAX1%|%TAX2%|%TAX3%|%TOTAL%|%ITEMSLIST%");
const QString Row = QStringLiteral("%ITEMSSUBAMOUNT%;");

// Cents of an amount printed in en_US ("1,234.56"); the empty text of a figure not printed is 0.
qint64 cents(QString printed)
{
    return printed.remove(u',').remove(u'.').toLongLong();
}

QString euros(qint64 cents)
{
    return QString::number(double(cents) / 100, 'f', 2);
}

// What the page prints of a document, in cents.
struct Printed
{
    qint64 subtotal = 0;
    qint64 shipping = 0;
    qint64 discount = 0; // of money: the page's own figure, or the discount sum as it would print
    std::array<qint64, 3> taxes{};
    qint64 total = 0;
    QList<qint64> lines; // the items' net amounts

    qint64 taxSum() const { return taxes[0] + taxes[1] + taxes[2]; }
    qint64 partsSum() const { return subtotal + shipping - discount + taxSum(); }
    qint64 linesSum() const { return std::accumulate(lines.begin(), lines.end(), qint64(0)); }
    QString describe() const
    {
        QStringList nets;
        for (qint64 line : lines)
            nets << euros(line);
        return QStringLiteral("lines %1, subtotal %2, shipping %3, discount %4, taxes %5 %6 %7, total %8")
            .arg(nets.join(u'+'), euros(subtotal), euros(shipping), euros(discount), euros(taxes[0]),
                 euros(taxes[1]), euros(taxes[2]), euros(total));
    }
};

// Random documents from a fixed seed: one to four items with prices and quantities of two or three decimals at
// 19 %, 7 % or no tax, shipping half of the time, a discount (a percentage or an amount) three times in five.
class DocumentGenerator
{
public:
    DocumentGenerator(Calculation calculation, unsigned seed) : m_calculation(calculation), m_random(seed) {}

    void build(Fixture &f, Record &invoice)
    {
        const bool before = m_calculation == Calculation::StandardBefore
                            || (m_calculation != Calculation::StandardAfter && below(2) == 0);
        f.defaults.setValue(QStringLiteral("beforeTaxesBool"), before);
        const int items = 1 + int(below(4));
        for (int i = 0; i < items; ++i) {
            Record &item = f.addItem(invoice, QStringLiteral("Position %1").arg(i + 1), quantity(), price(), tax());
            // The first item compounds, so that the document is computed by the compound calculation.
            if (m_calculation == Calculation::Compound && (i == 0 || below(2) == 0)) {
                item.setValue(QStringLiteral("isTax2Applied"), true);
                item.setValue(QStringLiteral("isTax2Compound"), true);
            }
        }
        if (below(2) == 0)
            f.setShipping(invoice, amount(2000), m_calculation == Calculation::WithoutTaxes ? 0 : tax());
        if (below(5) < 3) {
            static constexpr double Percentages[] = {0.02, 0.03, 0.05, 0.075, 0.1, 0.125, 0.15, 0.2};
            if (below(3) == 0)
                f.setDiscount(invoice, false, amount(2000));
            else
                f.setDiscount(invoice, true, Percentages[below(std::size(Percentages))]);
        }
    }

private:
    unsigned below(unsigned n) { return unsigned(m_random() % n); }
    double amount(unsigned maxCents) { return (1 + below(maxCents)) / 100.0; }
    double price() { return below(4) == 0 ? (1 + below(99999)) / 1000.0 : amount(50000); }
    double quantity() { return below(4) == 0 ? (1 + below(9999)) / 1000.0 : double(1 + below(12)); }
    int tax()
    {
        switch (m_calculation) {
        case Calculation::WithoutTaxes:
            return 0;
        case Calculation::Compound:
            return 1;
        default:
            return int(below(5) + 1) / 2; // 0, 1, 1, 2, 2
        }
    }

    Calculation m_calculation;
    std::mt19937 m_random;
};

struct TaxSubtotal
{
    QString percent;
    qint64 tax = 0;
};

QList<TaxSubtotal> taxSubtotals(const QString &xml)
{
    QList<TaxSubtotal> subtotals;
    QXmlStreamReader reader(xml);
    bool inSubtotal = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.qualifiedName() == u"cac:TaxSubtotal") {
            inSubtotal = reader.isStartElement();
            if (inSubtotal)
                subtotals.append(TaxSubtotal{});
        }
        if (!reader.isStartElement() || !inSubtotal)
            continue;
        if (reader.qualifiedName() == u"cbc:TaxAmount")
            subtotals.last().tax = cents(reader.readElementText());
        else if (reader.qualifiedName() == u"cbc:Percent")
            subtotals.last().percent = reader.readElementText();
    }
    return subtotals;
}

// "" when the e-invoice states the printed figures: each tax at its rate, the discount, the total as payable, and
// as the tax-inclusive total the printed item lines and shipping less the discount plus the taxes. A rounding
// amount only makes up for item lines that, as printed, do not add up to the printed subtotal.
QString evoiceDifference(const QString &xml, const Printed &p)
{
    QStringList differences;
    const auto expect = [&](const char *path, qint64 expected, bool mayBeAbsent) {
        const Found found = find(xml, QString::fromLatin1(path));
        if (found.exists ? cents(found.text) != expected : !(mayBeAbsent && expected == 0))
            differences << QStringLiteral("%1 %2, expected %3")
                               .arg(QLatin1String(path), found.exists ? found.text : QStringLiteral("absent"),
                                    euros(expected));
    };
    const qint64 inclusive = p.linesSum() + p.shipping - p.discount + p.taxSum();
    expect("cac:LegalMonetaryTotal/cbc:PayableAmount", p.total, false);
    expect("cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount", inclusive, false);
    expect("cac:LegalMonetaryTotal/cbc:PayableRoundingAmount", p.total - inclusive, true);
    expect("cac:LegalMonetaryTotal/cbc:AllowanceTotalAmount", p.discount, true);
    expect("cac:TaxTotal/cbc:TaxAmount", p.taxSum(), false);

    QMap<QString, qint64> printedPerRate{{QStringLiteral("19.00"), p.taxes[0]}, {QStringLiteral("7.00"), p.taxes[1]}};
    for (const TaxSubtotal &subtotal : taxSubtotals(xml))
        if (subtotal.percent != u"0" && subtotal.tax != printedPerRate.value(subtotal.percent, -1))
            differences << QStringLiteral("tax at %1 %: %2").arg(subtotal.percent, euros(subtotal.tax));
    return differences.join(QStringLiteral("; "));
}

} // namespace

class TestEinvoicePrintedFigures : public QObject
{
    Q_OBJECT

private slots:
    void printedFiguresAddUp_data()
    {
        QTest::addColumn<int>("calculation");
        QTest::newRow("without taxes") << int(Calculation::WithoutTaxes);
        QTest::newRow("standard, discount before taxes") << int(Calculation::StandardBefore);
        QTest::newRow("standard, discount after taxes") << int(Calculation::StandardAfter);
        QTest::newRow("compound") << int(Calculation::Compound);
    }

    // 10,000 documents with the discount before taxes (the only mode an e-invoice is made in), whose e-invoices
    // are compared with their pages too; a sample of those (with every document whose lines need a rounding amount,
    // up to ten) goes through the official validation. 2,000 of each other calculation.
    void printedFiguresAddUp()
    {
        QFETCH(int, calculation);
        const auto kind = Calculation(calculation);
        const int documents = kind == Calculation::StandardBefore ? 10000 : 2000;
        const bool withEvoice = kind == Calculation::StandardBefore;

        Fixture f;
        f.context->setUndoRecording(false);
        f.defaults.merge({{QStringLiteral("tax1Enabled"), true},
                          {QStringLiteral("tax2Enabled"), true},
                          {QStringLiteral("tax3Enabled"), true},
                          {QStringLiteral("showItemSubAmount"), true}});
        Record *design = f.context->insert(QStringLiteral("Design"));
        design->setValue(QStringLiteral("invoice"), Page);
        design->setValue(QStringLiteral("item"), Row);
        design->setValue(QStringLiteral("css"), QString());
        const keft::HtmlBuilder builder(f.defaults, QStringLiteral("en_US"), f.dir.path());
        const keft::ValueFormatter formats(QStringLiteral("en_US"), QString());

        DocumentGenerator generator(kind, 20250303u + unsigned(calculation));
        QStringList notAddingUp, evoiceDifferences, toValidate;
        int withRounding = 0;
        for (int n = 0; n < documents; ++n) {
            Record &invoice = f.invoice();
            generator.build(f, invoice);
            f.calculate(invoice);

            const QStringList page = builder.invoiceHTMLStringFromInvoice(
                {design, &invoice, keft::RenderMode::Normal, {}, invoice.relatedSet(QStringLiteral("items"))})
                                         .split(u'|');
            Printed p;
            p.subtotal = cents(page[0]);
            p.shipping = cents(page[1]);
            p.discount = page[2] == u"-" ? cents(page[3])
                         : page[2] == u"%"
                             ? cents(formats.stringFromNumber(invoice.real(QStringLiteral("invoiceDiscountSum"))))
                             : 0;
            for (int tax = 0; tax < 3; ++tax)
                p.taxes[size_t(tax)] = cents(page[4 + tax]);
            p.total = cents(page[7]);
            for (const QString &line : page[8].split(u';', Qt::SkipEmptyParts))
                p.lines.append(cents(line));

            if (p.partsSum() != p.total)
                notAddingUp << p.describe();
            if (!withEvoice)
                continue;
            const QString refusal = keft::evoiceRequirementFailure(keft::evoiceSnapshot(invoice, f.defaults));
            const QString xml = keft::evoiceXMLString(invoice, f.defaults, f.clock);
            const QString difference = refusal.isEmpty() ? evoiceDifference(xml, p) : refusal;
            if (!difference.isEmpty())
                evoiceDifferences << p.describe() + QStringLiteral(": ") + difference;
            const bool rounded = p.linesSum() != p.subtotal;
            withRounding += rounded;
            if (toValidate.size() < 15 || (rounded && withRounding <= 10)) {
                const QString path = f.dir.filePath(QStringLiteral("generated-%1.xml").arg(n));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(xml.toUtf8());
                toValidate << path;
            }
        }

        QVERIFY2(notAddingUp.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 documents print parts that do not add up to their total:\n%3")
                                .arg(notAddingUp.size())
                                .arg(documents)
                                .arg(notAddingUp.mid(0, 5).join(u'\n'))));
        QVERIFY2(evoiceDifferences.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 e-invoices differ from their page:\n%3")
                                .arg(evoiceDifferences.size())
                                .arg(documents)
                                .arg(evoiceDifferences.mid(0, 5).join(u'\n'))));
        if (withEvoice) {
            qInfo("%d of %d documents print item lines that do not add up to their subtotal", withRounding,
                  documents);
            const QString failures = validationFailures(toValidate);
            QVERIFY2(failures.isEmpty(), qPrintable(failures));
        }
    }
};

QTEST_GUILESS_MAIN(TestEinvoicePrintedFigures)
#include "tst_einvoice_printedfigures.moc"
