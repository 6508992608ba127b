#include "app/documentlistmodel.h"
#include "app/mainwindow.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace keft;

class DocumentListTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheSessionsDocumentsAndReportsTheSelection()
    {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
        SystemClock clock;
        ManualScheduler scheduler;
        ScriptedAlerts alerts;
        ScriptedFilePanels panels;
        RecordingDesktop desktop;
        MemoryLog log;
        Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
        QString error;
        auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        const QList<std::pair<QString, int>> documents = {{"RE-1", 1}, {"Q-1", 0}};
        int day = 1;
        for (const auto &[number, kind] : documents) {
            Record *r = context->insert(QStringLiteral("Invoice"));
            r->setValue(QStringLiteral("number"), number);
            r->setValue(QStringLiteral("kind"), kind);
            r->setValue(QStringLiteral("amount"), 119.0);
            r->setValue(QStringLiteral("currency"), QStringLiteral("EUR"));
            r->setValue(QStringLiteral("date"), QDateTime(QDate(2025, 1, day++), QTime(9, 0)));
        }
        session.setContext(context.get());

        MainWindow window;
        window.setSession(&session);
        auto *view = window.findChild<QTableView *>();
        QVERIFY(view);
        QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Q-1")); // newest first
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("Quote"));
        QVERIFY(model->index(1, 3).data().toString().endsWith(QStringLiteral(" EUR")));
        view->selectRow(1);
        QCOMPARE(session.currentInvoice()->text(QStringLiteral("number")), QStringLiteral("RE-1"));
    }
};

QTEST_MAIN(DocumentListTest)
#include "tst_documentlist.moc"
