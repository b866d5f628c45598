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
