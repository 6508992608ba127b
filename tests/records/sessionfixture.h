/*
 * Builds a full test session on a store file in a temporary folder, with a fixed clock, a manual
 * scheduler and scripted alerts and file panels that record what the code under test asks for. The
 * constructor opens the store and hands its context to the session. The destructor and close()
 * take the context away from the session before destroying it. Helpers insert records straight
 * into that context and collect the texts of shown alerts.
 */
#pragma once

#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QTemporaryDir>

#include <memory>

namespace keft::test {

// A session over a fresh store in a temporary folder, with every service faked.
struct SessionFixture
{
    // Declared first, so every path built below names a folder that already exists and outlives
    // all the other members.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("prefs.plist"))};
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC)};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session{defaults, Services{clock, scheduler, alerts, panels, desktop, log}};
    std::unique_ptr<ObjectContext> context;

    // Not const: a test may point it at another file before calling open() again.
    QString storeFile = dir.filePath(QStringLiteral("Keft.zdat"));

    // Runs only after every member, storeFile included, has been initialised.
    SessionFixture() { open(); }
    ~SessionFixture() { close(); }

    QString storePath() const { return storeFile; }

    ObjectContext *open()
    {
        QString error;
        context = ObjectContext::open(storeFile, &error);
        // On failure the context stays null and the session is given null, which tests use to
        // stand for a store that cannot be opened.
        if (!context)
            qWarning() << "cannot open the test store:" << error;
        session.setContext(context.get());
        return context.get();
    }

    void close()
    {
        // Cleared before the reset so the session never keeps a pointer to a destroyed context.
        session.setContext(nullptr);
        context.reset();
    }

    // A new invoice with `status`, listed and selected as the current document.
    Record *addDocument(qint64 status = 0)
    {
        Record *document = context->insert(QStringLiteral("Invoice"));
        document->setValue(QStringLiteral("kind"), 1);
        document->setValue(QStringLiteral("status"), status);
        document->setValue(QStringLiteral("date"), clock.now());
        // Rearranged before selecting, so the controller already lists the new record when it is
        // selected.
        session.invoicesController.rearrange();
        session.invoicesController.setSelectedObjects({document});
        return document;
    }

    Record *insert(const QString &entity, const QVariantMap &values)
    {
        Record *record = context->insert(entity);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record->setValue(it.key(), it.value());
        return record;
    }

    QStringList alertMessages() const
    {
        QStringList messages;
        for (const Alert &alert : alerts.shown())
            messages << alert.message;
        return messages;
    }
};

inline const QString kSentRefusal = QStringLiteral(
    "The selected invoice is marked as already sent. If you really need to make changes, please set its status back "
    "to 'Created' first. Then you will also be able to resend the modified invoice.");

} // namespace keft::test
