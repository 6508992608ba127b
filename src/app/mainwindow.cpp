#include "app/mainwindow.h"

#include "app/documentlistmodel.h"
#include "records/session/session.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

namespace keft {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_documents(new QTableView)
{
    setWindowTitle(QStringLiteral("Keft"));
    auto *splitter = new QSplitter(this);
    m_documents->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_documents->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_documents->verticalHeader()->hide();
    m_documents->horizontalHeader()->setStretchLastSection(true);
    m_documents->setShowGrid(false);
    m_documents->setAlternatingRowColors(true);
    splitter->addWidget(m_documents);
    auto *tabs = new QTabWidget(splitter);
    tabs->addTab(new QWidget, tr("Address"));
    tabs->addTab(new QWidget, tr("Items"));
    tabs->addTab(new QWidget, tr("Info"));
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({480, 620});
    setCentralWidget(splitter);
    resize(1100, 700);
}

void MainWindow::setSession(Session *session)
{
    if (m_model) {
        m_documents->setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }
    if (!session)
        return;
    auto *model = new DocumentListModel(session->invoicesController, this);
    m_model = model;
    m_documents->setModel(model);
    // Sized by the rows in view (Qt samples at most a thousand), so a long list opens fast.
    m_documents->resizeColumnsToContents();
    connect(model, &QAbstractItemModel::modelReset, m_documents, &QTableView::resizeColumnsToContents);
    connect(m_documents->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, session] {
        QList<Record *> selected;
        const auto &arranged = session->invoicesController.arrangedObjects();
        for (const QModelIndex &row : m_documents->selectionModel()->selectedRows())
            if (row.row() < arranged.size())
                selected.append(arranged[row.row()]);
        session->invoicesController.setSelectedObjects(selected);
    });
}

} // namespace keft
