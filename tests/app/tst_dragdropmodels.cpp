/*
 * Exercises ZKDragAndDropArrayController as the model of a table: reordering by index set, drops
 * of the table's own rows, of copied rows and of links, refusal of foreign or unreadable data, the
 * view's drag setup, a drop delivered through real events, and undoable edits. Each test builds a
 * Fixture, which inserts one record per letter into a store in a temporary folder, hands them to
 * the controller as its arranged objects and attaches a QTableView. Results are read back as the
 * titles' letters in arranged order, so a move shows up as a string such as BCAD.
 */
#include "app/models/draganddroparraycontroller.h"
#include "records/dictionary/recorddictionary.h"
#include "records/plist/keyedarchive.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

namespace {

const QString kTitle = QStringLiteral("title");

} // namespace

class TestDragDropModels : public QObject {
    Q_OBJECT

    // Four items "A" to "D" in a table served by the controller.
    struct Fixture
    {
        // Declared before the context, so the folder holding the store file is removed only after
        // the context has been destroyed.
        QTemporaryDir dir;
        std::unique_ptr<ObjectContext> context;
        // A single column for the title key; the edit test reads and writes titles through column
        // 0.
        ZKDragAndDropArrayController controller{{{kTitle, QStringLiteral("Title")}}};
        QTableView view;

        explicit Fixture(const QString &titles = QStringLiteral("ABCD"))
        {
            context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), nullptr);
            QList<Record *> items;
            for (QChar title : titles)
                items.append(item(title));
            controller.setArrangedObjects(items);
            // Attaching the view is what tableIsSetUpForRowDrags checks: the view gets this
            // controller as its model, single selection and drag-and-drop mode.
            controller.setTableView(&view);
            // Supplies the record a dropped link inserts, titled N so tests can find it; without a
            // factory a link drop is refused, as linkRefusedWithoutAKind shows.
            controller.setNewObject([this] { return item(QLatin1Char('N')); });
            // Turns each dictionary of dropped copied rows into a new record in the same context.
            controller.setObjectFromPlist([this](const QVariant &element) {
                return createManagedObjectFromDictionary(element.toMap(), *context, nullptr);
            });
        }

        Record *item(QChar title)
        {
            Record *record = context->insert(QStringLiteral("Item"));
            record->setValue(kTitle, QString(title));
            return record;
        }

        // Concatenates the titles in arranged order, e.g. ABCD before any move.
        QString order() const
        {
            QString titles;
            for (const Record *record : controller.arrangedObjects())
                titles += record->text(kTitle);
            return titles;
        }

        QList<int> selectedRows() const
        {
            QList<int> rows;
            for (const QModelIndex &index : view.selectionModel()->selectedRows())
                rows.append(index.row());
            // Sorted so the comparison does not depend on the order in which the selection model
            // reports rows.
            std::sort(rows.begin(), rows.end());
            return rows;
        }

        // Builds the mime data the controller gives for dragging one row; the caller owns the
        // returned object.
        QMimeData *drag(int row) const { return controller.mimeData({controller.index(row, 0)}); }
    };

    // Mime data with only a URL, the link case; the caller owns it.
    static QMimeData *urlDrop()
    {
        auto *data = new QMimeData;
        data->setUrls({QUrl(QStringLiteral("https://example.org/item"))});
        return data;
    }

