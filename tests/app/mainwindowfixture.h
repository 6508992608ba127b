/*
 * Builds the real main window over the session fixture's store, shows it, and gives tests short
 * ways to reach its named actions, its child widgets and the invoices list. The constructor hands
 * the window the session before showing it. The destructor takes the session back while both the
 * window and the session still exist. `document` inserts an invoice and, by default, selects it.
 */
#pragma once

#include "app/mainwindow.h"
#include "app/views/listroles.h"
#include "namedaction.h"
#include "../records/sessionfixture.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QtTest>

namespace keft::test {

// The real main window over a fresh store, shown offscreen, with every service faked.
struct MainWindowFixture : SessionFixture
{
    MainWindow window;

    MainWindowFixture()
    {
        window.setSession(&session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ~MainWindowFixture() { window.setSession(nullptr); }

    QAction *action(const char *name) { return namedAction(window, QLatin1String(name)); }
    void trigger(const char *name) { action(name)->trigger(); }
    template<typename T = QWidget>
    T *child(const char *name)
    {
        // A miss only warns and returns null, so each caller checks the result itself.
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning() << "no child named" << name;
        return found;
    }

    // A document with these values, listed; selected when `select`.
    Record *document(qint64 kind, qint64 status, bool select = true, const QVariantMap &values = {})
    {
        Record *record = context->insert(QStringLiteral("Invoice"));
        record->setValue(QStringLiteral("kind"), kind);
        record->setValue(QStringLiteral("status"), status);
        record->setValue(QStringLiteral("date"), clock.now());
        record->setValue(QStringLiteral("amount"), 100.0);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record->setValue(it.key(), it.value());
        // Rearranging lets the invoices list take in the new record before it is selected.
        session.invoicesController.rearrange();
        if (select)
            session.invoicesController.setSelectedObjects({record});
        return record;
    }

    // The row's three lines as the list cell draws them.
    QString listRowText(int row)
    {
        // A row past the end gives an invalid index, whose roles read as empty, so the result is
        // two newlines.
        const QModelIndex index = child<QListView>("invoicesTableView")->model()->index(row, 0);
        QStringList lines;
        for (int role : {listrole::Title, listrole::Subtitle1, listrole::Subtitle2})
            lines << index.data(role).toString();
        return lines.join(QLatin1Char('\n'));
    }
};

} // namespace keft::test
