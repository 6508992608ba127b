#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace keft {

class UserDefaults;

// Where the subscription goes: the endpoint is a setting so it can move without a new release.
QUrl newsletterEndpoint(const UserDefaults &settings);

// The form body that subscribes `address`: five fields, each value escaped.
QByteArray newsletterBody(const QString &address);

// One subscription request, answered through `finished` without ever blocking the caller: success is an HTTP
// status from 200 to 299; an error, another status or no answer within the timeout is a failure.
class NewsletterRequest : public QObject
{
    Q_OBJECT
public:
    NewsletterRequest(QNetworkAccessManager &network, QUrl endpoint, int timeoutMs = 20000,
                      QObject *parent = nullptr);

    bool isRunning() const { return !m_reply.isNull(); }
    void send(const QString &address);

signals:
    void finished(bool subscribed);

private:
    QNetworkAccessManager &m_network;
    QUrl m_endpoint;
    int m_timeoutMs;
    QPointer<QNetworkReply> m_reply;
};

} // namespace keft
