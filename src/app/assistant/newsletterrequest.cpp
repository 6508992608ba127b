/*
 * Builds the newsletter subscription form and posts it. newsletterEndpoint picks the address,
 * newsletterBody escapes the five fields into a UTF-8 body, and NewsletterRequest posts that body
 * through a shared network manager. The reply's HTTP status is then turned into one boolean. A
 * request object handles one reply at a time, and the QPointer it keeps is what isRunning reads.
 */
#include "app/assistant/newsletterrequest.h"

#include "app/assistant/urlencodevalue.h"
#include "app/links/links.h"
#include "records/settings/userdefaults.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace keft {

QUrl newsletterEndpoint(const UserDefaults &settings)
{
    const QString configured = settings.value(setting::newsletterEndpoint);
    // An empty setting falls back to the built-in default; any other text is used as the URL as it
    // stands.
    return configured.isEmpty() ? newsletterEndpointDefault() : QUrl(configured);
}

QByteArray newsletterBody(const QString &address)
{
    // The leading "?" is part of the form the maker's endpoint has always received.
    const QString body = QStringLiteral("?action=%1&to=%2&name=%3&email=%4&message=%5")
                             .arg(urlEncodeValue(QStringLiteral("sendmail")),
                                  urlEncodeValue(newsletterRecipient()),
                                  urlEncodeValue(QStringLiteral("New Subscriber")), urlEncodeValue(address),
                                  urlEncodeValue(address));
    return body.toUtf8();
}

NewsletterRequest::NewsletterRequest(QNetworkAccessManager &network, QUrl endpoint, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_endpoint(std::move(endpoint))
    , m_timeoutMs(timeoutMs)
{
}

void NewsletterRequest::send(const QString &address)
{
    // A second send is dropped while the reply still exists. The QPointer clears only once
    // deleteLater has actually deleted the reply, on a later event-loop pass.
    if (isRunning())
        return;
    const QByteArray body = newsletterBody(address);
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The length counts the UTF-8 bytes, not the characters of the QString.
    request.setHeader(QNetworkRequest::ContentLengthHeader, QByteArray::number(body.size()));
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network.post(request, body);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // A reply without an HTTP status, such as a timeout or a connection error, reads as 0 here
        // and so reports failure. So do 301 and 404.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        emit finished(status >= 200 && status <= 299);
    });
}

} // namespace keft
