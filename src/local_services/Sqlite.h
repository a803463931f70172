#pragma once

#include <QStringList>

#include <mutex>

struct sqlite3;

/// The services' database file, whose columns all hold text. Any thread may use it. A failure throws.
class Sqlite
{
public:
    using Row = QStringList;

    /// Without `syncToDisk`, a commit survives the end of the process but not that of the system.
    Sqlite(const QString& file, bool syncToDisk);

    QList<Row> Run(const char* sql, const QStringList& arguments = {});

    /// Has the database to itself while it lives, and undoes what it has not committed.
    class Transaction
    {
    public:
        explicit Transaction(Sqlite& sqlite);
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)

        void Commit() { m_sqlite.Run("COMMIT"); }

    private:
        Sqlite& m_sqlite;
        std::scoped_lock<std::recursive_mutex> m_lock;
    };

private:
    [[noreturn]] void Fail() const;

    std::recursive_mutex m_mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};
