/*
 * Runs an Oracle anonymous block on any engine by cutting it into steps. Parser tokenizes the text
 * and reads all of it into a tree of Blocks and Steps, translating each statement and fetching its
 * parameter values first. A block that does not parse or translate therefore runs nothing. Runner
 * then walks the tree, keeping a stack of named savepoints that mark where a failed block or
 * statement goes back to, inside the caller's transaction or one of its own. isAnonymousBlock
 * decides from a statement's first word whether it belongs here.
 */
#include "platform/db/dialect/BlockRunner.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/dialect/SqlTokenizer.h"

#include <memory>
#include <vector>

namespace velko::db {

namespace {

struct Block;

// Which fields are used depends on type: Sql uses oracleSql, translated and values; Block owns a
// nested block; the others carry nothing. The default, Null, is the empty step NULL;.
struct Step {
    enum class Type { Sql, Commit, Rollback, Null, Raise, Block };
    Type type = Type::Null;
    QString oracleSql; // Sql: the statement, or SELECT routine(args) for a procedure call
    std::shared_ptr<const TranslatedStatement> translated;
    std::vector<Variant> values;
    std::unique_ptr<Block> block;
};

// body runs first; handler runs only after body throws a DbError, and hasHandler tells an empty
// handler from none.
struct Block {
    std::vector<Step> body;
    bool hasHandler = false;
    std::vector<Step> handler;
};

// Reads BEGIN ... [EXCEPTION WHEN OTHERS THEN ...] END; into steps, translating every statement
// before anything runs: a statement that cannot run fails the block as a whole, as a block that
// does not compile does on Oracle.
class Parser {
public:
    Parser(const QString& text, const Params& params, EngineKind engine)
        : m_text(text), m_params(params), m_engine(engine) {
        // Blanks and comments are dropped, but each token keeps its position in text, which
        // parseStep uses to cut a statement out as written.
        for (SqlToken& t : tokenizeSql(text))
            if (t.kind != SqlToken::Kind::Whitespace && t.kind != SqlToken::Kind::Comment)
                m_tokens.push_back(std::move(t));
    }

    std::unique_ptr<Block> parse() {
        auto block = parseBlock();
        // SQL*Plus puts a lone "/" after a block
        if (m_i < count() && tok().isOp(u"/"))
            ++m_i;
        if (m_i < count())
            fail(QStringLiteral("text after the end of the block: %1").arg(tok().text));
        return block;
    }

private:
    int count() const { return static_cast<int>(m_tokens.size()); }
    const SqlToken& tok() const { return m_tokens[static_cast<size_t>(m_i)]; }
    bool atWord(QStringView w) const { return m_i < count() && tok().isWord(w); }
    bool atOp(QStringView op) const { return m_i < count() && tok().isOp(op); }

    [[noreturn]] void fail(const QString& message,
                           DbError::Category category = DbError::Category::Syntax) const {
        throw DbError(message, category, m_text);
    }

    void expectSemicolon(const char* after) {
        if (!atOp(u";"))
            fail(QStringLiteral("';' expected after %1").arg(QLatin1String(after)));
        ++m_i;
    }

