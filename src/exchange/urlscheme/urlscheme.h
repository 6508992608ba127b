#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace keft {

class Log;
class Scheduler;

// What the accounting application asks for: the texts of its query, each missing when the URL lacks it.
struct LedvarRequest
{
    std::optional<QString> startDate; // "key"
    std::optional<QString> endDate;   // "value"
    std::optional<QString> kind;      // "kind"
    std::optional<QString> uniqueID;  // "id", returned in the callback
};

// The "keft" URL scheme: requests of other programs, dispatched by the URL's host.
class UrlScheme
{
public:
    using ImportMode = std::function<void(const LedvarRequest &)>;
    UrlScheme(Scheduler &scheduler, Log &log, ImportMode startImportMode);

    // True for the hosts the scheme knows. A text that is no well-formed keft URL is ignored and logged.
    bool handleURL(const QString &urlText);

private:
    Scheduler &m_scheduler;
    Log &m_log;
    ImportMode m_startImportMode;
};

// A URL of the scheme "keft" (any case) with a host, as a peer may hand over.
bool isKeftUrl(QStringView text);

} // namespace keft
