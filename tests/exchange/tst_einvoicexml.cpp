/*
 * Checks the e-invoice XML writer on complete invoice records built by a shared fixture. A test
 * edits the fixture's settings or invoice record, runs the fixture's calculation, and only then
 * asks evoiceXMLString for the XML, so changes must come before calculate to reach the output. One
 * slot writes every shared case to disk and passes all the files, with a golden file, to a single
 * validator run. Other slots check, per case, that the payable and per-rate taxes equal what the
 * document prints. The rest compare single elements found by path, the golden file byte for byte,
 * that no element is written empty, and the refusal text when a required value is missing.
 */
#include "tst_einvoice_cases.h"
#include "tst_einvoice_xmlchecks.h"

#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicexmlwriter.h"
#include "render/html/valueformatter.h"

#include <QDir>
#include <QFile>

using namespace einvoicetest;
// Change is stored in data columns, so it must be registered for QFETCH.
Q_DECLARE_METATYPE(Change)
using keft::evoiceSnapshot;
using keft::evoiceXMLString;

class TestEinvoiceXml : public QObject
{
    Q_OBJECT

private slots:
    // One run of the validator over every case and the golden file (it starts a JVM, so one run for all).
    void validatorAcceptsEveryCase()
    {
        // The temporary directory removes the written files when the slot returns, after
        // validation has read them.
        QTemporaryDir out;
        QStringList files;
        for (const Case &c : cases()) {
            Fixture f;
            Record &invoice = f.invoice();
            c.build(f, invoice);
            f.calculate(invoice);
            // The requirement check runs before writing, so a case the writer would refuse fails
            // here with its name and reason instead of at the validator.
            const QString failure = keft::evoiceRequirementFailure(evoiceSnapshot(invoice, f.defaults));
            QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("%1 refused: %2").arg(c.name, failure)));
            const QString path = out.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xml"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(evoiceXMLString(invoice, f.defaults, f.clock).toUtf8());
            files.append(path);
        }
        files.append(QStringLiteral(KEFT_TEST_DATA "/exchange/einvoice/golden-invoice.xml"));

        QStringList warned;
        // Failures fail the test; warnings are only printed and do not fail it.
        const QString failures = validationFailures(files, &warned);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        for (const QString &findings : std::as_const(warned))
            qWarning("%s", qPrintable(findings));
    }

    void payableIsThePrintedTotal_data() { addCaseRows(); }

    // The e-invoice asks for what the document's PDF shows as its total (the design's %TOTAL%), and differs from
    // its own sum of lines and taxes by rounding only.
    void payableIsThePrintedTotal()
    {
        QFETCH(int, index);
        Fixture f;
        Record &invoice = f.invoice();
        cases()[size_t(index)].build(f, invoice);
        f.calculate(invoice);
        const QString xml = evoiceXMLString(invoice, f.defaults, f.clock);

        const Found payable = find(xml, QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount"));
        const keft::ValueFormatter formats(QStringLiteral("en_US"), QString());
        // The printed amount is formatted with the en_US formatter and its thousands commas
        // removed, so it matches the plain XML number form, e.g. 1,234.50 becomes 1234.50.
        QCOMPARE(payable.text, formats.stringFromNumber(invoice.value(QStringLiteral("amount"))).remove(u','));
        QCOMPARE(payable.attributes.value(QStringLiteral("currencyID")).toString(), QStringLiteral("EUR"));
        // At most half a cent per line and per rate, plus a cent.
        const Found rounding = find(xml, QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableRoundingAmount"));
        const qsizetype lines = xml.count(QStringLiteral("<cac:InvoiceLine>"));
        const qsizetype rates = xml.count(QStringLiteral("<cac:TaxSubtotal>"));
        // The bound allows half a cent per invoice line and per tax subtotal plus one cent; 3
        // lines and 2 rates allow 0.035. The 1e-9 absorbs error from parsing the text as double.
        if (rounding.exists)
            QVERIFY2(qAbs(rounding.text.toDouble()) <= 0.005 * double(lines + rates) + 0.01 + 1e-9,
                     qPrintable(rounding.text));
    }

    void taxPerRateIsTheTaxTheDocumentPrints_data() { addCaseRows(); }

    // The e-invoice states, per rate, the tax the document prints (taxes at the same rate added up).
    void taxPerRateIsTheTaxTheDocumentPrints()
    {
        QFETCH(int, index);
        Fixture f;
        Record &invoice = f.invoice();
        cases()[size_t(index)].build(f, invoice);
        f.calculate(invoice);
        const keft::ValueFormatter formats(QStringLiteral("en_US"), QString());
        QMap<QString, double> printed; // percent → tax
        // Printed taxes are collected from the record's three tax slots. The tax is read back from
        // its formatted text so it is the rounded amount the document shows.
        for (int n = 1; n <= 3; ++n) {
            const double rate = invoice.real(QStringLiteral("tax%1Percent").arg(n));
            const double tax = formats.stringFromNumber(invoice.value(QStringLiteral("tax%1Amount").arg(n)))
                                   .remove(u',')
                                   .toDouble();
            if (tax != 0)
                printed[QString::number(std::round(rate * 10000) / 100, 'f', 2)] += tax;
        }
        QMap<QString, double> stated;
        QXmlStreamReader reader(evoiceXMLString(invoice, f.defaults, f.clock));
        bool inSubtotal = false;
        QString tax;
        while (!reader.atEnd()) {
            reader.readNext();
            // The flag follows the start and end of each TaxSubtotal, so TaxAmount and Percent
            // elsewhere, such as the document-level TaxAmount, are not counted.
            if (reader.qualifiedName() == u"cac:TaxSubtotal")
                inSubtotal = reader.isStartElement();
            if (!reader.isStartElement() || !inSubtotal)
                continue;
            // Within a subtotal the TaxAmount is read before its category's Percent, so the
            // remembered amount is credited to the percent that follows it.
            if (reader.qualifiedName() == u"cbc:TaxAmount")
                tax = reader.readElementText();
            else if (reader.qualifiedName() == u"cbc:Percent")
                stated[reader.readElementText()] += tax.toDouble();
        }
        // Both maps are printed in key order with zero entries dropped, so a difference shows as
        // readable text instead of a map mismatch.
        const auto describe = [](const QMap<QString, double> &taxes) {
            QStringList parts;
            for (auto it = taxes.cbegin(); it != taxes.cend(); ++it)
                if (it.value() != 0)
                    parts << it.key() + QStringLiteral(" %: ") + QString::number(it.value(), 'f', 2);
            return parts.join(QStringLiteral(", "));
        };
        QCOMPARE(describe(stated), describe(printed));
    }

    // Byte for byte: element order, namespaces, indentation, number forms.
    void goldenFile()
    {
        Fixture f;
        Record &invoice = f.invoice();
        // Items cover a quoted name, an ampersand, a fractional quantity, a three-place price and
        // different tax slots, and shipping and a percentage discount are added, so the golden
        // file pins escaping, number forms and the allowance.
        f.addItem(invoice, QStringLiteral("Kaffeemaschine \"Barista\""), 1, 349, 1);
        f.addItem(invoice, QStringLiteral("Kaffeebohnen & Filter"), 2.5, 12.95, 2);
        f.addItem(invoice, QStringLiteral("Entkalker"), 3, 4.125, 0);
        f.setShipping(invoice, 6.9, 1);
        f.setDiscount(invoice, true, 0.1);
        f.calculate(invoice);
        const QByteArray actual = evoiceXMLString(invoice, f.defaults, f.clock).toUtf8();

        QFile golden(QStringLiteral(KEFT_TEST_DATA "/exchange/einvoice/golden-invoice.xml"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray expected = golden.readAll();
        // On a mismatch the actual output is saved in the build directory for inspection, and the
        // lines are compared one by one so the failure reports the first differing line before the
        // line counts.
        if (actual != expected) {
            QFile out(QStringLiteral(KEFT_BUILD_DIR "/einvoice-golden-actual.xml"));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
            const QList<QByteArray> a = actual.split('\n'), e = expected.split('\n');
            for (qsizetype i = 0; i < qMin(a.size(), e.size()); ++i)
                QCOMPARE(a[i], e[i]);
            QCOMPARE(a.size(), e.size());
        }
    }

    void valueSources_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("path");
        // A null text means the element must be absent, while an empty QString would mean present
        // and empty. The attribute column is name=value, or empty when no attribute is checked.
        QTest::addColumn<QString>("text"); // null: the element is left out
        QTest::addColumn<QString>("attribute");

        const Change none = [](Fixture &, Record &) {};
        // Clearing a setting sets it to a null QVariant, which makes the writer fall back to the
        // next source in each "else" row.
        const auto clearSetting = [](const char *key) -> Change {
            return [=](Fixture &f, Record &) { f.defaults.setValue(QString::fromLatin1(key), QVariant()); };
        };
        const auto set = [](const char *attribute, QVariant value) -> Change {
            return [=](Fixture &, Record &r) { r.setValue(QString::fromLatin1(attribute), value); };
        };
        const QString supplier = QStringLiteral("cac:AccountingSupplierParty/cac:Party/");
        const QString buyer = QStringLiteral("cac:AccountingCustomerParty/cac:Party/");

        QTest::newRow("supplier endpoint is its id")
            << none << supplier + "cbc:EndpointID" << "4000001123452" << "schemeID=0088";
        QTest::newRow("else its mail address")
            << clearSetting("prefsSupplierEndpointID") << supplier + "cbc:EndpointID"
            << "rechnung@muster-design.example" << "schemeID=EM";
        QTest::newRow("party name is the trading name")
            << none << supplier + "cac:PartyName/cbc:Name" << "Muster Design" << "";
        QTest::newRow("else the legal name")
            << clearSetting("prefsName") << supplier + "cac:PartyName/cbc:Name" << "Muster Design GmbH" << "";
        QTest::newRow("legal company id is the tax number")
            << none << supplier + "cac:PartyLegalEntity/cbc:CompanyID" << "12/345/67890" << "";
        QTest::newRow("else the VAT id")
            << clearSetting("prefsSupplierTaxID") << supplier + "cac:PartyLegalEntity/cbc:CompanyID"
            << "DE123456789" << "";
        QTest::newRow("buyer endpoint is its mail address")
            << none << buyer + "cbc:EndpointID" << "einkauf@kunde.example" << "schemeID=EM";
        QTest::newRow("buyer contact is the contact person")
            << none << buyer + "cac:Contact/cbc:Name" << "Max Kunde" << "";
        // A contact of only a space counts as missing, so the buyer's legal name is used.
        QTest::newRow("else the buyer's legal name")
            << set("evoiceContact", QStringLiteral(" ")) << buyer + "cac:Contact/cbc:Name" << "Kunde & Söhne AG" << "";
        QTest::newRow("buyer reference is the title") << none << "cbc:BuyerReference" << "Rechnung" << "";
        QTest::newRow("delivered today when not dispatched")
            << none << "cac:Delivery/cbc:ActualDeliveryDate" << "2024-03-20" << "";
        QTest::newRow("else on the dispatch date")
            << set("isDispatched", true) << "cac:Delivery/cbc:ActualDeliveryDate" << "2024-03-14" << "";
        QTest::newRow("amounts in the document currency")
            << none << "cac:TaxTotal/cbc:TaxAmount" << "11.39" << "currencyID=EUR";
        QTest::newRow("quantity C62 with two places")
            << none << "cac:InvoiceLine/cbc:InvoicedQuantity" << "3.00" << "unitCode=C62";
        QTest::newRow("price as the calculation rounds it")
            << none << "cac:InvoiceLine/cac:Price/cbc:PriceAmount" << "19.99" << "currencyID=EUR";
        // Markup characters come out as their plain text after parsing, while the control
        // characters U+0001 and U+001F, which XML cannot carry, are dropped, leaving "e".
        QTest::newRow("texts escaped, characters XML cannot carry left out")
            << Change([](Fixture &, Record &r) {
                   r.relatedSet(QStringLiteral("items")).first()->setValue(
                       QStringLiteral("title"), QStringLiteral("A & B <c> \"d\" \u0001\u001Fe"));
               })
            << "cac:InvoiceLine/cac:Item/cbc:Name" << "A & B <c> \"d\" e" << "";
        const Change untaxed = [](Fixture &, Record &r) {
            r.relatedSet(QStringLiteral("items")).first()->setValue(QStringLiteral("isTax1Applied"), false);
        };
        // Without tax, the amount is written as "0" rather than "0.00".
        QTest::newRow("without tax, the tax is a plain 0") << untaxed << "cac:TaxTotal/cbc:TaxAmount" << "0"
                                                           << "currencyID=EUR";
        QTest::newRow("and so is the zero rate")
            << untaxed << "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:Percent" << "0" << "";
        QTest::newRow("a standard rate with two places")
            << none << "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:Percent" << "19.00" << "";
        QTest::newRow("no discount, no allowance") << none << "cac:AllowanceCharge" << QString() << "";
        QTest::newRow("discount reason is its title")
            << Change([](Fixture &f, Record &r) { f.setDiscount(r, true, 0.1); })
            << "cac:AllowanceCharge/cbc:AllowanceChargeReason" << "Treuerabatt" << "";
        QTest::newRow("no rounding difference, no rounding amount")
            << none << "cac:LegalMonetaryTotal/cbc:PayableRoundingAmount" << QString() << "";
    }

    void valueSources()
    {
        QFETCH(Change, change);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, attribute);
        Fixture f;
        Record &invoice = f.invoice();
        // Every row starts from one item of 3 × 19.99 before its change is applied, which gives
        // the 19 % tax of 11.39 and the 3.00 quantity the rows expect.
        f.addItem(invoice, QStringLiteral("Webdesign"), 3, 19.99);
        change(f, invoice);
        f.calculate(invoice);
        const Found found = find(evoiceXMLString(invoice, f.defaults, f.clock), path);
        QCOMPARE(found.exists, !text.isNull());
        QCOMPARE(found.text, text.isNull() ? QString() : text);
        if (!attribute.isEmpty()) {
            // The expected attribute is split on '=' into name and value.
            const QStringList nameValue = attribute.split(u'=');
            QCOMPARE(found.attributes.value(nameValue[0]).toString(), nameValue[1]);
        }
    }

    // An optional value that is missing leaves its element out rather than writing it empty.
    void nothingIsWrittenEmpty()
    {
        Fixture f;
        Record &invoice = f.invoice();
        f.addItem(invoice, QStringLiteral("Webdesign"), 3, 19.99);
        f.setDiscount(invoice, true, 0.1);
        // A discount title of only spaces must leave the reason out while the discount amount is
        // still written.
        invoice.setValue(QStringLiteral("discountTitle"), QStringLiteral("  "));
        f.calculate(invoice);
        const QString xml = evoiceXMLString(invoice, f.defaults, f.clock);
        QVERIFY(find(xml, QStringLiteral("cac:AllowanceCharge/cbc:Amount")).exists);
        QVERIFY(!find(xml, QStringLiteral("cac:AllowanceCharge/cbc:AllowanceChargeReason")).exists);
        QXmlStreamReader reader(xml);
        // A stack with one flag per open element: each start marks its parent as filled and pushes
        // its own unfilled flag, non-whitespace text fills the current element, and each end pops
        // and requires its flag to be set.
        QList<bool> filled; // per open element: has text or a child
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (!filled.isEmpty())
                    filled.last() = true;
                filled.append(false);
            } else if (reader.isCharacters() && !reader.isWhitespace()) {
                filled.last() = true;
            } else if (reader.isEndElement()) {
                QVERIFY2(filled.takeLast(), qPrintable(reader.qualifiedName().toString()));
            }
        }
        // A parse error would end the loop early without any element failing, so the reader's
        // error state is checked separately.
        QVERIFY(!reader.hasError());
    }

    void requiredValueMissing_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("element");
        const auto set = [](const char *attribute, QVariant value) -> Change {
            return [=](Fixture &, Record &r) { r.setValue(QString::fromLatin1(attribute), value); };
        };
        QTest::newRow("no due date") << set("due", QVariant()) << "Invoice/cbc:DueDate";
        // noonUtc with year 20240 gives a date the writer cannot write in a four-digit year, and
        // it must be treated as missing.
        QTest::newRow("a due date beyond the year 9999") << set("due", noonUtc(20240, 3, 29)) << "Invoice/cbc:DueDate";
        QTest::newRow("an invoice date beyond the year 9999")
            << set("date", noonUtc(10000, 1, 1)) << "Invoice/cbc:IssueDate";
        QTest::newRow("a dispatch date beyond the year 9999") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("isDispatched"), true);
            r.setValue(QStringLiteral("dispatched"), noonUtc(20240, 3, 14));
        }) << "Invoice/cac:Delivery/cbc:ActualDeliveryDate";
        QTest::newRow("no supplier phone") << Change([](Fixture &f, Record &) {
            f.defaults.setValue(QStringLiteral("prefsSupplierContactPhone"), QVariant());
        }) << "Invoice/cac:AccountingSupplierParty/cac:Party/cac:Contact/cbc:Telephone";
        QTest::newRow("an item without a name")
            << Change([](Fixture &, Record &r) {
                   r.relatedSet(QStringLiteral("items")).first()->setValue(QStringLiteral("title"), QString());
               })
            << "Invoice/cac:InvoiceLine/cac:Item/cbc:Name";
    }

    // A required value the writer cannot write is a refusal, never an element left out.
    void requiredValueMissing()
    {
        QFETCH(Change, change);
        QFETCH(QString, element);
        Fixture f;
        Record &invoice = f.invoice();
        f.addItem(invoice, QStringLiteral("Webdesign"), 3, 19.99);
        change(f, invoice);
        f.calculate(invoice);
        QString refusal;
        // On refusal the writer returns an empty string and fills the out parameter with the path
        // of the element that has no value.
        QCOMPARE(evoiceXMLString(invoice, f.defaults, f.clock, &refusal), QString());
        QCOMPARE(refusal,
                 QStringLiteral("The E-Invoice cannot be written: the required element %1 has no value.").arg(element));
    }
};

QTEST_GUILESS_MAIN(TestEinvoiceXml)
#include "tst_einvoicexml.moc"
