/*
 * Splits SQL text into typed tokens, each with its text and 0-based start, in one pass over the
 * text. Lexer::next chooses by the character at m_i and advances m_i past one token. Whitespace
 * and comments are kept, so the token texts join back into the input, except q'...' and N'...'
 * literals, which are rewritten to plain '...'. Strict mode throws DbError on an unterminated
 * comment, string or quoted name. Lenient mode swallows the rest of the text into that token
 * instead. sqlParameterNames uses the lenient mode to list the distinct bind names.
 */
#include "platform/db/dialect/SqlTokenizer.h"

#include "platform/db/core/DbError.h"

namespace velko::db {

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool isWordChar(QChar c) {
    // '$' and '#' may continue a word but never start one, because isWordStart does not accept
    // them.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

bool isDigit(QChar c) {
    // ASCII digits only, unlike isLetterOrNumber, which also accepts other scripts' digits.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Closing delimiter of an alternative-quoting literal q'[...]'.
QChar closingQuoteDelimiter(QChar open) {
    switch (open.unicode()) {
    case '[':
        return QLatin1Char(']');
    case '{':
        return QLatin1Char('}');
    case '<':
        return QLatin1Char('>');
    case '(':
        return QLatin1Char(')');
    default:
        // Any other delimiter closes itself: q'!a!' holds a.
        return open;
    }
}

class Lexer {
public:
    // m_sql is a reference, so the text must outlive the Lexer.
    Lexer(const QString& sql, bool lenient)
        : m_sql(sql), m_n(static_cast<int>(sql.size())), m_lenient(lenient) {}

    std::vector<SqlToken> run() {
        std::vector<SqlToken> out;
        out.reserve(static_cast<size_t>(m_n / 3 + 4));
        while (m_i < m_n)
            out.push_back(next());
        return out;
    }

private:
    // Past the end it returns a null QChar, which equals none of the tested characters, so each
    // lookahead stays in range.
    QChar at(int i) const { return i < m_n ? m_sql.at(i) : QChar(); }

    SqlToken make(SqlToken::Kind kind, int start) {
        return SqlToken{kind, m_sql.mid(start, m_i - start), start};
    }

    [[noreturn]] void unterminated(const char* what, int start) {
        // The message gives a 1-based position, one more than the token's start.
        throw DbError(
            QStringLiteral("unterminated %1 at position %2").arg(QLatin1String(what)).arg(start + 1),
            DbError::Category::Syntax, m_sql);
    }

    SqlToken next() {
        const int start = m_i;
        const QChar c = m_sql.at(m_i);

        if (c.isSpace()) {
            while (m_i < m_n && m_sql.at(m_i).isSpace())
                ++m_i;
            return make(SqlToken::Kind::Whitespace, start);
        }
        // The comment stops before the '\n', which becomes part of the next whitespace token. At
        // the end of the text it simply ends there.
        if (c == QLatin1Char('-') && at(m_i + 1) == QLatin1Char('-')) {
            while (m_i < m_n && m_sql.at(m_i) != QLatin1Char('\n'))
                ++m_i;
            return make(SqlToken::Kind::Comment, start);
        }
        if (c == QLatin1Char('/') && at(m_i + 1) == QLatin1Char('*')) {
            const int end = m_sql.indexOf(QLatin1String("*/"), m_i + 2);
            if (end < 0) {
                // Leniently, the rest of the text becomes the comment.
                if (!m_lenient)
                    unterminated("comment", start);
                m_i = m_n;
            } else {
                m_i = end + 2;
            }
            return make(SqlToken::Kind::Comment, start);
        }
        if (c == QLatin1Char('\''))
            return quotedString(start, start);
        // Tested before words, so q'...' is not read as the word q followed by a string.
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && at(m_i + 1) == QLatin1Char('\''))
            return alternativeQuote(start);
        if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && at(m_i + 1) == QLatin1Char('\'')) {
            // National character literal: the same text on every engine here.
            ++m_i;
            // Scanning starts at the quote after N. Dropping the first character turns N'abc' into
            // 'abc', with the start still at N.
            SqlToken t = quotedString(start, m_i);
            t.text = t.text.mid(1);
            return t;
        }
        if (c == QLatin1Char('"')) {
            quotedName(start, m_i);
            return make(SqlToken::Kind::Quoted, start);
        }
        if (isWordStart(c)) {
            while (m_i < m_n && isWordChar(m_sql.at(m_i)))
                ++m_i;
            return make(SqlToken::Kind::Word, start);
        }
        // ".5" is a number, while a '.' before anything else falls through to an operator.
        if (isDigit(c) || (c == QLatin1Char('.') && isDigit(at(m_i + 1))))
            return number(start);
        // ":=" is no bind, because '=' is not a word character. ":1" is a bind, because digits are
        // word characters.
        if (c == QLatin1Char(':') && (isWordChar(at(m_i + 1)) || at(m_i + 1) == QLatin1Char('"'))) {
            ++m_i;
            if (m_sql.at(m_i) == QLatin1Char('"')) {
                quotedName(start, m_i);
            } else {
                while (m_i < m_n && isWordChar(m_sql.at(m_i)))
                    ++m_i;
            }
            return make(SqlToken::Kind::Bind, start);
        }
        if (c == QLatin1Char('(')) {
            // (+) with any blanks inside marks an Oracle outer-join column.
            int j = m_i + 1;
            while (j < m_n && m_sql.at(j).isSpace())
                ++j;
            if (at(j) == QLatin1Char('+')) {
                ++j;
                while (j < m_n && m_sql.at(j).isSpace())
                    ++j;
                if (at(j) == QLatin1Char(')')) {
                    m_i = j + 1;
                    return make(SqlToken::Kind::OuterJoin, start);
                }
            }
        }
        // Pairs are tried before single characters, so "<=" is one token and "<" alone is one.
        static const char* const twoChar[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "**", ".."};
        for (const char* op : twoChar) {
            if (c == QLatin1Char(op[0]) && at(m_i + 1) == QLatin1Char(op[1])) {
                m_i += 2;
                return make(SqlToken::Kind::Operator, start);
            }
        }
        ++m_i;
        return make(SqlToken::Kind::Operator, start);
    }

    // "name" of an identifier or a bind. A name holds no double quote: "a""b" is no name, and
    // reading it as two would make another statement.
    void quotedName(int start, int quote) {
        // Leniently, an unclosed name takes the rest of the text.
        const int end = m_sql.indexOf(QLatin1Char('"'), quote + 1);
        if (end < 0) {
            if (!m_lenient)
                unterminated("quoted name", start);
            m_i = m_n;
            return;
        }
        m_i = end + 1;
        // Leniently, the doubled quote is left in place, and the next token starts at it.
        if (at(m_i) == QLatin1Char('"') && !m_lenient)
            throw DbError(QStringLiteral("double quote inside the quoted name at position %1").arg(start + 1),
                          DbError::Category::Syntax, m_sql);
    }

    SqlToken quotedString(int start, int quote) {
        m_i = quote + 1;
        for (;;) {
            const int end = m_sql.indexOf(QLatin1Char('\''), m_i);
            if (end < 0) {
                if (!m_lenient)
                    unterminated("string literal", start);
                m_i = m_n;
                break;
            }
            // A doubled quote is an escaped quote inside the literal: 'it''s' is one token.
            if (at(end + 1) == QLatin1Char('\'')) {
                m_i = end + 2;
                continue;
            }
            m_i = end + 1;
            break;
        }
        return make(SqlToken::Kind::String, start);
    }

    // q'Xtext X' becomes an ordinary literal, so that later stages see one form of string only.
    SqlToken alternativeQuote(int start) {
        // open is the delimiter right after q'.
        const int open = m_i + 2;
        if (open >= m_n) {
            if (!m_lenient)
                unterminated("string literal", start);
            m_i = m_n;
            return make(SqlToken::Kind::String, start);
        }
        const QChar close = closingQuoteDelimiter(m_sql.at(open));
        int j = open + 1;
        for (;; ++j) {
            // The closing delimiter and the quote after it must both lie inside the text.
            if (j + 1 >= m_n) {
                if (!m_lenient)
                    unterminated("string literal", start);
                m_i = m_n;
                return make(SqlToken::Kind::String, start);
            }
            // q'[it's]' gives the body it's, which is re-escaped to 'it''s'.
            if (m_sql.at(j) == close && m_sql.at(j + 1) == QLatin1Char('\''))
                break;
        }
        QString body = m_sql.mid(open + 1, j - open - 1);
        body.replace(QLatin1Char('\''), QLatin1String("''"));
        m_i = j + 2;
        return SqlToken{SqlToken::Kind::String, QLatin1Char('\'') + body + QLatin1Char('\''), start};
    }

    SqlToken number(int start) {
        while (m_i < m_n && isDigit(m_sql.at(m_i)))
            ++m_i;
        // "1..2" is not a decimal point
        if (at(m_i) == QLatin1Char('.') && at(m_i + 1) != QLatin1Char('.')) {
            ++m_i;
            while (m_i < m_n && isDigit(m_sql.at(m_i)))
                ++m_i;
        }
        // An exponent is taken only when a digit follows its optional sign: "1e+5" is one number,
        // while "1e" gives the number 1 and then the word e.
        if ((at(m_i) == QLatin1Char('e') || at(m_i) == QLatin1Char('E'))) {
            int j = m_i + 1;
            if (at(j) == QLatin1Char('+') || at(j) == QLatin1Char('-'))
                ++j;
            if (isDigit(at(j))) {
                m_i = j;
                while (m_i < m_n && isDigit(m_sql.at(m_i)))
                    ++m_i;
            }
        }
        return make(SqlToken::Kind::Number, start);
    }

    const QString& m_sql;
    int m_n;
    int m_i = 0;
    bool m_lenient;
};

} // namespace

