/*
 * Tests the first-run assistant sheet and the link actions against a session fixture with scripted
 * alerts and a recording desktop. The newsletter cases point the endpoint setting at a local
 * RecordingServer. That server parses each complete request, counts it, and answers with a chosen
 * status or never. Other cases cover which language defaults the first page loads, how the company
 * fields write settings and derive the sender line, and what a second run keeps. They also cover
 * design seeding across launches, the warning before reopening, closing and quitting, and the
 * Return and Quit keys. AssistantFixture builds the sheet with a counting quit callback, and its
 * subscribe helper walks the pages in order (begin, first tab, subscribe tab) before typing an
 * address.
 */
#include "../records/sessionfixture.h"
#include "doubles/recordingdesktop.h"

#include "app/assistant/assistantsheet.h"
#include "app/assistant/newsletterrequest.h"
#include "app/assistant/urlencodevalue.h"
#include "app/links/links.h"
#include "app/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace keft;

namespace {

// A local HTTP endpoint that records each request and answers with a fixed status, or never.
class RecordingServer : public QObject
{
public:
    // A status of 0 makes the server record requests but never answer. Each accepted connection
    // hands its incoming bytes to read().
    explicit RecordingServer(int status) : m_status(status)
    {
        // Listening without a port lets the system pick a free one, which url() reads back, so
        // parallel runs don't collide.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    // Built from the port chosen at listen time, so it is only meaningful after the constructor
    // has run.
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/api/newsletter.php").arg(m_server.serverPort()));
    }

    // The last complete request's headers (request line included, blank line excluded) and body,
    // and how many complete requests arrived.
    QByteArray head;
    QByteArray body;
    int requests = 0;

private:
    // Bytes may arrive over several readyRead signals, so they pile up in m_buffer until both the
    // header block and Content-Length bytes of body are present. Example: headers ending at index
    // 100 with "content-length: 20" wait for 124 bytes, then the body is mid(104, 20).
    void read(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        head = m_buffer.left(end);
        const QByteArray lengthHeader = "content-length: ";
        // The header name is matched on a lowercased copy, so any capitalisation the client sends
        // is found. Lowercasing ASCII keeps the offsets valid for `head`.
        const int at = head.toLower().indexOf(lengthHeader);
        const int length = head.mid(at + lengthHeader.size(), head.indexOf("\r\n", at) - at - lengthHeader.size())
                               .trimmed()
                               .toInt();
        // Wait for the rest of the body, which the client may send in a later packet.
        if (m_buffer.size() < end + 4 + length)
            return;
        body = m_buffer.mid(end + 4, length);
        // Cleared so the next request is parsed from its own first byte.
        m_buffer.clear();
        ++requests;
        // Leaving the socket open without a reply makes the client wait until its own timeout
        // fires.
        if (m_status == 0)
            return; // never answers
        // A fixed two-byte body with Connection: close gives the client a complete, finished reply
        // carrying only the chosen status.
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_buffer;
    int m_status;
};

// The message expected for a server error, for silence past the timeout, and for an endpoint that
// refuses connections alike.
const QString kConnectionAlert = QStringLiteral("Please check your internet connection and try again.");

// Adds the sheet, its parent window and a network manager to the session fixture whose defaults,
// alerts, desktop, context and dir the tests read.
struct AssistantFixture : test::SessionFixture
{
    // A plain widget is enough as the sheet's parent; 800×600 gives the window-modal sheet room.
    QWidget mainWindow;
    QNetworkAccessManager network;
    // Counts calls of the quit callback, so tests can tell quitting apart from closing.
    int quits = 0;
    std::unique_ptr<AssistantSheet> sheet;

    // An invalid (default) endpoint leaves the newsletter endpoint setting as the fixture had it.
    // The timeout is handed to the sheet: 20 s by default, 700 ms where silence must run out
    // quickly.
    explicit AssistantFixture(const QUrl &endpoint = {}, int timeoutMs = 20000)
    {
        if (endpoint.isValid())
            defaults.set(keft::setting::newsletterEndpoint, endpoint.toString());
        mainWindow.resize(800, 600);
        sheet = std::make_unique<AssistantSheet>(session, network, [this] { ++quits; }, &mainWindow, timeoutMs);
    }

