/*
 * Fills a session with two invoices, shows it in the main window and checks what the invoice list
 * view presents: the row order, the text of each list role, the cell delegate, and that selecting
 * a row makes that invoice the session's current one.
 */
#include "app/mainwindow.h"
#include "app/views/listroles.h"
#include "app/views/simpletableviewcell.h"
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
        // Each pair is a number and a kind; the loop dates RE-1 on the first day and Q-1 on the
        // second, so Q-1 is the later document.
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
        // Row 0 is expected to be Q-1, the later-dated invoice, so the list shows the newest
        // document first.
        const QModelIndex newest = model->index(0, 0);
        QCOMPARE(newest.data(listrole::Title).toString(), QStringLiteral("Muster GmbH"));
        QCOMPARE(newest.data(listrole::Subtitle1).toString(), QStringLiteral("Q-1"));
        QVERIFY(newest.data(listrole::Subtitle2).toString().contains(QStringLiteral("119.00 EUR")));
        QCOMPARE(newest.data(listrole::Stamp).toString(), QStringLiteral("StampM5"));
        QCOMPARE(model->index(1, 0).data(listrole::Stamp).toString(), QStringLiteral("StampM0"));
        QVERIFY(qobject_cast<ZKSimpleTableViewCell *>(view->itemDelegate()));
        // Selecting row 1, which holds RE-1, must flow back into the session as its current
        // invoice.
        view->selectionModel()->select(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(session.currentInvoice()->text(QStringLiteral("number")), QStringLiteral("RE-1"));
        window.setSession(nullptr);
    }
};

QTEST_MAIN(DocumentListTest)
#include "tst_documentlist.moc"
