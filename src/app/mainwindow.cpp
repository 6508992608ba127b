#include "app/mainwindow.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

namespace keft {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Keft"));
    auto *splitter = new QSplitter(this);
    auto *list = new QLabel(tr("Documents"), splitter);
    list->setAlignment(Qt::AlignCenter);
    auto *tabs = new QTabWidget(splitter);
    tabs->addTab(new QWidget, tr("Address"));
    tabs->addTab(new QWidget, tr("Items"));
    tabs->addTab(new QWidget, tr("Info"));
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    resize(1100, 700);
}

} // namespace keft
