/*
 * Builds the two error types, passing each message to std::runtime_error as a standard string for
 * what() while keeping the QString for message().
 */
#include "platform/db/core/DbError.h"

namespace velko::db {

DbError::DbError(QString message, Category category, QString statement)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_category(category),
      m_statement(std::move(statement)) {}

AppError::AppError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

} // namespace velko::db
