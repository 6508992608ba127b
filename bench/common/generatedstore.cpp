/*
 * Builds, and keeps between runs, an SQLite store filled with generated invoices and items for the
 * benchmarks, and gives the SELECT over an entity's list columns that the raw-SQLite side runs.
 * generatedStore names the file by invoice count, items per invoice and model version, returns an
 * existing file as it is, and otherwise lets ObjectContext create the tables in a .partial file,
 * fills it in one transaction and renames it into place. fill prepares one INSERT per entity and
 * binds each attribute through bindValue, which derives every value from the row number, so the
 * same arguments always give the same data.
 */
#include "common/generatedstore.h"

#include "records/store/objectcontext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace keft::bench {

QString selectListColumns(const EntityDef &entity)
{
    // Z_PK comes first, then the list attributes in their defined order, each name quoted.
    QStringList columns{QStringLiteral("Z_PK")};
    for (size_t i = 0; i < entity.attributes().size(); ++i)
        if (entity.isListAttribute(int(i)))
            columns << quotedIdentifier(entity.attributes()[i].name);
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), quotedIdentifier(entity.name()));
}

namespace {

// A plausible value for an attribute of row `row`.
void bindValue(sqlite3_stmt *stmt, int position, const AttributeDef &a, int row)
{
    // Dates count in milliseconds from 2020-01-01 00:00 UTC, computed once.
    static const qint64 start = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    switch (a.kind) {
    case AttrKind::Text: {
        // Addresses vary over 200 street numbers; other text is the attribute name and row, e.g.
        // "title 7" for row 7.
        const QByteArray text = a.name == QLatin1String("address")
                                    ? QByteArray("Muster GmbH\nHauptstrasse ") + QByteArray::number(row % 200)
                                          + "\n10115 Berlin"
                                    : a.name.toLatin1() + ' ' + QByteArray::number(row);
        sqlite3_bind_text(stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case AttrKind::Integer:
        // Status cycles through 0 to 4; kind is 0 on every seventh row (rows 0, 7, 14, …) and 1
        // otherwise; other integers are 0.
        sqlite3_bind_int64(stmt, position, a.name == QLatin1String("status") ? row % 5 : (a.name == QLatin1String("kind") ? (row % 7 ? 1 : 0) : 0));
        break;
    case AttrKind::Bool:
        sqlite3_bind_int64(stmt, position, row % 2);
        break;
    case AttrKind::Float:
        // Rounded through float, so the stored double is exactly what a float holds; values run
        // from 19.99 to 118.99.
        sqlite3_bind_double(stmt, position, double(float(19.99 + row % 100)));
        break;
    case AttrKind::Double:
        // From 100.00 to 109.99 in steps of 0.01, repeating every 1,000 rows.
        sqlite3_bind_double(stmt, position, 100.0 + (row % 1000) * 0.01);
        break;
    case AttrKind::Date:
        // Row n lies n hours after the start, e.g. row 24 is one day later.
        sqlite3_bind_int64(stmt, position, start + qint64(row) * 3600 * 1000);
        break;
    }
}

void fill(sqlite3 *db, const EntityDef &entity, int rows, int ownerEvery)
{
    QStringList columns, marks;
    for (const AttributeDef &a : entity.attributes()) {
        columns << quotedIdentifier(a.name);
        marks << QStringLiteral("?");
    }
    // With ownerEvery > 0 each row also gets Z_invoice = row / ownerEvery + 1, e.g. with 10 per
    // invoice rows 0–9 get 1 and rows 10–19 get 2.
    const bool owned = ownerEvery > 0;
    if (owned) {
        columns << quotedIdentifier(QStringLiteral("Z_invoice"));
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quotedIdentifier(entity.name()), columns.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(',')));
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    // One statement serves all rows: each row binds every position in attribute order, steps, and
    // resets for the next.
    for (int row = 0; row < rows; ++row) {
        int position = 1;
        for (const AttributeDef &a : entity.attributes())
            bindValue(stmt, position++, a, row);
        if (owned)
            sqlite3_bind_int64(stmt, position, row / ownerEvery + 1);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

} // namespace

QString generatedStore(int documents, int itemsPerDocument)
{
    const QString path = QDir(QDir::tempPath())
                             .filePath(QStringLiteral("keft-bench-%1x%2-v%3.zdat")
                                           .arg(documents)
                                           .arg(itemsPerDocument)
                                           .arg(StoreFile::kModelVersion));
    // The name holds the counts and the model version, so a file built for another model version
    // is never reused.
    if (QFile::exists(path))
        return path;
    // Built under a .partial name and renamed only when filled, so an interrupted build never
    // leaves a file the check above would return; a leftover partial is removed first.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        QString error;
        // Opened only to create the tables, and destroyed at the end of the block before raw
        // SQLite opens the file.
        ObjectContext::open(partial, &error); // creates the tables
    }
    sqlite3 *db = nullptr;
    sqlite3_open(partial.toUtf8().constData(), &db);
    // All inserts run in one transaction with a rollback journal; WAL is switched on only after
    // the commit.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN", nullptr, nullptr, nullptr);
    fill(db, *entityNamed(entity::Invoice), documents, 0);
    fill(db, *entityNamed(entity::Item), documents * itemsPerDocument, itemsPerDocument);
    sqlite3_exec(db, "COMMIT; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::rename(partial, path);
    return path;
}

} // namespace keft::bench
