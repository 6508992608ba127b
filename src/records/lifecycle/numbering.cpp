/*
 * Turns pattern settings into document and client numbers: numberString adds the counter setting,
 * a listed count taken from the session and an offset, and numberFromPattern puts that sum and
 * today's local date into the pattern.
 */
#include "records/lifecycle/numbering.h"

#include "records/session/session.h"
#include "records/settings/userdefaults.h"

namespace keft {

QString numberFromPattern(QString pattern, qint64 count, const QDate &today)
{
    // Example: pattern "Q-%COUNT%/%MONTH%" with count 7 in March gives "Q-7/3".
    return pattern.replace(QLatin1String("%COUNT%"), QString::number(count))
        .replace(QLatin1String("%YEAR%"), QString::number(today.year()))
        .replace(QLatin1String("%MONTH%"), QString::number(today.month()))
        .replace(QLatin1String("%DAY%"), QString::number(today.day()));
}

namespace {

std::optional<QString> numberString(const Session &session, const Setting<QString> &patternKey,
                                    const Setting<qint64> &counterKey, quint64 listed, qint64 next)
{
    const UserDefaults &defaults = session.defaults();
    // A missing pattern gives nothing, while a present but empty pattern gives an empty text.
    if (!defaults.contains(patternKey))
        return std::nullopt;
    // Example: counter 40, 5 listed and next 1 give count 46.
    const qint64 count = defaults.value(counterKey) + qint64(listed) + next;
    return numberFromPattern(defaults.value(patternKey), count, session.services().clock.now().toLocalTime().date());
}

} // namespace

std::optional<QString> invoiceNumberString(const Session &session)
{
    return numberString(session, setting::invPattern, setting::invCount, session.figures().invoiceCountForNumber, 1);
}

std::optional<QString> quoteNumberString(const Session &session)
{
    return numberString(session, setting::quotPattern, setting::quotCount, session.figures().quoteCount, 1);
}

std::optional<QString> convertedInvoiceNumberString(const Session &session)
{
    return numberString(session, setting::invPattern, setting::invCount, session.figures().invoiceCountForNumber, 0);
}

std::optional<QString> clientNumberString(const Session &session)
{
    // Clients are counted by the arranged addresses.
    return numberString(session, setting::clientPattern, setting::clientCount,
                        quint64(session.addressesController.arrangedObjects().size()), 1);
}

} // namespace keft