private slots:
    void moves_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("movedTo");

        // Target is an insertion point counted in the original rows: taking A out of ABCD leaves
        // BCD, and inserting it before the former row 3 (D) gives BCAD with A at index 2. movedTo
        // lists where the moved rows end up.
        QTest::newRow("first row down to 3 lands above the former row 3") << QList<int>{0} << 3 << "BCAD" << QList<int>{2};
        QTest::newRow("last row to the top") << QList<int>{3} << 0 << "DABC" << QList<int>{0};
        QTest::newRow("to its own place") << QList<int>{1} << 1 << "ABCD" << QList<int>{1};
        // Target 2 is the gap right after B itself, so nothing changes.
        QTest::newRow("just below itself stays") << QList<int>{1} << 2 << "ABCD" << QList<int>{1};
        QTest::newRow("to the end") << QList<int>{0} << 4 << "BCDA" << QList<int>{3};
        QTest::newRow("two rows to the end keep their order") << QList<int>{0, 2} << 4 << "BDAC" << QList<int>{2, 3};
        QTest::newRow("two rows to the top") << QList<int>{1, 3} << 0 << "BDAC" << QList<int>{0, 1};
        // A and D leave, which leaves BC; they go in before C, the former row 2, in their old
        // order: BADC, at indexes 1 and 2.
        QTest::newRow("rows around the target") << QList<int>{0, 3} << 2 << "BADC" << QList<int>{1, 2};
        QTest::newRow("beyond the end is the end") << QList<int>{1} << 9 << "ACDB" << QList<int>{3};
        // Out-of-range rows are ignored, and the returned set is empty.
        QTest::newRow("a row that is not there moves nothing") << QList<int>{7} << 0 << "ABCD" << QList<int>{};
    }

    void moves()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, target);
        QFETCH(QString, order);
        QFETCH(QList<int>, movedTo);
        Fixture f;
        IndexSet indexes;
        for (int row : rows)
            indexes.insert(quint32(row));
        // Returns the indexes the moved objects now occupy.
        const IndexSet moved = f.controller.moveObjectsInArrangedObjectsFromIndexes(indexes, target);
        QCOMPARE(f.order(), order);
        QCOMPARE(QList<int>(moved.begin(), moved.end()), movedTo);
    }

    void dragAndDropInsideTheTable_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("row");       // as the view reports it
        QTest::addColumn<int>("parentRow"); // -1: no parent
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("selected");

        // Row 3 with no parent is the gap above D, as in the first moves case.
        QTest::newRow("between rows") << 0 << 3 << -1 << int(Qt::MoveAction) << true << "BCAD" << QList<int>{2};
        // Row -1 with a valid parent is Qt's drop onto an item: D dropped onto B lands above B,
        // giving ADBC.
        QTest::newRow("onto a row goes above it") << 3 << -1 << 1 << int(Qt::MoveAction) << true << "ADBC" << QList<int>{1};
        // Row -1 with no parent is a drop on the empty space below the rows: B goes to the end.
        QTest::newRow("below the last row") << 1 << -1 << -1 << int(Qt::MoveAction) << true << "ACDB" << QList<int>{3};
        // A copy among the table's own rows is refused, leaves the order alone and selects
        // nothing.
        QTest::newRow("copy inside the table inserts nothing") << 0 << 2 << -1 << int(Qt::CopyAction) << false << "ABCD"
                                                                << QList<int>{};
    }

    void dragAndDropInsideTheTable()
    {
        QFETCH(int, dragged);
        QFETCH(int, row);
        QFETCH(int, parentRow);
        QFETCH(int, action);
        QFETCH(bool, accepted);
        QFETCH(QString, order);
        QFETCH(QList<int>, selected);
        Fixture f;
        std::unique_ptr<QMimeData> data(f.drag(dragged));
        const QModelIndex parent = parentRow < 0 ? QModelIndex() : f.controller.index(parentRow, 0);
        // The returned bool tells whether the drop was taken; on success the moved row is also the
        // only selection.
        QCOMPARE(f.controller.dropMimeData(data.get(), Qt::DropAction(action), row, 0, parent), accepted);
        QCOMPARE(f.order(), order);
        QCOMPARE(f.selectedRows(), selected);
    }

    void droppedLinkInsertsANewRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("order");

        // Per the expected order, a negative row inserts at the top rather than at the end.
        QTest::newRow("negative row is the top") << -1 << "NABCD";
        QTest::newRow("in the middle") << 2 << "ABNCD";
        QTest::newRow("at the end") << 4 << "ABCDN";
    }

    void droppedLinkInsertsANewRow()
    {
        QFETCH(int, row);
        QFETCH(QString, order);
        Fixture f;
        std::unique_ptr<QMimeData> data(urlDrop());
        // The last argument is the fromOwnTable flag; a link comes from outside the table.
        QVERIFY(f.controller.acceptDrop(data.get(), row, Qt::CopyAction, false));
        QCOMPARE(f.order(), order);
        // Only the new row is selected, wherever it went: in ABNCD that is row 2.
        QCOMPARE(f.selectedRows(), QList<int>{int(order.indexOf(QLatin1Char('N')))});
    }

    void copiedRowsComeIn()
    {
        Fixture f;
        QVariantMap first{{QStringLiteral("class"), QStringLiteral("Item")}, {kTitle, QStringLiteral("X")}};
        QVariantMap second{{QStringLiteral("class"), QStringLiteral("Item")}, {kTitle, QStringLiteral("Y")}};
        QMimeData data;
        // COPIED_ROWS_TYPE carries an XML plist list of dictionaries, each naming its entity under
        // class.
        data.setData(QStringLiteral("COPIED_ROWS_TYPE"), plist::writeXml(QVariantList{first, second}));
        data.setUrls({QUrl(QStringLiteral("https://example.org"))}); // the copy wins over the link
        // Even offered as a move, copied rows are inserted as new records, both at row 1 in list
        // order, and both become selected.
        QVERIFY(f.controller.dropMimeData(&data, Qt::MoveAction, 1, 0, {}));
        QCOMPARE(f.order(), QStringLiteral("AXYBCD"));
        QCOMPARE(f.selectedRows(), (QList<int>{1, 2}));

        // The second kind of table takes only its own types.
        ZKDragAndDropArrayController2 other({{kTitle, QStringLiteral("Title")}});
        other.setObjectFromPlist([&](const QVariant &element) {
            return createManagedObjectFromDictionary(element.toMap(), *f.context, nullptr);
        });
        QMimeData foreign;
        foreign.setData(QStringLiteral("COPIED_ROWS_TYPE"), plist::writeXml(QVariantList{first}));
        // This controller refuses the first controller's copied-rows format.
        QVERIFY(!other.dropMimeData(&foreign, Qt::CopyAction, 0, 0, {}));
        // With its own format added to the same data, the drop goes through and inserts one row.
        foreign.setData(QStringLiteral("COPIED_ROWS_TYPE_2"), plist::writeXml(QVariantList{first}));
        QVERIFY(other.dropMimeData(&foreign, Qt::CopyAction, 0, 0, {}));
        QCOMPARE(other.rowCount(), 1);
    }

    void rowsFromAnotherTableAreNotMoved()
    {
        Fixture source;
        Fixture target(QStringLiteral("WXYZ"));
        std::unique_ptr<QMimeData> data(source.drag(0));
        // Moved-row data refers to rows of its source table, so another controller refuses it and
        // neither table changes.
        QVERIFY(!target.controller.dropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
        QCOMPARE(target.order(), QStringLiteral("WXYZ"));
        QCOMPARE(source.order(), QStringLiteral("ABCD"));
    }

    void unreadableDropsChangeNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fromOwnTable");

        // MOVED_ROWS_TYPE data is read as an archived index set, so anything else, or a negative
        // index, must be refused.
        QTest::newRow("move data that is no archive") << "MOVED_ROWS_TYPE" << QByteArray("garbage") << true;
        QTest::newRow("move data of no index set")
            << "MOVED_ROWS_TYPE" << plist::archive(QVariantList{QStringLiteral("x")}) << true;
        QTest::newRow("negative index") << "MOVED_ROWS_TYPE" << plist::archive(QVariantList{qint64(-1)}) << true;
        // Copied rows must decode as a plist list.
        QTest::newRow("copy data that is no list") << "COPIED_ROWS_TYPE" << plist::writeXml(QStringLiteral("x")) << false;
        QTest::newRow("copy data that is no plist") << "COPIED_ROWS_TYPE" << QByteArray("<plist") << false;
        // Plain text is no format the controller reads.
        QTest::newRow("only text") << "text/plain" << QByteArray("hello") << false;
    }

    void unreadableDropsChangeNothing()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fromOwnTable);
        Fixture f;
        QMimeData data;
        data.setData(format, bytes);
        // Each case is offered as a move to row 1; a refusal must leave ABCD as it was.
        QVERIFY(!f.controller.acceptDrop(&data, 1, Qt::MoveAction, fromOwnTable));
        QCOMPARE(f.order(), QStringLiteral("ABCD"));
    }

    void linkRefusedWithoutAKind()
    {
        ZKDragAndDropArrayController controller({{kTitle, QStringLiteral("Title")}});
        std::unique_ptr<QMimeData> data(urlDrop());
        QVERIFY(!controller.acceptDrop(data.get(), 0, Qt::CopyAction, false));
        QCOMPARE(controller.rowCount(), 0);
    }

    void tableIsSetUpForRowDrags()
    {
        Fixture f;
        QCOMPARE(f.view.model(), &f.controller);
        QCOMPARE(f.view.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(f.view.dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(f.controller.supportedDragActions(), Qt::CopyAction | Qt::MoveAction);
        // The URL list type is among the accepted formats, matching the link drops above.
        QVERIFY(f.controller.mimeTypes().contains(QStringLiteral("text/uri-list")));
    }

    void dropOnTheViewMovesTheRow()
    {
        Fixture f;
        f.view.resize(200, 200);
        // The view must be shown and exposed for visualRect to give the geometry the events below
        // are aimed at.
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        std::unique_ptr<QMimeData> data(f.drag(0));
        const QRect row3 = f.view.visualRect(f.controller.index(3, 0));
        // One pixel below row 3's top edge counts as above row 3, so the view turns the drop into
        // row 3 with no parent, the between-rows case, giving BCAD.
        const QPointF above3(row3.center().x(), row3.top() + 1);
        // Enter, move, drop: the order in which a real drag delivers its events to the viewport.
        QDragEnterEvent enter(above3.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(f.view.viewport(), &enter);
        QDragMoveEvent move(above3.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(f.view.viewport(), &move);
        QDropEvent drop(above3, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction); // what a drag out of the view proposes without Ctrl
        QApplication::sendEvent(f.view.viewport(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(f.order(), QStringLiteral("BCAD"));
        QCOMPARE(f.selectedRows(), QList<int>{2});
    }

    void editsGoToTheRecordAndCanBeUndone()
    {
        Fixture f;
        // Empties the undo stack so that canUndo below can only be true because of the edit.
        f.context->clearUndo();
        QVERIFY(f.controller.setData(f.controller.index(1, 0), QStringLiteral("Bee"), Qt::EditRole));
        QCOMPARE(f.controller.arrangedObjects()[1]->text(kTitle), QStringLiteral("Bee"));
        QVERIFY(f.context->canUndo());
        // Undo restores B, read back through the model's DisplayRole rather than from the record.
        f.context->undo();
        QCOMPARE(f.controller.data(f.controller.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("B"));
    }
};

QTEST_MAIN(TestDragDropModels)
#include "tst_dragdropmodels.moc"
