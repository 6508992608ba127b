#pragma once

#include <QMainWindow>

class QTableView;

namespace keft {

class Session;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Shows the session's documents; the selection of the list is the session's current document.
    void setSession(Session *session);

private:
    QTableView *m_documents;
};

} // namespace keft
