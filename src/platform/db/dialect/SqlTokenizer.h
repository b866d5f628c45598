#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace velko::db {

// Lexical tokens of an Oracle-dialect statement. Positions index the original text.
struct SqlToken {
    enum class Kind {
        Word,      // identifier or keyword, unquoted (may contain $ and #)
        Quoted,    // "double-quoted identifier" (text keeps the quotes)
        String,    // 'string literal' (text keeps the quotes, '' inside)
        Number,    // 12, 1.5, .5
        Bind,      // :name or :1 (text keeps the colon)
        OuterJoin, // (+), with or without blanks inside
        Operator,  // || <= >= <> != := => and single characters ( ) , ; . + - * / = < > etc.
        Comment,   // -- to end of line, or /* ... */
        Whitespace,
    };
    Kind kind;
    QString text;
    int pos = 0;

    bool is(Kind k) const { return kind == k; }
    // Case-insensitive comparison for words and operators.
    bool isWord(QStringView w) const;
    bool isOp(QStringView op) const { return kind == Kind::Operator && text == op; }
};

// Splits a statement into tokens; whitespace and comments are kept so that the text can be
// rebuilt exactly (except q'[...]' and N'...' literals, which come as plain '...' literals).
// An unterminated literal, comment or quoted name, or a double quote inside a quoted name, throws
// DbError (category Syntax).
std::vector<SqlToken> tokenizeSql(const QString& sql);
// The same, but an unterminated literal or comment runs to the end of the text.
std::vector<SqlToken> tokenizeSqlLenient(const QString& sql);

// The name of a bind token (:NAME or :"name"), without the colon and the quotes, as written.
QString bindName(const QString& bindText);

// Names of the bind parameters in order of first appearance (without the colon, as written;
// case-insensitively distinct). Never throws: a half-written statement gives the names found so far.
std::vector<QString> sqlParameterNames(const QString& sql);

} // namespace velko::db
