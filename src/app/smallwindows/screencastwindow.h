#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;
class QWebEngineView;

namespace keft {

// The screencast, shown from the maker's page. Nothing is fetched until the window is asked for; when the page
// cannot be fetched the window says so instead.
class ScreencastWindow : public QWidget
{
    Q_OBJECT
public:
    ScreencastWindow(QNetworkAccessManager &network, QUrl page, QWidget *mainWindow, int timeoutMs = 15000);

    // Centres the window, shows it, and fetches the page (again, when the last try failed).
    void present();
    QWebEngineView *view() const { return m_view; }
    QSize sizeHint() const override;

signals:
    // The view has its content: the page, or the connection text.
    void contentShown(bool online);

private:
    void pageChecked(QNetworkReply *reply);

    QNetworkAccessManager &m_network;
    QUrl m_page;
    int m_timeoutMs;
    QWebEngineView *m_view;
    QPointer<QNetworkReply> m_check;
    bool m_online = false;
};

} // namespace keft
