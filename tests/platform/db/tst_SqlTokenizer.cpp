/*
 * Checks the SQL tokenizer against small texts: which kind and text each token gets, that the
 * tokens rebuild the text exactly with contiguous positions, and which malformed parts fail as
 * syntax errors with a 1-based position. It also checks sqlParameterNames, which reads parameter
 * names leniently and returns them in first-appearance order with case-insensitive repeats
 * dropped. Finally it checks SqlToken::isWord, which matches keywords ignoring case. The
 * data-driven slots compare against expectations written as "kind:text" strings built by the
 * significant helper.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dialect/SqlTokenizer.h"

#include <QtTest>

using namespace velko::db;

Q_DECLARE_METATYPE(SqlToken::Kind)

// The lexical layer under the translation and the parameter lists of queries.
class tst_SqlTokenizer : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void textIsRebuiltExactly_data();
    void textIsRebuiltExactly();
    void malformedPartsFail_data();
    void malformedPartsFail();
    void parameterNames_data();
    void parameterNames();
    void wordComparisonIgnoresCase();
};

namespace {

using K = SqlToken::Kind;

// The tokens without blanks, each as "kind:text".
QStringList significant(const QString& sql) {
    // Indexed by the kind's integer value, so the order here must follow the declaration order of
    // SqlToken::Kind; a new kind needs a name at the matching place.
    static const char* const names[] = {"word",  "quoted", "string",  "number", "bind",
                                        "outer", "op",     "comment", "blank"};
    QStringList out;
    for (const SqlToken& t : tokenizeSql(sql))
        if (t.kind != K::Whitespace)
            out << QStringLiteral("%1:%2").arg(QLatin1String(names[static_cast<int>(t.kind)]), t.text);
    return out;
}

} // namespace

void tst_SqlTokenizer::tokens_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("literal with a doubled quote and a colon")
        << "x = 'it''s :not a bind'" << QStringList{"word:x", "op:=", "string:'it''s :not a bind'"};
    QTest::newRow("quoted identifiers keep case and blanks")
        << "\"Código\", \"USER\"" << QStringList{"quoted:\"Código\"", "op:,", "quoted:\"USER\""};
    QTest::newRow("comments") << "a -- rest :x\n/* Clausula WHERE */ b"
                              << QStringList{"word:a", "comment:-- rest :x", "comment:/* Clausula WHERE */",
                                             "word:b"};
    // A bind token's text keeps its colon, hence the double colon in "bind::ID_LOTE"; ":=" is an
    // operator, not a bind.
    QTest::newRow("binds by name and number, assignment")
        << ":ID_LOTE,:1 := :id" << QStringList{"bind::ID_LOTE", "op:,", "bind::1", "op::=", "bind::id"};
    // The marker keeps its inner blanks in its text, as "( + )", which the exact rebuild needs.
    QTest::newRow("outer join marker with blanks")
        << "C.X(+)=L.X AND D.Y ( + ) = 1" << QStringList{"word:C",      "op:.",   "word:X",  "outer:(+)",
                                                         "op:=",        "word:L", "op:.",    "word:X",
                                                         "word:AND",    "word:D", "op:.",    "word:Y",
                                                         "outer:( + )", "op:=",   "number:1"};
    QTest::newRow("a plus in parentheses is no marker")
        << "(+1)" << QStringList{"op:(", "op:+", "number:1", "op:)"};
    QTest::newRow("operators of two characters")
        << "a||b<=c>=d<>e!=f" << QStringList{"word:a", "op:||", "word:b", "op:<=", "word:c", "op:>=",
                                             "word:d", "op:<>", "word:e", "op:!=", "word:f"};
    QTest::newRow("numbers") << "1 1.5 .5 2e3 3.e-2"
                             << QStringList{"number:1", "number:1.5", "number:.5", "number:2e3",
                                            "number:3.e-2"};
    QTest::newRow("words with $ and #")
        << "PRG#3281 V$SESSION" << QStringList{"word:PRG#3281", "word:V$SESSION"};
    // The token text differs from the source here, so this quoting cannot appear in the
    // exact-rebuild rows.
    QTest::newRow("alternative quoting becomes a plain literal")
        << "q'[it's]'" << QStringList{"string:'it''s'"};
    QTest::newRow("lines joined without separators")
        << "BEGIN  VELKO.PKG.grava;END;"
        << QStringList{"word:BEGIN", "word:VELKO", "op:.",     "word:PKG", "op:.",
                       "word:grava", "op:;",       "word:END", "op:;"};
}

void tst_SqlTokenizer::tokens() {
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    QCOMPARE(significant(sql), expected);
}

void tst_SqlTokenizer::textIsRebuiltExactly_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("statement with everything")
        << "SELECT /*PRG#3281*/ a.\"X\", 'o''k' || :P -- c\nFROM t a WHERE a.y(+) = 1.5";
    QTest::newRow("block") << " BEGIN \n   velko.pkg.proc(:a, 0); \n   COMMIT; \n END;      ";
}

