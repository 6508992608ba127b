// What a screen reader finds in Keft, asked through Qt's accessibility interface on a tour of every window, sheet,
// popover, pane and alert (windowtour.h): each is a child of the application while it is shown, popup panels too;
// every control the keyboard reaches has a name, a combo box the name of what it sets rather than of its choice; and
// every text field gives its whole text, lines and all. On the toolbars, every action a reader offers on a button
// does what a click does.
#include "windowtour.h"

#include "widgets/accessibility.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace keft;
using namespace keft::test;

namespace {

bool reachableFromApplication(QWidget *window)
{
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(window);
    if (!application || !shown)
        return false;
    for (int index = 0; index < application->childCount(); ++index)
        if (application->child(index) == shown)
            return application->indexOfChild(shown) == index && shown->parent() == application;
    return false;
}

// The text a person sees in a text field, if the widget is one.
std::optional<QString> fieldText(const QWidget *widget)
{
    // A spin box reads as its text; the field inside it is its own business.
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->text();
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return std::nullopt;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget); line && line->echoMode() == QLineEdit::Normal)
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return rich->toPlainText();
    return std::nullopt;
}

QString describe(const QString &stop, const QWidget *widget)
{
    return QStringLiteral("%1: %2 (%3)").arg(stop, widget->objectName(), QLatin1String(widget->metaObject()->className()));
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    int m_linesRead = 0;

    // Notes what a screen reader would miss in the window as it is shown.
    void look(QWidget &window, const QString &stop)
    {
        QCoreApplication::processEvents();
        if (!reachableFromApplication(window.window()))
            m_faults << stop + QStringLiteral(": not among the application's children");
        else if (QAccessible::queryAccessibleInterface(window.window())->text(QAccessible::Name).isEmpty())
            m_faults << stop + QStringLiteral(": has no name");
        QList<QWidget *> widgets = window.findChildren<QWidget *>();
        widgets.prepend(&window);
        for (const QWidget *widget : std::as_const(widgets)) {
            if (!widget->isVisible() || (widget != &window && widget->isWindow()))
                continue;
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
            if (!read) {
                m_faults << describe(stop, widget) + QStringLiteral(" has no accessible interface");
                continue;
            }
            if (widget->focusPolicy() & Qt::TabFocus && !widget->focusProxy()) {
                const QString name = read->text(QAccessible::Name).trimmed();
                const auto *box = qobject_cast<const QComboBox *>(widget);
                if (name.isEmpty())
                    m_faults << describe(stop, widget) + QStringLiteral(" has no name");
                else if (box && name == box->currentText())
                    m_faults << describe(stop, widget) + QStringLiteral(" is named by its choice \"%1\"").arg(name);
            }
            if (const std::optional<QString> shown = fieldText(widget)) {
                QAccessibleTextInterface *text = read->textInterface();
                const QString given = text ? text->text(0, text->characterCount()) : QString();
                if (given != *shown)
                    m_faults << describe(stop, widget) + QStringLiteral(" reads \"%1\" for \"%2\"").arg(given, *shown);
                else if (shown->contains(QLatin1Char('\n')))
                    ++m_linesRead;
            }
        }
    }

    Look looker()
    {
        return [this](QWidget &window, const QString &stop) { look(window, stop); };
    }

private slots:
    void initTestCase() { installAccessibleInterfaces(); }

    void init()
    {
        m_faults.clear();
        m_linesRead = 0;
    }

    void everyStopIsRead_data()
    {
        QTest::addColumn<int>("tour");
        QTest::newRow("main window, its popovers, sheets, alerts and report") << 0;
        QTest::newRow("assistant, small windows and Qt's dialogs") << 1;
        QTest::newRow("preferences panes and design preview") << 2;
    }
    void everyStopIsRead()
    {
        QFETCH(int, tour);
        if (tour == 0) {
            PreviewFixture f;
            tourMainWindow(f, looker());
        } else {
            SessionFixture f;
            (tour == 1 ? tourAssistantAndSmallWindows : tourPreferences)(f, looker());
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
        // Each tour reads fields of several lines: the client's address, the assistant's contact box, the company's.
        QVERIFY(m_linesRead > 0);
    }

    // Every action a screen reader offers on a toolbar button does what a click does: the click itself, or the menu
    // that a click opens. The template button is pressed exactly while its popover is open.
    void toolbarButtonsDoWhatAClickDoes()
    {
        MainWindowFixture f;
        f.document(1, 0);
        PreferencesWindow preferences(f.session, {});
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        int clicks = 0, menus = 0;
        for (QToolBar *toolbar : {f.window.findChild<QToolBar *>(), preferences.findChild<QToolBar *>()})
            for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
                if (!button->isVisible() || button->inherits("QToolBarExtension"))
                    continue;
                QAccessibleActionInterface *reader = QAccessible::queryAccessibleInterface(button)->actionInterface();
                const QStringList actions = reader ? reader->actionNames() : QStringList();
                if (button->isEnabled() && actions.isEmpty())
                    m_faults << describe(QStringLiteral("toolbar"), button) + QStringLiteral(" offers no action");
                for (const QString &action : actions) {
                    if (action == QAccessibleActionInterface::setFocusAction() || !button->isEnabled())
                        continue;
                    (button->menu() ? menus : clicks) += 1;
                    actLikeAClick(*button, *reader, action);
                    if (button->objectName() == QLatin1String("showTemplatePopover:")
                        && f.window.popovers().isShown(Popover::Template) != button->isChecked())
                        m_faults << describe(QStringLiteral("toolbar"), button)
                                        + QStringLiteral(": \"%1\" leaves it pressed apart from its popover").arg(action);
                    for (Popover popover : {Popover::Address, Popover::Item, Popover::Shipping, Popover::Discount,
                                            Popover::Template, Popover::Filter})
                        f.window.popovers().close(popover);
                }
            }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
        QVERIFY(clicks > 20 && menus > 0);
    }

    // A screen reader asks about a button as soon as it is made, and keeps what it was told: a toolbar button that
    // turns checkable, or gets its menu, after that first question still does what a click does.
    void aButtonReadBeforeItIsSetUpActsAsClicked_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("withMenu");
        QTest::newRow("turns checkable") << true << false;
        QTest::newRow("gets its menu") << false << true;
    }
    void aButtonReadBeforeItIsSetUpActsAsClicked()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, withMenu);
        QWidget window;
        auto *button = new QToolButton(&window);
        QVERIFY(QAccessible::queryAccessibleInterface(button));
        QAction command(QStringLiteral("Templates"));
        QMenu menu;
        menu.addAction(QStringLiteral("Print"));
        if (withMenu) {
            button->setPopupMode(QToolButton::InstantPopup);
            button->setMenu(&menu);
        } else {
            command.setCheckable(checkable);
            button->setDefaultAction(&command);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleActionInterface *reader = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(reader);
        const QStringList actions = reader->actionNames();
        QVERIFY2(actions.contains(withMenu ? QAccessibleActionInterface::showMenuAction()
                                           : QAccessibleActionInterface::toggleAction()),
                 qPrintable(actions.join(u',')));
        QSignalSpy triggered(&command, &QAction::triggered);
        int clicks = 0;
        for (const QString &action : actions)
            if (action != QAccessibleActionInterface::setFocusAction()) {
                actLikeAClick(*button, *reader, action);
                ++clicks;
            }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
        QCOMPARE(triggered.count(), withMenu ? 0 : clicks);
    }

private:
    // Notes it when the reader's action on the button is not what a click does.
    void actLikeAClick(QToolButton &button, QAccessibleActionInterface &reader, const QString &action)
    {
        const QString what = describe(QStringLiteral("toolbar"), &button) + QStringLiteral(": \"%1\"").arg(action);
        if (QMenu *menu = button.menu()) {
            // The menu runs a loop of its own: it is looked at and closed from inside that loop.
            bool shown = false;
            const auto closing = connect(menu, &QMenu::aboutToShow, menu, [menu, &shown] {
                QTimer::singleShot(0, menu, [menu, &shown] {
                    shown = menu->isVisible();
                    menu->close();
                });
            });
            reader.doAction(action);
            if (!QTest::qWaitFor([&shown] { return shown; }, 5000))
                m_faults << what + QStringLiteral(" shows no menu");
            disconnect(closing);
            return;
        }
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        reader.doAction(action);
        if (clicked.count() != 1)
            m_faults << what + QStringLiteral(" is no click");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
