#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Params.h"
#include "platform/db/Variant.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <utility>

namespace velko::test {

// A fresh SQLite database file in a temporary directory, with the server's schema and routines
// and, unless asked otherwise, the demo plant dated `day`. connection() is open on it. The file
// goes when the object goes.
class TestDatabase {
public:
    enum class Content { Schema, Demo };

    explicit TestDatabase(Content content = Content::Demo, QDate day = QDate::currentDate());
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    db::Connection& connection() { return *m_connection; }
    QString path() const { return m_path; }
    // "sqlite:PATH", for opening further connections on the same file.
    QString url() const { return QStringLiteral("sqlite:") + m_path; }

    // Parameters by name, for the two helpers below.
    static db::Params params(std::initializer_list<std::pair<QString, db::Variant>> values);
    // First column of the first row of an Oracle-dialect select, Null when there is no row.
    db::Variant value(const QString& oracleSql, const db::Params& params = {});
    // Runs an Oracle-dialect statement or block without rows.
    void exec(const QString& oracleSql, const db::Params& params = {});

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::Connection> m_connection;
};

} // namespace velko::test
