/*
 * Shows the screencast page in a web view that has its own profile without a cache. present shows
 * the window and fetches the page with a timeout, unless the page has already loaded or a check is
 * still running. pageChecked then loads the page into the view on a 2xx answer, or shows the
 * connection text otherwise. It emits contentShown once the view finishes loading.
 */
#include "app/smallwindows/screencastwindow.h"

#include "app/helpers/namedwebview.h"
#include "app/smallwindows/smallwindow.h"
#include "records/helpers/localizedstring.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace keft {

namespace {

const char kConnectionText[] = QT_TR_NOOP("Please check your internet connection!");

} // namespace

ScreencastWindow::ScreencastWindow(QNetworkAccessManager &network, QUrl page, QWidget *mainWindow, int timeoutMs)
    : m_network(network)
    , m_page(std::move(page))
    , m_timeoutMs(timeoutMs)
    , m_view(new QWebEngineView(this))
{
    makeSmallWindow(*this, mainWindow, QStringLiteral("screenCastController"), localizedString("Screencast"));
    // An off-the-record profile without a cache: nothing of the page stays on disk.
    auto *profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    // The page belongs to the view and uses the cache-less profile made just above.
    m_view->setPage(new QWebEnginePage(profile, m_view));
    nameWebView(*m_view, localizedString("Screencast"));
    QWebEngineSettings *settings = m_view->settings();
    settings->setFontSize(QWebEngineSettings::DefaultFontSize, 15);
    settings->setFontSize(QWebEngineSettings::DefaultFixedFontSize, 15);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(sizeHint());
}

QSize ScreencastWindow::sizeHint() const
{
    // The size the film is made for; a smaller screen gets a smaller window, centred all the same.
    return {960, 600};
}

void ScreencastWindow::present()
{
    presentSmallWindow(*this);
    // m_check is a QPointer that clears when the reply is deleted, so after a failed check the
    // next present fetches again.
    if (m_online || m_check)
        return;
    QNetworkRequest request(m_page);
    // The transfer is abandoned if it stalls for m_timeoutMs, 15000 by default.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network.get(request);
    m_check = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pageChecked(reply); });
}

void ScreencastWindow::pageChecked(QNetworkReply *reply)
{
    // Deleted later, so the reply can still be read below.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A network error or a 404 answer shows the connection text; a 200 answer loads the page.
    m_online = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
    QWebEnginePage *page = m_view->page();
    const auto shown = [this](bool) { emit contentShown(m_online); };
    // Connected before loading starts so the finish is not missed, and single-shot so later
    // navigation emits nothing.
    connect(page, &QWebEnginePage::loadFinished, this, shown, Qt::SingleShotConnection);
    if (m_online)
        m_view->load(m_page);
    else
        m_view->setHtml(QStringLiteral("<br /><br /><br /><br /><br /><center>%1</center>")
                            .arg(localizedString(kConnectionText).toHtmlEscaped()));
}

} // namespace keft
