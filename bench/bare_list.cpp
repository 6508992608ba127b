// The bare Qt program that the application's start is measured against (bench_app): it opens the SQLite file named
// by KEFT_BENCH_STORE, runs the query KEFT_BENCH_SQL and shows every row it read in a QTableView. Qt Widgets and
// SQLite only.
#include "common/firstrows.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>

#include <sqlite3.h>

#include <vector>

namespace {

// The rows as read, one value per cell.
class RowsModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? m_cells[size_t(index.row()) * size_t(m_columns) + size_t(index.column())]
                                       : QVariant();
    }

    void read(sqlite3_stmt *stmt)
    {
        m_columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < m_columns; ++c)
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_TEXT:
                    m_cells.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c)));
                    break;
                case SQLITE_FLOAT:
                    m_cells.emplace_back(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_NULL:
                    m_cells.emplace_back();
                    break;
                default:
                    m_cells.emplace_back(qint64(sqlite3_column_int64(stmt, c)));
                }
            ++m_rows;
        }
    }

private:
    std::vector<QVariant> m_cells;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    keft::bench::watchForFirstRows();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(qgetenv("KEFT_BENCH_STORE").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, qgetenv("KEFT_BENCH_SQL").constData(), -1, &stmt, nullptr);
    RowsModel model;
    model.read(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    QTableView view;
    view.setModel(&model);
    view.resize(1100, 700);
    view.show();
    return app.exec();
}