    // Goes through the pages in the order a user would, so the subscription page is the current
    // one when the address is typed.
    void subscribe(const QString &address)
    {
        sheet->beginAssistantSheet();
        sheet->firstAssiTabAction();
        sheet->subscribeAssiTabAction();
        subscribeAgain(address);
    }

    // On the subscription page: the field holds `address` alone when Subscribe is clicked.
    void subscribeAgain(const QString &address)
    {
        // Clearing first keeps a second attempt from appending to the refused address still in the
        // field.
        auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("assiSubscribeField"));
        field->clear();
        QTest::keyClicks(field, address);
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("subscribeAction:")), Qt::LeftButton);
    }

    // Returns an empty string when no alert has been shown, so comparisons fail readably instead
    // of reading past an empty list.
    QString lastAlert() const { return alerts.shown().empty() ? QString() : alerts.shown().back().message; }
};

} // namespace

class TestAssistant : public QObject
{
    Q_OBJECT

private slots:
    // Characters that delimit form fields (&, =, ?, +) and the space and percent sign are escaped.
    // Non-ASCII is encoded as UTF-8 bytes, "ö" becoming %C3%B6. The listed URL punctuation passes
    // unchanged.
    void urlEncodeValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain address") << "anna@example.com" << "anna@example.com";
        QTest::newRow("form delimiters") << "a&b=c?d+e" << "a%26b%3Dc%3Fd%2Be";
        QTest::newRow("space and percent") << "a b%" << "a%20b%25";
        QTest::newRow("umlaut as UTF-8") << "jörg" << "j%C3%B6rg";
        QTest::newRow("URL characters kept") << "/:;@$,!*'()-._~" << "/:;@$,!*'()-._~";
    }

    void urlEncodeValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(keft::urlEncodeValue(value), encoded);
    }

    void subscriptionNeedsSevenCharacters_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("sent");
        QTest::newRow("6 characters refused") << "a@b.de" << false;
        QTest::newRow("7 characters sent, whatever the form") << "abcdefg" << true;
    }

    void subscriptionNeedsSevenCharacters()
    {
        QFETCH(QString, address);
        QFETCH(bool, sent);
        RecordingServer server(200);
        AssistantFixture f(server.url());
        f.subscribe(address);
        if (sent) {
            QTRY_COMPARE(f.alerts.shown().size(), size_t(1));
            QCOMPARE(f.alerts.shown().back().title, QStringLiteral("Success!"));
            QCOMPARE(server.requests, 1);
        } else {
            QCOMPARE(f.lastAlert(), QStringLiteral("Please provide a valid email address."));
            // A request sent anyway would be on its way before one sent after it is answered.
            f.subscribeAgain(QStringLiteral("anna@example.com"));
            QTRY_COMPARE(f.alerts.shown().size(), size_t(2));
            QCOMPARE(f.alerts.shown().back().title, QStringLiteral("Success!"));
            QCOMPARE(server.requests, 1);
            // The body holding the second address shows that the single counted request is the
            // accepted one.
            QVERIFY2(server.body.contains("anna@example.com"), server.body.constData());
        }
    }

    // The address carries "&name=" to try to add a field. Five fields after splitting on '&' prove
    // its ampersand is encoded, and the decoded email and message values equal the address
    // exactly.
    void requestKeepsFiveFieldsWhateverTheAddressHolds()
    {
        RecordingServer server(204);
        AssistantFixture f(server.url());
        const QString address = QStringLiteral("x&name=y@example.com");
        f.subscribe(address);
        QTRY_COMPARE(f.alerts.shown().size(), size_t(1));
        QVERIFY(server.head.startsWith("POST /api/newsletter.php"));
        QVERIFY(server.head.toLower().contains("content-type: application/x-www-form-urlencoded"));
        // The declared length must match the bytes actually sent; the server itself relies on that
        // header to cut the body.
        QVERIFY(server.head.contains("Content-Length: " + QByteArray::number(server.body.size())));
        const QList<QByteArray> fields = server.body.split('&');
        QCOMPARE(fields.size(), 5);
        // mid(1) drops the leading '?' that the body starts with, as checked below, so QUrlQuery
        // sees plain pairs.
        const QUrlQuery query(QString::fromUtf8(server.body.mid(1)));
        QCOMPARE(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded), address);
        QCOMPARE(query.queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded), address);
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("New Subscriber"));
        QVERIFY(server.body.startsWith("?action=sendmail&to="));
    }

    void failuresGiveTheConnectionAlertWithoutBlocking_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("no answer within the timeout") << 0;
    }

    // A 20 ms timer counts event-loop turns while the request is pending. With silence and a 700
    // ms timeout, at least 10 ticks (200 ms) show the sheet waited without blocking the loop. The
    // spinner is visible during the request and hidden once the alert appears.
    void failuresGiveTheConnectionAlertWithoutBlocking()
    {
        QFETCH(int, status);
        RecordingServer server(status);
        AssistantFixture f(server.url(), 700);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        f.subscribe(QStringLiteral("anna@example.com"));
        auto *spinner = f.sheet->findChild<QWidget *>(QStringLiteral("subscribeSpinner"));
        QVERIFY(!spinner->isHidden());
        // 5 s is well past the 700 ms timeout, so a timeout that never fired fails here instead of
        // hanging.
        QTRY_COMPARE_WITH_TIMEOUT(f.alerts.shown().size(), size_t(1), 5000);
        QCOMPARE(f.lastAlert(), kConnectionAlert);
        QCOMPARE(f.alerts.shown().back().title, QStringLiteral("Error!"));
        QVERIFY(spinner->isHidden());
        if (status == 0)
            QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    }

    void unreachableEndpointGivesTheConnectionAlert()
    {
        // Port 1 on the loopback address has no listener here, so the connection is refused
        // instead of timing out.
        AssistantFixture f(QUrl(QStringLiteral("http://127.0.0.1:1/api/newsletter.php")));
        f.subscribe(QStringLiteral("anna@example.com"));
        QTRY_COMPARE(f.alerts.shown().size(), size_t(1));
        QCOMPARE(f.lastAlert(), kConnectionAlert);
    }

    // Index 2 loads the French invoice pattern; index 7 loads an empty one.
    void firstPageLoadsTheChosenDefaults_data()
    {
        QTest::addColumn<int>("languageDefaults");
        QTest::addColumn<QString>("invoicePattern");
        QTest::newRow("2: French") << 2 << "FA-%YEAR%-%COUNT%";
        QTest::newRow("7: nothing") << 7 << "";
    }

    void firstPageLoadsTheChosenDefaults()
    {
        QFETCH(int, languageDefaults);
        QFETCH(QString, invoicePattern);
        AssistantFixture f;
        f.defaults.setValue(QStringLiteral("languageDefaults"), languageDefaults);
        // Leaving the first page loads the chosen language's defaults, moves to the company page
        // and stores page index 1.
        f.sheet->firstAssiTabAction();
        QCOMPARE(f.defaults.string(QStringLiteral("invPattern")), invoicePattern);
        QCOMPARE(f.sheet->currentPage(), int(AssistantSheet::CompanyPage));
        QCOMPARE(f.defaults.integer(QStringLiteral("assiIndex")), 1);
        // Written to disk, not only held.
        UserDefaults reread(f.dir.filePath(QStringLiteral("prefs.plist")));
        QCOMPARE(reread.string(QStringLiteral("invPattern")), invoicePattern);
    }

    // The desktop locale picks the proposed entry: German 1, Spanish 3, English 0. Japanese has no
    // defaults of its own and falls back to 0, and a stored earlier choice (French, 2) wins over
    // the desktop.
    void firstPageProposesTheDesktopLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("desktop");
        QTest::addColumn<int>("chosenBefore"); // -1: never chosen
        QTest::addColumn<int>("proposed");
        QTest::addColumn<QString>("invoicePattern");
        QTest::newRow("German desktop") << QLocale::German << -1 << 1 << "RE-%YEAR%-%COUNT%";
        QTest::newRow("Spanish desktop") << QLocale::Spanish << -1 << 3 << "FAC-%YEAR%-%COUNT%";
        QTest::newRow("English desktop") << QLocale::English << -1 << 0 << "INV-%YEAR%-%COUNT%";
        QTest::newRow("desktop without defaults") << QLocale::Japanese << -1 << 0 << "INV-%YEAR%-%COUNT%";
        QTest::newRow("German desktop, French chosen") << QLocale::German << 2 << 2 << "FA-%YEAR%-%COUNT%";
    }

    // Left as proposed, the language is the one the first page loads.
    void firstPageProposesTheDesktopLanguage()
    {
        QFETCH(QLocale::Language, desktop);
        QFETCH(int, chosenBefore);
        QFETCH(int, proposed);
        QFETCH(QString, invoicePattern);
        const QLocale before;
        QLocale::setDefault(QLocale(desktop));
        // The guard restores the process-wide default locale even when a QCOMPARE returns early,
        // so later tests don't run under the desktop language set here.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        AssistantFixture f;
        if (chosenBefore >= 0)
            f.defaults.setValue(QStringLiteral("languageDefaults"), chosenBefore);
        f.sheet->beginAssistantSheet();
        QCOMPARE(f.sheet->findChild<QComboBox *>(QStringLiteral("languageDefaults"))->currentIndex(), proposed);
        f.sheet->firstAssiTabAction();
        QCOMPARE(f.defaults.string(QStringLiteral("invPattern")), invoicePattern);
    }

    void companyPageEditsTheCompanySettings()
    {
        AssistantFixture f;
        f.defaults.setValue(QStringLiteral("prefsContact"), QStringLiteral("Street 1\n12345 Town"));
        // Index 7 is the choice that loaded no invoice pattern above; the contact set just before
        // is expected to survive showing the page.
        f.defaults.setValue(QStringLiteral("languageDefaults"), 7);
        f.sheet->beginAssistantSheet();
        f.sheet->firstAssiTabAction();
        auto *company = f.sheet->findChild<QLineEdit *>(QStringLiteral("assiCompanyField"));
        // Focus is only checked when the sheet is the active window, which it need not be when
        // nothing was shown.
        QVERIFY(company->hasFocus() || !f.sheet->isActiveWindow());
        QTest::keyClicks(company, QStringLiteral("Anna & Co"));
        // Typing writes the name setting as the field changes, with no separate confirm step.
        QCOMPARE(f.defaults.string(QStringLiteral("prefsName")), QStringLiteral("Anna & Co"));
        auto *contact = f.sheet->findChild<QPlainTextEdit *>(QStringLiteral("assiContactField"));
        QCOMPARE(contact->toPlainText(), QStringLiteral("Street 1\n12345 Town"));
        contact->moveCursor(QTextCursor::End);
        QTest::keyClicks(contact, QStringLiteral(", DE"));
        QCOMPARE(f.defaults.string(QStringLiteral("prefsContact")), QStringLiteral("Street 1\n12345 Town, DE"));
    }

    // The sender line above the envelope window's address is made of the name and the contact's first two lines
    // while it is empty or still made of them; one the user wrote stays.
    void senderLineFollowsNameAndContact_data()
    {
        // Rows: the line is name, then the contact's first two non-blank lines, joined by " · ". A
        // third contact line such as the phone is dropped, and blank lines are skipped. A name
        // alone gives just the name. A line matching the earlier name and contact is rebuilt,
        // while one the user wrote differently is kept.
        QTest::addColumn<QStringList>("before");  // name, contact, sender line
        QTest::addColumn<QStringList>("typed");   // name, contact, each over the whole field
        QTest::addColumn<QString>("senderLine");
        const QStringList none = {"", "", ""};
        const QString anna = QStringLiteral("Anna Weber GmbH");
        QTest::newRow("first run") << none << QStringList{anna, "Lindenweg 4\n86150 Augsburg\nTel. 089 123456"}
                                   << "Anna Weber GmbH · Lindenweg 4 · 86150 Augsburg";
        QTest::newRow("blank lines in the contact")
            << none << QStringList{anna, "\nLindenweg 4\n\n86150 Augsburg\nTel. 089 123456"}
            << "Anna Weber GmbH · Lindenweg 4 · 86150 Augsburg";
        QTest::newRow("name only") << none << QStringList{anna, ""} << "Anna Weber GmbH";
        const QStringList earlier = {"Weber KG", "Postfach 12\n86001 Augsburg"};
        QTest::newRow("made by an earlier run") << earlier + QStringList{"Weber KG · Postfach 12 · 86001 Augsburg"}
                                                << QStringList{anna, "Lindenweg 4\n86150 Augsburg"}
                                                << "Anna Weber GmbH · Lindenweg 4 · 86150 Augsburg";
        QTest::newRow("written by the user") << earlier + QStringList{"Weber KG, Postfach 12, D-86001 Augsburg"}
                                             << QStringList{anna, "Lindenweg 4\n86150 Augsburg"}
                                             << "Weber KG, Postfach 12, D-86001 Augsburg";
    }

    void senderLineFollowsNameAndContact()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, typed);
        QFETCH(QString, senderLine);
        AssistantFixture f;
        f.defaults.setValue(QStringLiteral("prefsName"), before[0]);
        f.defaults.setValue(QStringLiteral("prefsContact"), before[1]);
        f.defaults.setValue(QStringLiteral("prefsLetterbox"), before[2]);
        f.sheet->beginAssistantSheet();
        f.sheet->firstAssiTabAction();
        QCOMPARE(f.defaults.string(QStringLiteral("prefsLetterbox")), before[2]);  // showing changes nothing
        auto *company = f.sheet->findChild<QLineEdit *>(QStringLiteral("assiCompanyField"));
        QCOMPARE(company->text(), before[0]);
        // Select-all then typing replaces the old text keystroke by keystroke, as a user
        // overwriting the field would.
        company->selectAll();
        QTest::keyClicks(company, typed[0]);
        auto *contact = f.sheet->findChild<QPlainTextEdit *>(QStringLiteral("assiContactField"));
        QCOMPARE(contact->toPlainText(), before[1]);
        contact->selectAll();
        // The contact is cleared, then typed line by line with Return between lines, so the editor
        // receives real newlines the way a user enters them.
        QTest::keyClick(contact, Qt::Key_Delete);
        const QStringList lines = typed[1].split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (n > 0)
                QTest::keyClick(contact, Qt::Key_Return);
            QTest::keyClicks(contact, lines[n]);
        }
        QCOMPARE(f.defaults.string(QStringLiteral("prefsName")), typed[0]);
        QCOMPARE(f.defaults.string(QStringLiteral("prefsContact")), typed[1]);
        QCOMPARE(f.defaults.string(QStringLiteral("prefsLetterbox")), senderLine);
    }

    // Running the assistant again resets the language's texts and labels, not who the user is.
    void secondRunKeepsTheUsersIdentity()
    {
        AssistantFixture f;
        // Settings that describe the user and must survive a rerun, while the invoice pattern, set
        // to a custom value below, is reset to language 1's pattern.
        const QVariantMap identity = {{"prefsName", "Anna Weber GmbH"},
                                      {"prefsSlogan", "Bücher binden seit 1987"},
                                      {"prefsContact", "Lindenweg 4\n86150 Augsburg"},
                                      {"prefsLetterbox", "Anna Weber GmbH, Lindenweg 4, 86150 Augsburg"},
                                      {"tempInvFooter", "Anna Weber GmbH · USt-IdNr. DE281947365"},
                                      {"tempSlipFooter", "Lager Nord"},
                                      {"prefsSupplierIBAN", "DE12 7015 0000 0012 3456 78"}};
        f.defaults.merge(identity);
        f.defaults.setValue(QStringLiteral("isAssiDone"), true);
        f.defaults.setValue(QStringLiteral("languageDefaults"), 1);
        f.defaults.setValue(QStringLiteral("invPattern"), QStringLiteral("R%COUNT%"));
        f.sheet->openAssi();  // the warning answered "Continue…"
        f.sheet->firstAssiTabAction();
        QCOMPARE(f.defaults.string(QStringLiteral("invPattern")), QStringLiteral("RE-%YEAR%-%COUNT%"));
        for (const auto &[key, value] : identity.asKeyValueRange())
            QCOMPARE(f.defaults.string(key), value.toString());
        QCOMPARE(f.sheet->findChild<QLineEdit *>(QStringLiteral("assiCompanyField"))->text(),
                 QStringLiteral("Anna Weber GmbH"));
    }

    // The first run seeds designs and sets the first-load flag. A relaunch rereads settings from
    // disk but shares the store, and a second first-page pass must not add designs again.
    void designsAreSeededOnceAcrossLaunches()
    {
        AssistantFixture f;
        f.sheet->firstAssiTabAction();
        const qsizetype seeded = f.context->fetchAll("Design").size();
        QVERIFY(seeded > 0);
        QVERIFY(f.defaults.boolean(QStringLiteral("isFirstStoreLoadEverDone")));

        // The next launch: settings read again from disk, the same store, a new assistant.
        UserDefaults relaunched(f.dir.filePath(QStringLiteral("prefs.plist")));
        Session session(relaunched, f.session.services());
        session.setContext(f.context.get());
        QNetworkAccessManager network;
        AssistantSheet again(session, network, [] {}, &f.mainWindow);
        again.firstAssiTabAction();
        QCOMPARE(f.context->fetchAll("Design").size(), seeded);
        // Detaches the shared context from the local session before that session goes out of
        // scope.
        session.setContext(nullptr);
    }

    // Never completed: no warning and no sheet. Completed: a "Warning!" alert, and only the
    // default answer opens the sheet reset to page 0 with an empty subscription field.
    void menuAssistantOpensOnlyOnceCompletedAndAfterTheWarning_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("never completed: nothing") << false << 0 << false;
        QTest::newRow("completed, continue") << true << int(DefaultButton) << true;
        QTest::newRow("completed, cancel") << true << int(AlternateButton) << false;
    }

    void menuAssistantOpensOnlyOnceCompletedAndAfterTheWarning()
    {
        QFETCH(bool, done);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        AssistantFixture f;
        f.defaults.setValue(QStringLiteral("isAssiDone"), done);
        f.defaults.setValue(QStringLiteral("assiIndex"), 2);
        f.sheet->findChild<QLineEdit *>(QStringLiteral("assiSubscribeField"))->setText(QStringLiteral("old"));
        f.alerts.answerNext(answer);
        f.sheet->openAssi();
        // The bool converts to 0 or 1, the number of warnings expected.
        QCOMPARE(f.alerts.shown().size(), size_t(done));
        if (done)
            QCOMPARE(f.alerts.shown().front().title, QStringLiteral("Warning!"));
        QCOMPARE(f.sheet->isVisible(), opens);
        if (opens) {
            QCOMPARE(f.sheet->windowModality(), Qt::WindowModal);
            QCOMPARE(f.sheet->currentPage(), 0);
            QCOMPARE(f.defaults.integer(QStringLiteral("assiIndex")), 0);
            QVERIFY(f.sheet->findChild<QLineEdit *>(QStringLiteral("assiSubscribeField"))->text().isEmpty());
        }
    }

    // Closing marks the assistant done on disk and asks via an "RTFM" alert whether to open the
    // manual; only the default answer opens manualAddress().
    void closingMarksDoneAndOffersTheManual_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opensManual");
        QTest::newRow("yes, please") << int(DefaultButton) << true;
        QTest::newRow("suffer in silence") << int(AlternateButton) << false;
    }

    void closingMarksDoneAndOffersTheManual()
    {
        QFETCH(int, answer);
        QFETCH(bool, opensManual);
        AssistantFixture f;
        f.sheet->beginAssistantSheet();
        f.alerts.answerNext(answer);
        f.sheet->closeAssi();
        QVERIFY(!f.sheet->isVisible());
        QVERIFY(UserDefaults(f.dir.filePath(QStringLiteral("prefs.plist"))).boolean(QStringLiteral("isAssiDone")));
        QCOMPARE(f.alerts.shown().back().title, QStringLiteral("RTFM"));
        QCOMPARE(f.desktop.opened.size(), size_t(opensManual));
        if (opensManual)
            QCOMPARE(f.desktop.opened.front(), manualAddress());
    }

    // The Quit button calls the quit callback once and hides the sheet, but leaves the assistant
    // unmarked, so it runs again next time.
    void quittingEndsTheSheetWithoutMarkingItDone()
    {
        AssistantFixture f;
        f.sheet->beginAssistantSheet();
        QTest::mouseClick(f.sheet->findChild<QPushButton *>(QStringLiteral("quitAssi:")), Qt::LeftButton);
        QCOMPARE(f.quits, 1);
        QVERIFY(!f.sheet->isVisible());
        QVERIFY(!f.defaults.boolean(QStringLiteral("isAssiDone")));
    }

    // Return always moves on, wherever the keyboard focus is on the page, the Quit button included: a user who
    // picks the language and presses Return gets the language's defaults and the next page, up to the end.
    void returnMovesForwardOnEveryPage_data()
    {
        QTest::addColumn<bool>("focusOnQuit");
        QTest::newRow("focus in the page's field") << false;
        QTest::newRow("focus on Quit") << true;
    }

    void returnMovesForwardOnEveryPage()
    {
        QFETCH(bool, focusOnQuit);
        AssistantFixture f;
        f.alerts.answerNext(int(AlternateButton));  // no manual at the end
        f.mainWindow.show();
        f.sheet->beginAssistantSheet();
        QVERIFY(QTest::qWaitForWindowExposed(f.sheet.get()));
        // Each page may have its own Quit button with the same name, so the visible one is chosen
        // as the Return target when focus is to sit on Quit.
        const auto pressReturn = [&](QWidget *field) {
            QWidget *target = field;
            if (focusOnQuit)
                for (auto *quit : f.sheet->findChildren<QPushButton *>(QStringLiteral("quitAssi:")))
                    if (quit->isVisible())
                        target = quit;
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        };
        auto *language = f.sheet->findChild<QComboBox *>(QStringLiteral("languageDefaults"));
        QCOMPARE(language->currentIndex(), 0);
        // One step down from index 0 selects index 1, whose defaults give the German pattern and
        // EUR checked below.
        QTest::keyClick(language, Qt::Key_Down);  // English → German
        pressReturn(language);
        QCOMPARE(f.sheet->currentPage(), int(AssistantSheet::CompanyPage));
        QCOMPARE(f.defaults.string(QStringLiteral("invPattern")), QStringLiteral("RE-%YEAR%-%COUNT%"));
        QCOMPARE(f.defaults.string(QStringLiteral("prefsCurrency")), QStringLiteral("EUR"));

        auto *company = f.sheet->findChild<QLineEdit *>(QStringLiteral("assiCompanyField"));
        QCOMPARE(company->text(), QString());  // no sample company: the name is the user's to give
        QTest::keyClicks(company, QStringLiteral("Anna GmbH"));
        pressReturn(company);
        QCOMPARE(f.sheet->currentPage(), int(AssistantSheet::SubscribePage));
        QCOMPARE(f.defaults.string(QStringLiteral("prefsName")), QStringLiteral("Anna GmbH"));

        pressReturn(f.sheet->findChild<QLineEdit *>(QStringLiteral("assiSubscribeField")));
        QVERIFY(!f.sheet->isVisible());
        QVERIFY(f.defaults.boolean(QStringLiteral("isAssiDone")));
        // The single alert is the manual offer, declined by the scripted AlternateButton answer,
        // and the quit counter stays 0 because finishing is not quitting.
        QVERIFY(f.alerts.shown().size() == 1 && f.alerts.shown().front().title == QStringLiteral("RTFM"));
        QCOMPARE(f.quits, 0);
    }

    // On the last page Return subscribes a typed address instead of ending the assistant under it.
    void returnSubscribesATypedAddress()
    {
        RecordingServer server(200);
        AssistantFixture f(server.url());
        f.mainWindow.show();
        f.sheet->beginAssistantSheet();
        f.sheet->firstAssiTabAction();
        f.sheet->subscribeAssiTabAction();
        auto *field = f.sheet->findChild<QLineEdit *>(QStringLiteral("assiSubscribeField"));
        QTest::keyClicks(field, QStringLiteral("anna@example.com"));
        QTest::keyClick(field, Qt::Key_Return);
        // The request reaching the server shows Return subscribed, and the sheet staying open and
        // unmarked shows it did not also finish the assistant.
        QTRY_COMPARE(server.requests, 1);
        QVERIFY(f.sheet->isVisible());
        QVERIFY(!f.defaults.boolean(QStringLiteral("isAssiDone")));
    }

    // Quit has a key of its own, the application's Quit key, on every page.
    void quitKeyQuitsFromEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("language") << int(AssistantSheet::LanguagePage);
        QTest::newRow("company") << int(AssistantSheet::CompanyPage);
        QTest::newRow("newsletter") << int(AssistantSheet::SubscribePage);
    }

    void quitKeyQuitsFromEveryPage()
    {
        QFETCH(int, page);
        AssistantFixture f;
        f.mainWindow.show();
        f.sheet->beginAssistantSheet();
        // Reaches the wanted page through the same page actions a user triggers, in their order.
        if (page >= AssistantSheet::CompanyPage)
            f.sheet->firstAssiTabAction();
        if (page == AssistantSheet::SubscribePage)
            f.sheet->subscribeAssiTabAction();
        f.sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.sheet.get()));
        QTest::keySequence(f.sheet.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // Waits because the button shows itself pressed before the quit callback runs.
        QTRY_COMPARE(f.quits, 1);  // the button shows itself pressed for a moment first
        QVERIFY(!f.sheet->isVisible());
        QVERIFY(!f.defaults.boolean(QStringLiteral("isAssiDone")));
    }

    void everyLinkActionOpensItsAddress()
    {
        RecordingDesktop desktop;
        // Each action in the link table must open a URL that is valid and has a scheme; an action
        // outside the table, such as addInvoice, opens nothing and returns false.
        for (ActionId action : linkActions()) {
            const QString name = ActionRegistry::name(action);
            QVERIFY2(openLink(desktop, action), qPrintable(name));
            QVERIFY2(desktop.opened.back().isValid() && !desktop.opened.back().scheme().isEmpty(), qPrintable(name));
        }
        QVERIFY(!openLink(desktop, ActionId::addInvoice));
    }

    // Each link of the table has its item in the main window's menus (some in submenus), named by its action and
    // labelled.
    void everyLinkActionIsInAMenu()
    {
        MainWindow window;
        QStringList found;
        // findChildren searches recursively, so submenus are included; items without text, such as
        // separators, are skipped.
        for (const QMenu *menu : window.menuBar()->findChildren<QMenu *>())
            for (const QAction *item : menu->actions())
                if (!item->text().isEmpty())
                    found << item->objectName();
        for (ActionId action : linkActions())
            QVERIFY2(found.contains(ActionRegistry::name(action)), qPrintable(ActionRegistry::name(action)));
    }
};

QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"
