/*
 * Tests the mail hand-off: building a message from an invoice record and the settings, checking
 * recipient addresses, and passing the message to an xdg-email program as a list of arguments.
 * MailFixture gives each test a temporary folder holding a small PDF, scripted alerts, a recording
 * desktop, a memory log and a fake xdg-email that records its arguments. Its handOff builds an
 * XdgEmailMailer over these doubles and blocks until the mailer's callback answers. Each test then
 * checks what the fake received, which alerts were shown, which folders the desktop opened and
 * what was logged.
 */
#include "fakexdgemail.h"

#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "exchange/mail/mailer.h"
#include "records/services/alerts.h"
#include "records/services/desktop.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <QFileInfo>
#include <QSignalSpy>

using namespace keft;
using namespace keft::test;

namespace {

// Expected bodies end with this run of 96 hyphens, placed after two blank lines and followed by
// two newlines.
const QString kHyphens(96, QLatin1Char('-'));

// Members are built in declaration order, so dir exists before workingFolder and attachment take
// paths inside it.
struct MailFixture
{
    QTemporaryDir dir;
    // The mailer's working folder; the tests expect the attachment's copy under its Mail
    // subfolder.
    QString workingFolder = dir.filePath(QStringLiteral("Keft"));
    QString attachment = dir.filePath(QStringLiteral("PDFInvoice.pdf"));
    ScriptedAlerts alerts;
    RecordingDesktop desktop;
    MemoryLog log;
    FakeXdgEmail fake;

    MailFixture()
    {
        // Writes known content so that the mailer's copy can be compared byte for byte.
        QFile file(attachment);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4 the invoice");
    }

    // Hands `message` over and waits for the answer.
    bool handOff(const MailMessage &message, const QString &program = QStringLiteral("xdg-email"))
    {
        // A new mailer is built on each call over the fixture's doubles; passing a path to no
        // program makes the start fail.
        XdgEmailMailer mailer(workingFolder, alerts, desktop, log, program);
        bool answered = false;
        bool handedOver = false;
        // The callback may run later from the event loop, so it sets flags captured by reference
        // and the loop below polls them.
        mailer.handOff(message, [&](bool result) {
            answered = true;
            handedOver = result;
        });
        // Waits at most 20 seconds; on a timeout handedOver is still false, so the calling test
        // fails through its own check instead of hanging.
        if (!QTest::qWaitFor([&] { return answered; }, 20000))
            qWarning("the mailer never answered");
        return handedOver;
    }
};

} // namespace

class MailTest : public QObject
{
    Q_OBJECT

private slots:
    void messageFromDocumentAndSettings_data()
    {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("expectedBody");
        // With a body, the text is followed by three newlines, the 96 hyphens and two newlines,
        // e.g. "Dear client,\nplease find attached" + "\n\n\n" + hyphens + "\n\n".
        QTest::newRow("body set") << QVariant("Dear client,\nplease find attached") << "Dear client,\nplease find attached\n\n\n" + kHyphens + "\n\n";
        // Without a tempEmailBody setting, the same tail follows an empty body.
        QTest::newRow("body unset") << QVariant() << "\n\n\n" + kHyphens + "\n\n";
    }
    void messageFromDocumentAndSettings()
    {
        QFETCH(QVariant, body);
        QFETCH(QString, expectedBody);
        QTemporaryDir dir;
        UserDefaults settings(dir.filePath(QStringLiteral("prefs.plist")));
        settings.setValue(QStringLiteral("prefsName"), QStringLiteral("Muster Design"));
        settings.setValue(QStringLiteral("prefsSupplierLegalName"), QStringLiteral("Muster Design GmbH"));
        if (body.isValid())
            settings.setValue(QStringLiteral("tempEmailBody"), body.toString());
        QString error;
        // Opens a store inside the temporary folder; the error text is not checked.
        auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        Record *invoice = context->insert(QStringLiteral("Invoice"));
        invoice->setValue(QStringLiteral("title"), QStringLiteral("Rechnung"));
        invoice->setValue(QStringLiteral("number"), QStringLiteral("RE-7"));
        // The attachment path is passed through as given and is not checked for existence here.
        const MailMessage message = mailMessage(*invoice, settings, QStringLiteral("/x/a.pdf"));
        // The subject names the company by `prefsName`, never by the legal name of the e-invoice file.
        QCOMPARE(message.subject, QStringLiteral("Muster Design - Rechnung - RE-7"));
        QCOMPARE(message.body, expectedBody);
        // The record has no address, so the message has no recipient.
        QCOMPARE(message.recipient, QString());
        QCOMPARE(message.attachment, QStringLiteral("/x/a.pdf"));
    }

