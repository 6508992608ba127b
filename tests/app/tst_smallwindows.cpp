/*
 * Tests the small windows the main window opens. The About, Welcome and Tips windows are each made
 * once, are dialogs parented to the main window, and are centred on it. About's link buttons open
 * their pages through a RecordingDesktop, and About shows the version named in the build file. The
 * screencast window fetches its page only when presented and reports through contentShown whether
 * the page came. PageServer is a loopback HTTP server answering with a chosen status, and pageText
 * reads a web view's text by waiting on its asynchronous callback.
 */
#include "app/application.h"
#include "app/buttons/linkbutton.h"
#include "app/links/links.h"
#include "app/smallwindows/aboutwindow.h"
#include "app/smallwindows/screencastwindow.h"
#include "app/smallwindows/smallwindows.h"
#include "app/smallwindows/tipswindow.h"
#include "app/smallwindows/welcomewindow.h"
#include "doubles/recordingdesktop.h"
#include "eventshandled.h"
#include "records/services/desktop.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace keft;

namespace {

// Answers every request with a fixed status and a small page, and counts the requests.
class PageServer : public QObject
{
public:
    explicit PageServer(int status) : m_status(status)
    {
        // Listens on the local host at a port the system picks; url() reads that port back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_buffers[socket] += socket->readAll();
                // Request bytes are collected per socket until the blank line that ends the
                // headers, because a request may arrive over several reads. Only then does the
                // server answer, once per request.
                if (!m_buffers[socket].contains("\r\n\r\n"))
                    return;
                m_buffers.remove(socket);
                ++requests;
                const QByteArray page = "<html><body>The screencast</body></html>";
                // The reason phrase is a fixed "X". Content-Length and "Connection: close" tell
                // the client where the body ends.
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: text/html\r\n"
                              "Content-Length: " + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n"
                              + page);
                socket->disconnectFromHost();
            });
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/screencast").arg(m_server.serverPort())); }

    // Counted so a test can prove that no fetch reached the server.
    int requests = 0;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_status;
};

QString pageText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString &t) {
        text = t;
        done = true;
    });
    // toPlainText answers through a callback. The loop polls up to 200 times at 50 ms, about ten
    // seconds, and returns an empty string if the callback never ran.
    for (int i = 0; i < 200 && !done; ++i)
        QTest::qWait(50);
    return text;
}

} // namespace

class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowsAreMadeOnceAndStayAboveTheMainWindow_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("about") << "about";
        QTest::newRow("welcome") << "welcome";
        QTest::newRow("tips") << "tips";
    }

    void windowsAreMadeOnceAndStayAboveTheMainWindow()
    {
        QFETCH(QString, which);
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 900, 700);
        mainWindow.show();
        RecordingDesktop desktop;
        QNetworkAccessManager network;
        SmallWindows windows(desktop, network, &mainWindow);
        // Opens the window under test through its show action and returns the instance
        // SmallWindows holds. The Tips window opens through doYouKnowAction.
        const auto open = [&]() -> QWidget * {
            if (which == QLatin1String("about")) {
                windows.showAbout();
                return windows.about();
            }
            if (which == QLatin1String("welcome")) {
                windows.showWelcome();
                return windows.welcome();
            }
            windows.doYouKnowAction();
            return windows.tips();
        };
        QWidget *window = open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->parentWidget(), &mainWindow);
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Centred on the main window, up to the window frame's margins.
        QVERIFY((window->geometry().center() - mainWindow.geometry().center()).manhattanLength() <= 4);
        window->close();
        // Opening again after close must return the same pointer and show it again, so each window
        // is made once.
        QCOMPARE(open(), window);
        QVERIFY(window->isVisible());
    }

    void aboutLinksOpenTheirPages_data()
    {
        QTest::addColumn<int>("action");
        // One row per link action. The row name is the action's registry name, which is also the
        // LinkButton's object name looked up below.
        for (ActionId action : {ActionId::openManuals, ActionId::openTessu, ActionId::openSupport, ActionId::openACK})
            QTest::newRow(qPrintable(ActionRegistry::name(action))) << int(action);
    }

    void aboutLinksOpenTheirPages()
    {
        QFETCH(int, action);
        RecordingDesktop desktop;
        AboutWindow about(desktop, nullptr);
        about.show();
        auto *link = about.findChild<LinkButton *>(ActionRegistry::name(ActionId(action)));
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        // One click opens exactly one address, the one linkAddress gives for the action.
        QCOMPARE(desktop.opened.size(), size_t(1));
        QCOMPARE(desktop.opened.front(), linkAddress(ActionId(action)));
    }

    // The version About shows is the one the build file gives the project, set when the application is named.
    void aboutShowsTheProjectsVersion()
    {
        // KEFT_SOURCE_DIR is a path built into the test, so the real build file is read.
        QFile build(QStringLiteral(KEFT_SOURCE_DIR "/CMakeLists.txt"));
        QVERIFY(build.open(QIODevice::ReadOnly));
        // Captures the digits and dots following "project(Keft VERSION ".
        const QRegularExpression pattern(QStringLiteral(R"(project\(Keft VERSION ([0-9.]+))"));
        const QRegularExpressionMatch project = pattern.match(QString::fromUtf8(build.readAll()));
        QVERIFY(project.hasMatch());
        // The application version is compared only after nameApplication, which sets it.
        nameApplication();
        QCOMPARE(QCoreApplication::applicationVersion(), project.captured(1));
        RecordingDesktop desktop;
        AboutWindow about(desktop, nullptr);
        QStringList texts;
        for (const QLabel *label : about.findChildren<QLabel *>())
            texts << label->text();
        // On failure, the message lists every label's text joined with "|".
        QVERIFY2(texts.contains(QStringLiteral("Version ") + project.captured(1)), qPrintable(texts.join(u'|')));
    }

    void screencastFetchesOnlyWhenAskedAndSaysWhenOffline_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("online");
        QTest::newRow("page served") << 200 << true;
        QTest::newRow("page missing") << 404 << false;
    }

    void screencastFetchesOnlyWhenAskedAndSaysWhenOffline()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        PageServer server(status);
        QNetworkAccessManager network;
        ScreencastWindow window(network, server.url(), nullptr);
        QSignalSpy shown(&window, &ScreencastWindow::contentShown);
        // A fetch the window started by itself would be under way by now: a reply of its network, or its view's page.
        QVERIFY(test::eventsHandled());
        QVERIFY(network.findChildren<QNetworkReply *>().isEmpty());
        // The view has no URL yet and the server has counted no request.
        QVERIFY(window.view()->url().isEmpty());
        QCOMPARE(server.requests, 0);

        window.present();
        // Allows up to 20 seconds, since the web engine loads the page asynchronously.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
        // The signal's first argument is true for a 200 answer and false for 404. The 404 page's
        // body is replaced by the offline message checked below.
        QCOMPARE(shown.front().front().toBool(), online);
        const QString text = pageText(window.view());
        QCOMPARE(text.trimmed(),
                 online ? QStringLiteral("The screencast") : QStringLiteral("Please check your internet connection!"));
    }

    void screencastWithoutNetworkSaysSo()
    {
        QNetworkAccessManager network;
        // Uses port 1 on the local host, where the test expects no server. The fetch fails, and
        // contentShown must carry false.
        ScreencastWindow window(network, QUrl(QStringLiteral("http://127.0.0.1:1/screencast")), nullptr);
        QSignalSpy shown(&window, &ScreencastWindow::contentShown);
        window.present();
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
        QVERIFY(!shown.front().front().toBool());
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
