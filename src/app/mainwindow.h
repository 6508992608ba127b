#pragma once

#include <QMainWindow>

class QAbstractItemModel;
class QTableView;

namespace keft {

class Session;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Shows the session's documents; the selection of the list is the session's current document. Null detaches
    // the window from a session that is going away.
    void setSession(Session *session);

private:
    QTableView *m_documents;
    QAbstractItemModel *m_model = nullptr;
};

} // namespace keft
