#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velko::db {

// A modify statement of the plain form "UPDATE table SET col = :param, ... WHERE condition", taken
// apart so that a row's update can write only the columns that changed and only where the row still
// holds the values read for them (its OLD_ parameters compared in the statement).
struct ModifyStatement {
    struct Assignment {
        QString column; // as written
        QString param;  // the bind name, without the colon
    };
    QString head;  // "UPDATE table"
    QString table; // the table as written
    std::vector<Assignment> assignments;
    QString where; // the condition after WHERE, as written

    // Empty when the statement is not of that form (it is then run as written).
    static std::optional<ModifyStatement> parse(const QString& text);

    // The update of the assignments at `written`, restricted to rows whose columns at `checked`
    // still hold their values as read (OLD_ parameters); a column whose value as read is Null is
    // compared with IS NULL, as `nullRead` tells.
    QString update(const std::vector<size_t>& written, const std::vector<size_t>& checked,
                   const std::vector<bool>& nullRead) const;
    // The current values of the columns at `columns` of the row the statement's condition finds.
    QString select(const std::vector<size_t>& columns) const;
};

} // namespace velko::db
