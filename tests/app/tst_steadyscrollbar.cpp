// The items table's scroll bar: painted when what it shows changes (handle, ends), not for a range change that
// leaves it looking the same, nor when the table around it is painted again for a change of focus.
#include "app/models/draganddroparraycontroller.h"
#include "app/views/steadyscrollbar.h"
#include "eventshandled.h"
#include "records/store/objectcontext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace keft;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestSteadyScrollBar : public QObject {
    Q_OBJECT

    struct Fixture
    {
        QTemporaryDir dir;
        std::unique_ptr<ObjectContext> context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), nullptr);
        ZKDragAndDropArrayController controller{{{QStringLiteral("title"), QStringLiteral("Title")}}};
        QWidget window;
        QTableView *view = new QTableView(&window);
        QLineEdit *field = new QLineEdit(&window);
        SteadyScrollBar *bar = new SteadyScrollBar(Qt::Vertical);
        PaintCounter counter;
        QList<Record *> rows;

        explicit Fixture(int count)
        {
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(view);
            layout->addWidget(field);
            view->setVerticalScrollBar(bar);
            controller.setTableView(view);
            add(count);
            window.resize(400, 300);
            window.show();
            view->setFocus();
            bar->installEventFilter(&counter);
            settle();
        }

        void add(int count)
        {
            for (int i = 0; i < count; ++i) {
                Record *record = context->insert(QStringLiteral("Item"));
                record->setValue(QStringLiteral("title"), QStringLiteral("Item %1").arg(rows.size()));
                rows.append(record);
            }
            controller.setArrangedObjects(rows);
        }

        // Paints of the bar until the window has caught up (-1: it never did).
        int settle()
        {
            counter.paints = 0;
            return test::eventsHandled() ? counter.paints : -1;
        }

        QRect handle() const
        {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        }
    };

private slots:
    void paintedWhenItsLookChanges_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("handleMoves");
        // A short table grows a longer list: the handle shrinks and must be shown so.
        QTest::newRow("short table grows") << 12 << 6 << true;
        // A long table's handle is already the smallest there is: one more row changes nothing on screen.
        QTest::newRow("long table grows by one") << 1000 << 1 << false;
    }

    void paintedWhenItsLookChanges()
    {
        QFETCH(int, rows);
        QFETCH(int, added);
        QFETCH(bool, handleMoves);
        Fixture f(rows);
        QVERIFY(f.bar->isVisible());
        const QRect before = f.handle();
        const int maximum = f.bar->maximum();
        f.add(added);
        const int paints = f.settle();
        QVERIFY(f.bar->maximum() > maximum);
        QCOMPARE(f.handle() != before, handleMoves);
        if (handleMoves)
            QCOMPARE(paints, 1);
        else
            QCOMPARE(paints, 0);
    }

    void paintedWhenScrolled()
    {
        Fixture f(1000);
        f.view->scrollToBottom();
        QCOMPARE(f.settle(), 1);
        QCOMPARE(f.bar->value(), f.bar->maximum());
        // At the end the last arrow is drawn disabled; more rows enable it again.
        f.add(1);
        QVERIFY(f.bar->value() < f.bar->maximum());
        QCOMPARE(f.settle(), 1);
    }

    void notPaintedWhenTheTableTakesOrLosesFocus()
    {
        Fixture f(1000);
        f.field->setFocus();
        QCOMPARE(f.settle(), 0);
        f.view->setFocus();
        QCOMPARE(f.settle(), 0);
        QVERIFY(f.view->hasFocus());
    }
};

QTEST_MAIN(TestSteadyScrollBar)
#include "tst_steadyscrollbar.moc"