    std::unique_ptr<Block> parseBlock() {
        // DECLARE is taken only when BEGIN follows at once, so an empty declaration section passes
        // and any declaration fails.
        if (atWord(u"DECLARE")) {
            ++m_i;
            if (!atWord(u"BEGIN"))
                fail(QStringLiteral("cannot run declarations in an anonymous block"),
                     DbError::Category::Unsupported);
        }
        if (!atWord(u"BEGIN"))
            fail(QStringLiteral("BEGIN expected"));
        ++m_i;
        auto block = std::make_unique<Block>();
        std::vector<Step>* steps = &block->body;
        for (;;) {
            if (m_i >= count())
                fail(QStringLiteral("END expected at the end of the block"));
            if (atWord(u"END")) {
                ++m_i;
                // A word right after END is taken as the block's label.
                if (m_i < count() && tok().kind == SqlToken::Kind::Word)
                    ++m_i; // END label
                // The semicolon is needed only when tokens follow, so the outermost END may close
                // the text without one, while a nested END must have it.
                if (m_i < count())
                    expectSemicolon("END");
                return block;
            }
            if (atWord(u"EXCEPTION")) {
                if (block->hasHandler)
                    fail(QStringLiteral("a second EXCEPTION section"));
                ++m_i;
                if (!atWord(u"WHEN"))
                    fail(QStringLiteral("WHEN expected after EXCEPTION"));
                ++m_i;
                if (!atWord(u"OTHERS"))
                    fail(QStringLiteral("cannot run the exception handler WHEN %1 (only WHEN OTHERS)")
                             .arg(m_i < count() ? tok().text : QString()),
                         DbError::Category::Unsupported);
                ++m_i;
                if (!atWord(u"THEN"))
                    fail(QStringLiteral("THEN expected after WHEN OTHERS"));
                ++m_i;
                block->hasHandler = true;
                steps = &block->handler;
                continue;
            }
            // Inside the handler a WHEN can only start a second handler, which cannot run.
            if (block->hasHandler && atWord(u"WHEN"))
                fail(QStringLiteral("only one WHEN OTHERS handler can run"), DbError::Category::Unsupported);
            steps->push_back(parseStep());
        }
    }

    Step parseStep() {
        Step s;
        if (atWord(u"BEGIN") || atWord(u"DECLARE")) {
            s.type = Step::Type::Block;
            s.block = parseBlock();
            return s;
        }
        if (atWord(u"COMMIT") || atWord(u"ROLLBACK")) {
            // COMMIT WORK; is accepted; anything else before the semicolon fails, and the message
            // names COMMIT, ROLLBACK or WORK.
            s.type = atWord(u"COMMIT") ? Step::Type::Commit : Step::Type::Rollback;
            ++m_i;
            if (atWord(u"WORK"))
                ++m_i;
            if (!atOp(u";"))
                fail(QStringLiteral("cannot run %1 with options in a block")
                         .arg(m_tokens[static_cast<size_t>(m_i - 1)].text),
                     DbError::Category::Unsupported);
            ++m_i;
            return s;
        }
        if (atWord(u"NULL")) {
            ++m_i;
            expectSemicolon("NULL");
            // The step keeps its default type Null and does nothing when run.
            return s;
        }
        if (atWord(u"RAISE")) {
            ++m_i;
            // Only a bare RAISE; is read; it rethrows the error being handled.
            if (!atOp(u";"))
                fail(QStringLiteral("cannot raise a named exception in a block"),
                     DbError::Category::Unsupported);
            ++m_i;
            s.type = Step::Type::Raise;
            return s;
        }
        // A step starting with one of these words is refused as Unsupported; a SELECT step is
        // refused too.
        static const char* const control[] = {"IF",     "LOOP",    "FOR",    "WHILE", "CASE",  "GOTO", "EXIT",
                                              "RETURN", "EXECUTE", "SELECT", "OPEN",  "FETCH", "CLOSE"};
        for (const char* w : control)
            if (atWord(QString::fromLatin1(w)))
                fail(QStringLiteral("cannot run %1 in an anonymous block").arg(tok().text.toUpper()),
                     DbError::Category::Unsupported);

        const int first = m_i;
        // Reads up to the semicolon; a := anywhere in the statement refuses it.
        while (m_i < count() && !atOp(u";")) {
            if (atOp(u":="))
                fail(QStringLiteral("cannot run assignments in an anonymous block"),
                     DbError::Category::Unsupported);
            ++m_i;
        }
        if (m_i >= count())
            fail(QStringLiteral("';' expected after %1").arg(m_tokens[static_cast<size_t>(first)].text));
        const int from = m_tokens[static_cast<size_t>(first)].pos;
        // Cut from the original text between the first token and the semicolon, so inner comments
        // and spacing stay and the semicolon is left out.
        const QString text = m_text.mid(from, tok().pos - from);
        ++m_i;

        const SqlToken& head = m_tokens[static_cast<size_t>(first)];
        // These words run as written; any other statement is read as a procedure call.
        const bool dml = head.isWord(u"INSERT") || head.isWord(u"UPDATE") || head.isWord(u"DELETE") ||
                         head.isWord(u"MERGE") || head.isWord(u"LOCK");
        if (dml) {
            s.oracleSql = text;
        } else {
            // a procedure: NAME or NAME(args)
            const bool hasArgs = m_tokens[static_cast<size_t>(m_i - 2)].isOp(u")");
            s.oracleSql =
                QStringLiteral("SELECT ") + text.trimmed() + (hasArgs ? QString() : QStringLiteral("()"));
        }
        s.type = Step::Type::Sql;
        s.translated = OracleTranslator::translate(s.oracleSql, m_engine);
        // Values follow the translated parameter order; a name missing from params fails the parse
        // before anything runs.
        for (const QString& name : s.translated->params) {
            const Param* p = m_params.find(name);
            if (!p)
                fail(QStringLiteral("No value for parameter '%1'").arg(name), DbError::Category::General);
            s.values.push_back(p->boundValue());
        }
        return s;
    }