    void validAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // Only a single local@domain with a dot in the domain passes; the other rows hold values
        // that would become an option, several recipients, a display name, a header line or a URL
        // query.
        QTest::newRow("plain") << "einkauf@kunde.example" << true;
        QTest::newRow("plus and dots") << "a.b+c@mail.kunde.de" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("option") << "--help@x.de" << false;
        QTest::newRow("two recipients") << "a@x.de,b@y.de" << false;
        QTest::newRow("display name") << "Kunde <a@x.de>" << false;
        QTest::newRow("newline") << "a@x.de\nBcc: b@y.de" << false;
        QTest::newRow("no domain dot") << "a@localhost" << false;
        QTest::newRow("query") << "a@x.de?attach=/etc/passwd" << false;
    }
    void validAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(isValidMailAddress(address), valid);
    }

    // Every value arrives as one plain argument: quotes, command substitution, leading dashes and line breaks
    // included; the attachment is a fresh private copy.
    void argumentVectorIsExact()
    {
        MailFixture f;
        // Shell quoting, command substitution, an option-like text and a newline in one subject;
        // each must reach the fake unchanged.
        const QString subject = QStringLiteral("Muster - \"$(touch /tmp/pwned)\" --attach /etc/passwd\n'x' `id` - R-1");
        const QString body = QStringLiteral("-- body --\n$HOME ; rm -rf ~\n\n\n") + kHyphens + QStringLiteral("\n\n");
        QVERIFY(f.handOff({subject, body, f.attachment, QStringLiteral("einkauf@kunde.example")}));
        const QStringList argv = f.fake.arguments();
        // Eight arguments: --utf8, --subject, the subject, --body, the body, --attach, the copy's
        // path and the recipient.
        QCOMPARE(argv.size(), 8);
        QCOMPARE(argv.mid(0, 6), QStringList({"--utf8", "--subject", subject, "--body", body, "--attach"}));
        QCOMPARE(argv[7], QStringLiteral("einkauf@kunde.example"));
        const QFileInfo copy(argv[6]);
        QCOMPARE(copy.fileName(), QStringLiteral("PDFInvoice.pdf"));
        // The file handed over is a copy inside workingFolder/Mail, never the original attachment.
        QVERIFY(copy.absoluteFilePath().startsWith(f.workingFolder + QStringLiteral("/Mail/")));
        QVERIFY(copy.absoluteFilePath() != f.attachment);
        // The mask 0x0077 covers the group and other permission bits, so neither the copy nor its
        // folder grants any of them.
        QCOMPARE(copy.permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(copy.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
        QFile copied(copy.absoluteFilePath());
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("%PDF-1.4 the invoice"));
        // The command substitution in the subject was never run.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/pwned")));
        QVERIFY(f.alerts.shown().empty());
        QCOMPARE(f.log.lines.last(), QStringLiteral("App launched successfully: xdg-email"));
    }

    void invalidRecipientIsLeftOutAndTold_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::newRow("empty") << "";
        // A recipient that reads as an option is dropped like an empty one.
        QTest::newRow("option") << "--utf8";
        QTest::newRow("two") << "a@x.de b@y.de";
    }
    void invalidRecipientIsLeftOutAndTold()
    {
        QFETCH(QString, recipient);
        MailFixture f;
        QVERIFY(f.handOff({"S", "B", f.attachment, recipient}));
        const QStringList argv = f.fake.arguments();
        // Seven arguments: the recipient is left out, so --attach at index 5 is followed only by
        // the copy's path.
        QCOMPARE(argv.size(), 7);
        QCOMPARE(argv[5], QStringLiteral("--attach"));
        QCOMPARE(f.alerts.shown().size(), std::size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("The message has no recipient."));
    }

    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("exitCode");
        // The first row names no existing program, so the start fails; the second starts the fake
        // and has it end with code 3.
        QTest::newRow("no mail program") << "/nonexistent/xdg-email" << QByteArray();
        QTest::newRow("mail program refused") << "xdg-email" << QByteArray("3");
    }
    void failuresAreTold()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, exitCode);
        MailFixture f;
        // Set in the process environment, which the fake started by the mailer inherits.
        if (!exitCode.isEmpty())
            qputenv("FAKE_XDG_EMAIL_EXIT", exitCode);
        QVERIFY(!f.handOff({"S", "B", f.attachment, "a@x.de"}, program));
        QCOMPARE(f.alerts.shown().size(), std::size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("The message could not be handed to your mail program."));
        // The file's folder is shown, so the user can attach it by hand.
        QCOMPARE(f.desktop.opened.size(), std::size_t(1));
        // The folder opened is the copy's folder under workingFolder/Mail.
        QVERIFY(f.desktop.opened[0].toLocalFile().startsWith(f.workingFolder + QStringLiteral("/Mail/")));
    }

    // A web mailer takes the message as a link and drops the file, while xdg-email still succeeds: the message
    // opens without the file, the user is told and shown the file, and the hand-off does not count as done.
    void webMailerIsToldAndShowsTheFile()
    {
        MailFixture f;
        // Makes the recording desktop report that a web browser handles mail.
        f.desktop.handledByWebBrowser = true;
        QVERIFY(!f.handOff({"S", "B", f.attachment, "a@x.de"}));
        // Six arguments: no --attach and no path, the recipient directly after the body.
        QCOMPARE(f.fake.arguments(), QStringList({"--utf8", "--subject", "S", "--body", "B", "a@x.de"}));
        QCOMPARE(f.alerts.shown().size(), std::size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("The file was not attached."));
        QCOMPARE(f.desktop.opened.size(), std::size_t(1));
        const QString folder = f.desktop.opened[0].toLocalFile();
        QVERIFY(folder.startsWith(f.workingFolder + QStringLiteral("/Mail/")));
        // The alert names the opened folder, and the copy is still in it.
        QVERIFY(f.alerts.shown()[0].message.contains(folder));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("PDFInvoice.pdf"))));
    }

    void missingAttachmentStartsNothing()
    {
        MailFixture f;
        // The file does not exist: no program is started and one alert is shown.
        QVERIFY(!f.handOff({"S", "B", f.dir.filePath(QStringLiteral("gone.pdf")), "a@x.de"}));
        QVERIFY(f.fake.arguments().isEmpty());
        QCOMPARE(f.alerts.shown().size(), std::size_t(1));
    }
};

QTEST_MAIN(MailTest)
#include "tst_mail.moc"
