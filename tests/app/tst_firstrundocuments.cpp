// A new user's first documents in each language that has a defaults file: the assistant run with the user's own
// company, then an invoice and a quote saved as PDF, a payment reminder, a delivery slip and the mail text. What
// leaves Keft names the user's company and nobody else's. Set KEFT_KEEP_PDF_DIR to a folder to keep the PDFs.
#include "previewfixture.h"
#include "../exchange/fakexdgemail.h"

#include "app/assistant/assistantsheet.h"
#include "app/mainwindow/popoverhost.h"
#include "app/mainwindow/textsheet.h"
#include "app/preview/previewwindow.h"

#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace keft;
using namespace keft::test;

namespace {

const QString kCompany = QStringLiteral("Quillfeather Bindery");
const QString kContact = QStringLiteral("Ropewalk Lane 7\n4410 Thornbury\nbinding@quillfeather.test");

// What the defaults files once carried as a sample company: names, addresses, telephone numbers, tax and register
// numbers, banks, accounts and their placeholders, slogans. None may reach a document the user sends.
const QStringList kSampleStrings = {
    // names
    "Sample Company", "Muster GmbH", "Mustermann", "Société Exemple", "Empresa Ejemplo",
    // addresses and contact
    "Main Street", "Springfield", "Musterstraße", "10115 Berlin", "rue de l'Exemple", "75001 Paris", "Calle Ejemplo",
    "28001 Madrid", "555 0147", "30 0000000", "00 00 00 00", "910 000 000", "example.com",
    // tax and register numbers
    "Tax ID", "00-0000000", "USt-IdNr", "DE000000000", "Amtsgericht", "HRB", "Geschäftsführer", "RCS Paris",
    "FR00000000000", "NIF", "B00000000", "Registro Mercantil", "M-000000", "capital de",
    // banks and accounts
    "Example Bank", "Beispielbank", "Banque Exemple", "Banco Ejemplo", "IBAN", "BIC", "XXXX", "000123456789",
    "Routing", "011000015", "0000 0000",
    // slogans
    "Consulting · Design", "Beratung · Gestaltung", "Conseil · Design", "Consultoría · Diseño",
};

// Whether `text` holds `phrase` as words of its own: text taken out of a PDF may break a line anywhere, so white
// space may come and go between the letters; case does not count.
bool holds(const QString &text, const QString &phrase)
{
    const QString compact = QString(phrase).remove(QLatin1Char(' '));
    QStringList letters;
    for (const QChar letter : compact)
        letters << QRegularExpression::escape(QString(letter));
    const auto edge = [](QChar c) { return c.isLetterOrNumber() ? QStringLiteral("\\b") : QString(); };
    const QRegularExpression pattern(edge(phrase.front()) + letters.join(QStringLiteral("\\s*")) + edge(phrase.back()),
                                     QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

QStringList samplesIn(const QString &text)
{
    QStringList found;
    for (const QString &sample : kSampleStrings) {
        if (holds(text, sample))
            found << sample;
    }
    return found;
}

void keep(const QString &pdf, const QString &name)
{
    const QString folder = qEnvironmentVariable("KEFT_KEEP_PDF_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(name));
    QFile::copy(pdf, QDir(folder).filePath(name));
}

} // namespace

class FirstRunDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void documentsNameOnlyTheUsersCompany_data()
    {
        QTest::addColumn<int>("languageDefaults");
        const char *const languages[] = {"English", "German", "French", "Spanish"};
        for (int language = 0; language < 4; ++language)
            QTest::newRow(languages[language]) << language;
    }

    void documentsNameOnlyTheUsersCompany()
    {
        QFETCH(int, languageDefaults);
        const QString language = QString::fromLatin1(QTest::currentDataTag());
        FakeXdgEmail mailProgram;
        PreviewFixture f;
        QVERIFY(!AssistantSheet::defaultsResource(languageDefaults).isEmpty());

        // The assistant, as a new user goes through it: language, company, no newsletter.
        f.defaults.setValue(QStringLiteral("languageDefaults"), languageDefaults);
        QNetworkAccessManager network;
        AssistantSheet assistant(f.session, network, [] {}, &f.window);
        assistant.beginAssistantSheet();
        QTest::mouseClick(assistant.findChild<QPushButton *>(QStringLiteral("firstAssiTabAction:")), Qt::LeftButton);
        auto *company = assistant.findChild<QLineEdit *>(QStringLiteral("assiCompanyField"));
        auto *contact = assistant.findChild<QPlainTextEdit *>(QStringLiteral("assiContactField"));
        QCOMPARE(company->text(), QString());
        QCOMPARE(contact->toPlainText(), QString());
        QTest::keyClicks(company, kCompany);
        contact->setFocus();
        for (const QString &line : kContact.split(QLatin1Char('\n'))) {
            if (!contact->toPlainText().isEmpty())
                QTest::keyClick(contact, Qt::Key_Return);
            QTest::keyClicks(contact, line);
        }
        QTest::mouseClick(assistant.findChild<QPushButton *>(QStringLiteral("subscribeAssiTabAction:")),
                          Qt::LeftButton);
        f.alerts.answerNext(AlternateButton); // no manual
        QTest::mouseClick(assistant.findChild<QPushButton *>(QStringLiteral("closeAssi:")), Qt::LeftButton);
        QVERIFY(f.defaults.boolean(QStringLiteral("isAssiDone")));
        QCOMPARE(f.defaults.string(QStringLiteral("prefsName")), kCompany);
        QCOMPARE(f.defaults.string(QStringLiteral("prefsContact")), kContact);
        QCOMPARE(f.defaults.string(QStringLiteral("prefsLetterbox")),
                 QStringLiteral("Quillfeather Bindery · Ropewalk Lane 7 · 4410 Thornbury"));
        f.session.designArrayController.rearrange();
        QVERIFY(!f.session.designArrayController.arrangedObjects().isEmpty());

        // The first invoice, with one line, saved as PDF; then a quote.
        f.trigger("addInvoice:");
        Record *invoice = f.session.currentInvoice();
        QVERIFY(invoice);
        invoice->setValue(QStringLiteral("address"), QStringLiteral("Marta Ilves\nHarbour Road 12\n8800 Kelso"));
        invoice->setValue(QStringLiteral("emailAddress"), QStringLiteral("marta@ilves.test"));
        f.trigger("showItemPopover:");
        QWidget *popover = f.window.popovers().frame(Popover::Item);
        QTest::keyClicks(popover->findChild<QLineEdit *>(QStringLiteral("itemPopoverTitleView")),
                         QStringLiteral("Half-leather binding"));
        QTest::mouseClick(popover->findChild<QPushButton *>(QStringLiteral("itemPopoverAddButton")), Qt::LeftButton);
        QCOMPARE(invoice->relatedSet(QStringLiteral("items")).size(), 1);

        QMap<QString, QString> sent;  // what leaves Keft, by what it is
        const auto savePdf = [&](const QString &name) {
            const QString target = f.dir.filePath(name + QStringLiteral(".pdf"));
            f.panels.answerNext(target);
            if (!exportBy(f, "pdfInvoice:"))
                return false;
            keep(target, language + QLatin1Char('-') + name + QStringLiteral(".pdf"));
            sent[name] = pdfText(target);
            return !sent[name].isEmpty();
        };
        QVERIFY(savePdf(QStringLiteral("invoice")));
        f.trigger("addQuote:");
        Record *quote = f.session.currentInvoice();
        QVERIFY(quote && quote != invoice);
        quote->setValue(QStringLiteral("address"), QStringLiteral("Marta Ilves\nHarbour Road 12\n8800 Kelso"));
        QVERIFY(savePdf(QStringLiteral("quote")));

        // The invoice, sent and then overdue: its reminder, its delivery slip.
        invoice->setValue(QStringLiteral("status"), 1);
        invoice->setValue(QStringLiteral("due"), f.clock.now().addDays(-10));
        f.session.invoicesController.setSelectedObjects({quote});  // the list's figures and commands follow
        f.session.invoicesController.setSelectedObjects({invoice});
        QCOMPARE(invoice->integer(QStringLiteral("status")), 2);
        for (const auto &[opens, creates, name] :
             {std::tuple{"openReminderSheet:", "generateReminder:", QStringLiteral("reminder")},
              std::tuple{"openSlipSheet:", "generateSlip:", QStringLiteral("slip")}}) {
            f.trigger(opens);
            TextSheet *sheet = name == u"reminder" ? f.window.reminderSheet() : f.window.slipSheet();
            QVERIFY2(sheet->isVisible(), qPrintable(name));
            QTest::mouseClick(sheet->findChild<QPushButton *>(QLatin1String(creates)), Qt::LeftButton);
            QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
            const QString pdf = f.workingFolder + QStringLiteral("/Preview.pdf");
            keep(pdf, language + QLatin1Char('-') + name + QStringLiteral(".pdf"));
            sent[name] = pdfText(pdf);
            f.preview().previewWindow()->close();
        }

        // The mail text that goes with the PDF.
        f.session.setRenderMode(RenderMode::Normal);
        QSignalSpy handedOut(&f.exports(), &ExportActions::handedOut);
        QVERIFY(exportBy(f, "emailInvoice:"));
        f.scheduler.advance(0.3);
        QVERIFY(handedOut.wait(20000));
        const QStringList argv = mailProgram.arguments();
        QCOMPARE(argv.size(), 8);
        sent[QStringLiteral("mail subject")] = argv[2];
        sent[QStringLiteral("mail body")] = argv[4];

        for (const auto &[name, text] : sent.asKeyValueRange()) {
            QVERIFY2(samplesIn(text).isEmpty(), qPrintable(name + QStringLiteral(": ") + samplesIn(text).join(", ")));
            if (name != u"mail body")
                QVERIFY2(holds(text, kCompany), qPrintable(name + QStringLiteral(":\n") + text));
        }
        QVERIFY(argv[2].startsWith(kCompany + QStringLiteral(" - ")));
    }
};

QTEST_MAIN(FirstRunDocumentsTest)
#include "tst_firstrundocuments.moc"
