#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;

namespace keft {

// Every command of the main window as one QAction, made once and shared by the menus and the toolbar. Its
// objectName is the command's name ("addInvoice:"); windows of later features connect to action("...")->triggered.
class ActionRegistry : public QObject
{
    Q_OBJECT
public:
    explicit ActionRegistry(QObject *parent = nullptr);

    // The action of that name; a name that is not registered is a programming error.
    QAction *action(const QString &name) const;
    QList<QAction *> actions() const { return m_ordered; }

    // The command an action sends, where two actions send one command with different tags (duplicate with and
    // without items, the three tab items); otherwise the action's own name.
    static QString command(const QAction *action);
    static int tag(const QAction *action);

private:
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_ordered;
};

} // namespace keft