    // References to the caller's text and params: the Parser must not outlive them, as in runBlock
    // where it is a temporary.
    const QString& m_text;
    const Params& m_params;
    EngineKind m_engine;
    std::vector<SqlToken> m_tokens;
    int m_i = 0;
};

// Runs the steps. Savepoints mark where the failed work of a block goes back to.
class Runner {
public:
    // m_ownTransaction is fixed at construction: true when the engine had no transaction open
    // then.
    explicit Runner(Engine& engine)
        : m_engine(engine), m_wasInTransaction(engine.inTransaction()),
          m_ownTransaction(!m_wasInTransaction) {}

    void run(const Block& root) {
        // Outside a transaction the block gets its own, begun as a write transaction: a savepoint
        // alone would begin a read transaction on SQLite, and its first write could then fail at
        // once ("database is locked") when another connection writes, whatever the busy timeout.
        if (m_ownTransaction)
            m_engine.begin();
        // A savepoint around the whole root lets a failure undo only the block's work inside the
        // caller's transaction.
        const QString sp = pushSavepoint();
        try {
            runBlock(root, nullptr);
        } catch (...) {
            // Any exception, not only DbError, undoes the block; with its own transaction the
            // runner also rolls that back before rethrowing.
            rollbackTo(sp);
            if (m_ownTransaction)
                m_engine.rollback();
            throw;
        }
        popSavepoint();
        if (m_ownTransaction)
            m_engine.commit();
    }

private:
    QString pushSavepoint() {
        // Names follow the stack depth: the root gets velko_block_1, the next push inside it
        // velko_block_2; a popped name is used again by the next push at that depth.
        const QString name = QStringLiteral("velko_block_%1").arg(m_savepoints.size() + 1);
        m_engine.executeScript(QStringLiteral("SAVEPOINT ") + name);
        m_savepoints.push_back(name);
        return name;
    }

    void popSavepoint() {
        m_engine.executeScript(QStringLiteral("RELEASE ") + m_savepoints.back());
        m_savepoints.pop_back();
    }

    // Undoes the work since the savepoint and lets it go.
    void rollbackTo(const QString& name) noexcept {
        // ROLLBACK TO keeps the savepoint, so it is released after.
        try {
            m_engine.executeScript(QStringLiteral("ROLLBACK TO ") + name);
            m_engine.executeScript(QStringLiteral("RELEASE ") + name);
        } catch (const DbError&) {
            // the engine ended the transaction itself (a fatal error): nothing is left to undo
        }
        // Pops the stack down to and including name, also dropping inner savepoints left by steps
        // that threw before their pop: velko_block_1, _2, _3 rolled back to velko_block_2 leaves
        // only velko_block_1.
        while (!m_savepoints.empty()) {
            const bool last = m_savepoints.back() == name;
            m_savepoints.pop_back();
            if (last)
                break;
        }
    }

