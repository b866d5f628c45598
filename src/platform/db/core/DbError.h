#pragma once

#include <QString>

#include <stdexcept>

namespace velko::db {

// A failure reported by the database engine or raised by a server routine.
class DbError : public std::runtime_error {
public:
    enum class Category {
        General,
        Syntax,
        Constraint,
        Connection,
        NotFound,
        Permission,
        Routine,
        Unsupported
    };

    DbError(QString message, Category category = Category::General, QString statement = {});

    const QString& message() const { return m_message; }
    Category category() const { return m_category; }
    const QString& statement() const { return m_statement; }
    // Engine-specific code (SQLite extended result code, PostgreSQL SQLSTATE), informational only.
    QString code;

    // What went wrong with the storage or the link to the server, set by the engines, so that the
    // operator is told in words what to do about it.
    enum class Fault {
        None,
        Lost,        // the server went away, or the database file was moved or removed
        Unreachable, // a connection could not be opened again
        Full,        // no room left on the disk
        ReadOnly,    // the database, its file or its folder takes no writes
        Io,          // the file could not be read or written
        Busy,        // locked by another program for longer than the wait
        Denied       // the server refused the write: no right to it
    };
    Fault fault = Fault::None;
    // The engine's own words, kept for the technical information when the message was put in the
    // operator's words.
    QString engineMessage;

private:
    QString m_message;
    Category m_category;
    QString m_statement;
};

// The silent stop: ends the action in progress without a message (the rule that raised it has
// already told the user why).
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// An error with a message for the user, raised by the application rather than by the engine.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace velko::db
