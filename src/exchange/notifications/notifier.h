#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace keft {

// A reminder of one document, as the user set it up.
struct InvoiceNotification
{
    QString title;
    QString subtitle;
    QString informativeText;
    QDateTime deliveryDate;
    QString uniqueID; // the document's
    bool sound = false;
    bool operator==(const InvoiceNotification &) const = default;
};

// The desktop's notification service: shows a notification now and reports a click on it.
class Notifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // False when no notification service answers.
    virtual bool isAvailable() = 0;
    virtual bool deliver(const InvoiceNotification &notification) = 0;

signals:
    // The user clicked a delivered notification of the document `uniqueID`.
    void activated(const QString &uniqueID);
};

} // namespace keft
