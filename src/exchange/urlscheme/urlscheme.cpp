/*
 * Checks that a text is a well-formed keft URL and then dispatches it by its lower-cased host.
 * "ledvarimport" hands the query's key, value, kind and id parameters to the import callback.
 * "action" and "preferences" only log their key and kind through the scheduler. "userdefaults" is
 * accepted without any action, and every other host is refused.
 */
#include "exchange/urlscheme/urlscheme.h"

#include "records/helpers/urlquery.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"

#include <QUrl>

namespace keft {

namespace {

// Requests longer than this are no links a program would send.
constexpr qsizetype kMaxUrlLength = 64 * 1024;

QString orNull(const std::optional<QString> &value)
{
    // A missing parameter appears in the log line as "(null)", which keeps it distinct from an
    // empty value.
    return value.value_or(QStringLiteral("(null)"));
}

std::optional<QString> parameter(const std::optional<QueryDictionary> &query, const QString &key)
{
    // Yields nothing both when the query could not be parsed and when the key is absent. A present
    // but empty value is still returned as an empty string.
    if (!query || !query->contains(key))
        return std::nullopt;
    return query->value(key);
}

} // namespace

bool isKeftUrl(QStringView text)
{
    // Empty texts and texts over 64 KiB are refused before any parsing.
    if (text.isEmpty() || text.size() > kMaxUrlLength)
        return false;
    const QUrl url(text.toString(), QUrl::StrictMode);
    // The scheme is compared ignoring case, and a host is required, so "keft:import" without
    // "//host" is refused.
    return url.isValid() && url.scheme().compare(QLatin1String("keft"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

UrlScheme::UrlScheme(Scheduler &scheduler, Log &log, ImportMode startImportMode)
    : m_scheduler(scheduler), m_log(log), m_startImportMode(std::move(startImportMode))
{
}

bool UrlScheme::handleURL(const QString &urlText)
{
    if (!isKeftUrl(urlText)) {
        m_log.line(QStringLiteral("ignored a request that is no keft URL: %1").arg(urlText.left(200)));
        return false;
    }
    const QString host = QUrl(urlText).host().toLower();
    const std::optional<QueryDictionary> query = queryDictionary(urlText);
    if (host == QLatin1String("ledvarimport")) {
        m_startImportMode({parameter(query, QStringLiteral("key")), parameter(query, QStringLiteral("value")),
                           parameter(query, QStringLiteral("kind")), parameter(query, QStringLiteral("id"))});
        return true;
    }
    if (host == QLatin1String("action") || host == QLatin1String("preferences")) {
        const QString line = QStringLiteral("aKey: %1, aKind: %2")
                                 .arg(orNull(parameter(query, QStringLiteral("key"))),
                                      orNull(parameter(query, QStringLiteral("kind"))));
        // The line is captured by value and written to m_log only when the scheduler runs the
        // task.
        m_scheduler.schedule(0.1, [this, line] { m_log.line(line); });
        return true;
    }
    // "userdefaults" counts as handled though nothing is done; any other host yields false.
    return host == QLatin1String("userdefaults");
}

} // namespace keft
