#include "app/documentlistmodel.h"
#include "app/mainwindow.h"
#include "../records/sessionfixture.h"

#include <QListView>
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
                                                       {"currency", "EUR"}, {"customerName", "Muster GmbH"},
                                                       {"date", QDateTime(QDate(2025, 1, day++), QTime(9, 0))}});
        }
        session.invoicesController.rearrange();

        MainWindow window;
        window.setSession(&session);
        auto *view = window.findChild<QListView *>(QStringLiteral("invoicesTableView"));
        QVERIFY(view);
        QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex newest = model->index(0, 0);
        QCOMPARE(newest.data(DocumentListModel::TitleRole).toString(), QStringLiteral("Muster GmbH"));
        QCOMPARE(newest.data(DocumentListModel::Subtitle1Role).toString(), QStringLiteral("Quote Q-1"));
        QVERIFY(newest.data(DocumentListModel::Subtitle2Role).toString().contains(QStringLiteral("119.00 EUR")));
        QCOMPARE(newest.data().toString().count(QLatin1Char('\n')), 2); // three lines
        view->selectionModel()->select(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(session.currentInvoice()->text(QStringLiteral("number")), QStringLiteral("RE-1"));
        window.setSession(nullptr);
    }

    void stampOfEveryKindAndStatus_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("quote of any status") << qint64(0) << qint64(3) << "StampM5";
        QTest::newRow("created invoice") << qint64(1) << qint64(0) << "StampM0";
        QTest::newRow("partly paid invoice") << qint64(1) << qint64(4) << "StampM4";
        QTest::newRow("unknown status") << qint64(1) << qint64(7) << "StampM0";
        QTest::newRow("negative status") << qint64(1) << qint64(-1) << "StampM0";
    }
    void stampOfEveryKindAndStatus()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(QString, stamp);
        QCOMPARE(DocumentListModel::stampName(kind, status), stamp);
    }
};

QTEST_MAIN(DocumentListTest)
#include "tst_documentlist.moc"
