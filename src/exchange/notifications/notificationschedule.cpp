/*
 * Keeps scheduled invoice notifications in a plist file and delivers them once their date has
 * come. start reads the file, schedule appends one entry and stores, and deliverDue hands every
 * due entry to the Notifier, keeps refused ones, stores again and arms a single-shot timer for the
 * earliest pending date. The file holds pending and refused entries together, so entries refused
 * in one run are read back as pending at the next start.
 */
#include "exchange/notifications/notificationschedule.h"

#include "records/backup/recordfiles.h"
#include "records/helpers/localizedstring.h"
#include "records/plist/xmlplist.h"
#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace keft {

namespace {

QVariantMap toMap(const InvoiceNotification &n)
{
    return {{QStringLiteral("title"), n.title},         {QStringLiteral("subtitle"), n.subtitle},
            {QStringLiteral("informativeText"), n.informativeText}, {QStringLiteral("deliveryDate"), n.deliveryDate},
            {QStringLiteral("uniqueID"), n.uniqueID},   {QStringLiteral("sound"), n.sound}};
}

// A non-map entry or one without a QDateTime delivery date is rejected; other missing fields
// become empty text or false.
bool fromMap(const QVariant &value, InvoiceNotification *n)
{
    const QVariantMap map = value.toMap();
    const QVariant date = map.value(QStringLiteral("deliveryDate"));
    if (value.typeId() != QMetaType::QVariantMap || date.typeId() != QMetaType::QDateTime)
        return false;
    *n = {map.value(QStringLiteral("title")).toString(), map.value(QStringLiteral("subtitle")).toString(),
          map.value(QStringLiteral("informativeText")).toString(), date.toDateTime(),
          map.value(QStringLiteral("uniqueID")).toString(), map.value(QStringLiteral("sound")).toBool()};
    return true;
}

} // namespace

NotificationSchedule::NotificationSchedule(QString filePath, Clock &clock, Notifier &notifier, Alerts &alerts, Log &log,
                                           QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
    , m_clock(clock)
    , m_notifier(notifier)
    , m_alerts(alerts)
    , m_log(log)
{
    // Single-shot: armTimer starts it anew after each delivery and each new entry.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NotificationSchedule::deliverDue);
}

QString NotificationSchedule::filePathBeside(const QString &settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("notifications.plist"));
}

void NotificationSchedule::start()
{
    // Both lists are cleared because the file holds everything, refused entries included, which
    // become pending again here.
    m_pending.clear();
    m_refused.clear();
    QFile file(m_filePath);
    if (file.open(QIODevice::ReadOnly)) {
        QVariant list;
        QString error;
        // An unreadable file is only logged; a file that cannot be opened leaves the schedule
        // empty.
        if (!plist::readXml(file.readAll(), &list, &error))
            m_log.line(QStringLiteral("notification schedule %1 unreadable: %2").arg(m_filePath, error));
        for (const QVariant &entry : list.toList()) {
            InvoiceNotification notification;
            if (fromMap(entry, &notification))
                m_pending.push_back(notification);
        }
    }
    deliverDue();
}

bool NotificationSchedule::schedule(const InvoiceNotification &notification)
{
    // Appended first because store writes m_pending; on a failed write it is taken back so memory
    // matches the file.
    m_pending.push_back(notification);
    if (!store()) {
        m_pending.pop_back();
        return false;
    }
    // A date already past is delivered at once, and the timer is rearmed to cover the new entry.
    deliverDue();
    return true;
}

void NotificationSchedule::deliverDue()
{
    const QDateTime now = m_clock.now();
    // Future entries move to the front and due ones (date not after now) to the end, each group in
    // its old order. Example: at 10:00, dates 9:00, 11:00, 10:00 become 11:00, 9:00, 10:00, and
    // 9:00 then 10:00 are delivered.
    const auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                           [&now](const InvoiceNotification &n) { return n.deliveryDate > now; });
    // Copied before erase, which invalidates the range.
    const std::vector<InvoiceNotification> delivering(due, m_pending.end());
    if (delivering.empty()) {
        armTimer();
        return;
    }
    m_pending.erase(due, m_pending.end());
    QStringList refusedTitles;
    for (const InvoiceNotification &notification : delivering) {
        if (m_notifier.deliver(notification))
            continue;
        m_log.line(QStringLiteral("notification for %1 not delivered").arg(notification.uniqueID));
        m_refused.push_back(notification);
        refusedTitles << notification.title;
    }
    store();
    armTimer();
    // One alert names every refused title, after the file and timer are already updated.
    if (!refusedTitles.isEmpty())
        m_alerts.runModal(
            {localizedString("A notification could not be shown."),
             localizedString("The desktop's notification service did not take the notification \"%1\". Keft keeps it "
                             "and shows it again at its next start.")
                 .arg(refusedTitles.join(QStringLiteral("\", \""))),
             {QStringLiteral("OK")}});
}

bool NotificationSchedule::store()
{
    QVariantList list;
    // Refused entries are written after the pending ones so both survive to the next start.
    for (const auto *notifications : {&m_pending, &m_refused})
        for (const InvoiceNotification &notification : *notifications)
            list.append(toMap(notification));
    QString error;
    if (writeFileAtomically(m_filePath, plist::writeXml(list), FileMode::Private, &error))
        return true;
    m_log.line(QStringLiteral("notification schedule %1 not written: %2").arg(m_filePath, error));
    return false;
}

void NotificationSchedule::armTimer()
{
    m_timer.stop();
    // With nothing pending the timer stays stopped.
    if (m_pending.empty())
        return;
    const auto next = std::min_element(m_pending.cbegin(), m_pending.cend(),
                                       [](const auto &a, const auto &b) { return a.deliveryDate < b.deliveryDate; });
    // QTimer counts in int milliseconds; a later date is checked again after the longest wait.
    const qint64 wait = std::clamp<qint64>(m_clock.now().msecsTo(next->deliveryDate), 0, std::numeric_limits<int>::max());
    m_timer.start(int(wait));
}

} // namespace keft
