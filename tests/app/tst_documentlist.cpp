#include "app/documentlistmodel.h"
#include "app/mainwindow.h"
#include "../records/sessionfixture.h"

#include <QTableView>
#include <QtTest>

using namespace keft;

class DocumentListTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheSessionsDocumentsAndReportsTheSelection()
    {
        test::SessionFixture fixture;
        Session &session = fixture.session;
        const QList<std::pair<QString, int>> documents = {{"RE-1", 1}, {"Q-1", 0}};
        int day = 1;
        for (const auto &[number, kind] : documents) {
            fixture.insert(QStringLiteral("Invoice"), {{"number", number}, {"kind", kind}, {"amount", 119.0},
                                                       {"currency", "EUR"},
                                                       {"date", QDateTime(QDate(2025, 1, day++), QTime(9, 0))}});
        }
        session.invoicesController.rearrange();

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
