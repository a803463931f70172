/*
 * Shares one SQLite connection among threads. Run holds a recursive mutex while it prepares, binds
 * and steps a statement and copies out its rows. A Transaction holds the same mutex for its whole
 * life, so no other thread's statement gets into it. Failures leave through Fail as exceptions.
 */
#include "local_services/Sqlite.h"

#include <sqlite3.h>

Sqlite::Sqlite(const QString& file, bool syncToDisk) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(qUtf8Printable(file), &connection);
    // Owned before the status is checked: a failed open usually leaves a connection too, which
    // holds the message and must be closed.
    m_connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();

    sqlite3_busy_timeout(connection, 5000);
    Run(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
}

QList<Sqlite::Row> Sqlite::Run(const char* sql, const QStringList& arguments)
{
    // Recursive, because a thread inside a Transaction already holds it when it calls Run.
    const std::scoped_lock lock(m_mutex);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    // Finalizes the statement when Fail throws, too.
    const auto release = qScopeGuard([statement] { sqlite3_finalize(statement); });

    for (int index = 0; const QString& argument : arguments) {
        const QByteArray text = argument.toUtf8();
        // Parameters count from 1, hence the increment first. SQLite must copy the bytes, as the
        // text is gone before the statement runs.
        if (sqlite3_bind_text(statement, ++index, text.constData(), int(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail();
    }

    QList<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Asked for before the byte count, which then is that of the UTF-8 text. A NULL column
            // gives an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row << QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
        }
    }
    if (status != SQLITE_DONE)
        Fail();
    return rows;
}

void Sqlite::Fail() const
{
    throw std::runtime_error(std::string("The local database failed: ") + sqlite3_errmsg(m_connection.get()));
}

Sqlite::Transaction::Transaction(Sqlite& sqlite) : m_sqlite(sqlite), m_lock(sqlite.m_mutex)
{
    // Takes the write lock at once, rather than at the first write after some reads.
    m_sqlite.Run("BEGIN IMMEDIATE");
}

Sqlite::Transaction::~Transaction()
{
    // Autocommit is off while a transaction is open, so nothing is rolled back after a commit. Run
    // could throw, which a destructor must not.
    if (sqlite3* connection = m_sqlite.m_connection.get(); !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}