bool SqlToken::isWord(QStringView w) const {
    // Sizes are compared first, then the text without regard to case.
    return kind == Kind::Word && text.size() == w.size() &&
           QStringView(text).compare(w, Qt::CaseInsensitive) == 0;
}

std::vector<SqlToken> tokenizeSql(const QString& sql) {
    return Lexer(sql, false).run();
}

std::vector<SqlToken> tokenizeSqlLenient(const QString& sql) {
    return Lexer(sql, true).run();
}

QString bindName(const QString& bindText) {
    // ':"ab"' gives ab, and ':ab' gives ab too.
    if (bindText.size() > 1 && bindText.at(1) == QLatin1Char('"')) {
        if (bindText.size() > 2 && bindText.endsWith(QLatin1Char('"')))
            return bindText.mid(2, bindText.size() - 3);
        return QString(); // unterminated (read leniently): no name yet
    }
    return bindText.mid(1);
}

std::vector<QString> sqlParameterNames(const QString& sql) {
    std::vector<QString> names;
    // Statements are edited line by line: a half-written one must not fail here.
    for (const SqlToken& t : tokenizeSqlLenient(sql)) {
        if (t.kind != SqlToken::Kind::Bind)
            continue;
        const QString name = bindName(t.text);
        // Leniently read unclosed quoted binds give no name and are skipped.
        if (name.isEmpty())
            continue;
        bool seen = false;
        for (const QString& n : names) {
            // Names are compared without regard to case, and the first spelling is kept: :a then
            // :A give the single entry a.
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                seen = true;
                break;
            }
        }
        if (!seen)
            names.push_back(name);
    }
    return names;
}

} // namespace velko::db
