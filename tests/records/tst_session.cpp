#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace keft;

class SessionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    SystemClock clock;
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    std::unique_ptr<ObjectContext> context;
    std::unique_ptr<Session> session;

    Record *document(const QDateTime &date, int status)
    {
        Record *r = context->insert(QStringLiteral("Invoice"));
        r->setValue(QStringLiteral("date"), date);
        r->setValue(QStringLiteral("status"), status);
        return r;
    }

private slots:
    void init()
    {
        QString error;
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("prefs.plist")));
        QFile::remove(dir.filePath(QStringLiteral("Keft.zdat")));
        context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        session = std::make_unique<Session>(*defaults, Services{clock, scheduler, alerts, panels, desktop, log});
    }

    void currentDocumentFollowsTheSelection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("created") << 0 << false;
        QTest::newRow("sent") << 1 << true;
        QTest::newRow("overdue") << 2 << true;
        QTest::newRow("paid") << 3 << true;
        QTest::newRow("partly paid") << 4 << true;
    }
    void currentDocumentFollowsTheSelection()
    {
        QFETCH(int, status);
        QFETCH(bool, sent);
        Record *older = document(QDateTime(QDate(2025, 1, 1), QTime(8, 0)), status);
        Record *newer = document(QDateTime(QDate(2025, 2, 1), QTime(8, 0)), 0);
        Record *item = context->insert(QStringLiteral("Item"));
        older->addToSet(QStringLiteral("items"), item);
        session->setContext(context.get());
        QCOMPARE(session->invoicesController.arrangedObjects(), (QList<Record *>{newer, older})); // date descending
        QCOMPARE(session->currentInvoice(), nullptr);
        QVERIFY(!session->isCurrentInvoiceSent());
        QVERIFY(session->itemsController.arrangedObjects().isEmpty());
        session->invoicesController.setSelectionIndex(1);
        QCOMPARE(session->currentInvoice(), older);
        QCOMPARE(session->isCurrentInvoiceSent(), sent);
        QCOMPARE(session->itemsController.arrangedObjects(), QList<Record *>{item});
        // A filter that hides the selected document leaves nothing selected.
        session->invoicesController.setFilterPredicate([older](const Record &r) { return &r != older; });
        QCOMPARE(session->currentInvoice(), nullptr);
        QVERIFY(session->itemsController.arrangedObjects().isEmpty());
    }

    void saveContextLeavesChangesUnsaved()
    {
        session->setContext(context.get());
        document(QDateTime::currentDateTime(), 0);
        session->saveContext();
        QVERIFY(context->hasChanges());
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