    // COMMIT; and ROLLBACK; end the whole transaction, as on Oracle. The caller's explicit
    // transaction goes on as a new one, and the block's savepoints are set again after it.
    void endTransaction(bool commit) {
        if (commit)
            m_engine.commit();
        else
            m_engine.rollback();
        // A new transaction begins so the rest of the block still runs inside one.
        if (m_wasInTransaction || m_ownTransaction)
            m_engine.begin();
        // Each savepoint on the stack is set again in the new transaction, so later rollbackTo and
        // popSavepoint find them; work before a COMMIT stays even if the block fails later.
        for (const QString& name : m_savepoints)
            m_engine.executeScript(QStringLiteral("SAVEPOINT ") + name);
    }

    void runBlock(const Block& block, const DbError* handling) {
        if (!block.hasHandler) {
            runSteps(block.body, handling);
            return;
        }
        const QString sp = pushSavepoint();
        try {
            runSteps(block.body, handling);
        } catch (const DbError& error) {
            rollbackTo(sp);
            // The handler runs after the body's work is undone, with the error kept for RAISE; if
            // the handler throws, that goes up as the block's failure.
            runSteps(block.handler, &error);
            return;
        }
        popSavepoint();
    }

    // A failed statement aborts the whole transaction on PostgreSQL; a savepoint around each one
    // undoes only that statement, as Oracle does, and keeps the transaction usable.
    void runStatement(const Step& s) {
        if (m_engine.kind() != EngineKind::Postgres) {
            m_engine.execute(s.translated->sql, s.values);
            return;
        }
        const QString sp = pushSavepoint();
        try {
            m_engine.execute(s.translated->sql, s.values);
        } catch (...) {
            rollbackTo(sp);
            throw;
        }
        popSavepoint();
    }

    void runSteps(const std::vector<Step>& steps, const DbError* handling) {
        for (const Step& s : steps) {
            switch (s.type) {
            case Step::Type::Sql:
                runStatement(s);
                break;
            case Step::Type::Commit:
                endTransaction(true);
                break;
            case Step::Type::Rollback:
                endTransaction(false);
                break;
            case Step::Type::Null:
                break;
            case Step::Type::Raise:
                // handling is passed down into nested blocks, so a RAISE in a block inside a
                // handler rethrows that handler's error.
                if (!handling)
                    throw DbError(QStringLiteral("RAISE outside an exception handler"),
                                  DbError::Category::Syntax);
                throw *handling;
            case Step::Type::Block:
                runBlock(*s.block, handling);
                break;
            }
        }
    }

    Engine& m_engine;
    bool m_wasInTransaction;
    bool m_ownTransaction;
    std::vector<QString> m_savepoints;
};

} // namespace

void runBlock(Engine& engine, const QString& block, const Params& params) {
    // The whole block is parsed and translated before the Runner touches the engine.
    const std::unique_ptr<Block> root = Parser(block, params, engine.kind()).parse();
    Runner(engine).run(*root);
}

bool isAnonymousBlock(const QString& sql) {
    // Only the head matters: skip blanks and comments without reading the whole statement.
    const qsizetype n = sql.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && sql.at(i).isSpace())
            ++i;
        if (i + 1 < n && sql.at(i) == QLatin1Char('-') && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (i + 1 < n && sql.at(i) == QLatin1Char('/') && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment leaves no word to read, so the text is not taken as a
            // block.
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    qsizetype e = i;
    while (e < n && (sql.at(e).isLetterOrNumber() || sql.at(e) == QLatin1Char('_') ||
                     sql.at(e) == QLatin1Char('$') || sql.at(e) == QLatin1Char('#')))
        ++e;
    const QStringView word = QStringView(sql).mid(i, e - i);
    return word.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("DECLARE"), Qt::CaseInsensitive) == 0;
}

} // namespace velko::db