void tst_SqlTokenizer::textIsRebuiltExactly() {
    QFETCH(QString, sql);
    QString rebuilt;
    int pos = 0;
    // Each token must start where the previous one ended, so the tokens, blanks included, cover
    // the text with no gaps or overlaps.
    for (const SqlToken& t : tokenizeSql(sql)) {
        QCOMPARE(t.pos, pos);
        rebuilt += t.text;
        pos += static_cast<int>(t.text.size());
    }
    QCOMPARE(rebuilt, sql);
}

void tst_SqlTokenizer::malformedPartsFail_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("namesWhileWriting"); // of the text followed by " :X"
    // Positions are 1-based and point at the opening character: "SELECT " is seven characters, so
    // the quote is at position 8; in the comment row nine characters precede the slash, giving 10.
    QTest::newRow("literal") << "SELECT 'abc FROM DUAL"
                             << "unterminated string literal at position 8" << QStringList{};
    QTest::newRow("comment") << "SELECT 1 /* open"
                             << "unterminated comment at position 10" << QStringList{};
    QTest::newRow("quoted identifier") << "SELECT \"abc FROM DUAL"
                                       << "unterminated quoted name at position 8" << QStringList{};
    // the rest of the statement would become the bind's name
    QTest::newRow("quoted bind") << "SELECT :\"x FROM DUAL"
                                 << "unterminated quoted name at position 8" << QStringList{};
    // A doubled quote inside a quoted name fails, unlike inside a string literal, yet the lenient
    // reading still finds the appended X.
    QTest::newRow("double quote inside a name")
        << "SELECT \"a\"\"b\" FROM DUAL"
        << "double quote inside the quoted name at position 8" << QStringList{"X"};
    // The lenient reading takes a from the quoted bind name and then the appended X.
    QTest::newRow("double quote inside a bind name")
        << "SELECT :\"a\"\"b\" FROM DUAL"
        << "double quote inside the quoted name at position 8" << QStringList{"a", "X"};
}

void tst_SqlTokenizer::malformedPartsFail() {
    QFETCH(QString, sql);
    QFETCH(QString, message);
    QFETCH(QStringList, namesWhileWriting);
    try {
        tokenizeSql(sql);
        QFAIL("a malformed part must fail");
    } catch (const DbError& e) {
        // Every malformed part fails as a Syntax error, and the message is compared whole,
        // position included.
        QCOMPARE(e.category(), DbError::Category::Syntax);
        QCOMPARE(e.message(), message);
    }
    // parameter lists are read while a statement is still being written: no failure there
    const std::vector<QString> names = sqlParameterNames(sql + QStringLiteral(" :X"));
    // In the unterminated rows the appended " :X" is swallowed by the open literal, comment or
    // name, so no name is found.
    QCOMPARE(QStringList(names.begin(), names.end()), namesWhileWriting);
}

void tst_SqlTokenizer::parameterNames_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    // :id_lote repeats :Id_Lote when case is ignored and is dropped; the first spelling is the one
    // returned.
    QTest::newRow("first spelling, first appearance")
        << "where a = :Id_Lote and b = :ID and c = :id_lote" << QStringList{"Id_Lote", "ID"};
    // Matching is on whole names: :ID is not taken as part of :ID_LOTE, nor that as part of
    // :ID_LOTE_ABATE.
    QTest::newRow("similar prefixes")
        << ":ID_LOTE :ID :ID_LOTE_ABATE" << QStringList{"ID_LOTE", "ID", "ID_LOTE_ABATE"};
    QTest::newRow("numbered") << "select :1, :2 from dual" << QStringList{"1", "2"};
    QTest::newRow("not in literals, comments or assignments")
        << "select ':a' /* :b */ from dual -- :c\n where x := 1 and y = :d" << QStringList{"d"};
    QTest::newRow("none") << "select 1 from dual" << QStringList{};
}

void tst_SqlTokenizer::parameterNames() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    const std::vector<QString> found = sqlParameterNames(sql);
    QCOMPARE(QStringList(found.begin(), found.end()), names);
}

void tst_SqlTokenizer::wordComparisonIgnoresCase() {
    // The tokens are the word, the blank and the quoted identifier, which is why the quoted one is
    // at index 2.
    const std::vector<SqlToken> t = tokenizeSql(QStringLiteral("begin \"BEGIN\""));
    QVERIFY(t[0].isWord(u"BEGIN"));
    // The whole word must match; a longer word that starts with it does not.
    QVERIFY(!t[0].isWord(u"BEGINS"));
    QVERIFY(!t[2].isWord(u"BEGIN")); // a quoted identifier is no keyword
}

QTEST_GUILESS_MAIN(tst_SqlTokenizer)
#include "tst_SqlTokenizer.moc"
