/*
 * Runs the module's statements on the demo plant for each engine. corpus() reads named entries
 * from a corpus file; their directives give parameters, a role password and a company, and
 * catalogue entries take their text from the module's catalogue for kDay. run() prepares the
 * session, substitutes placeholders, binds the parameters, and then opens or executes the
 * statement, after which the targeted tests compare rows with the demo data. Two further checks
 * keep the corpus and the catalogue in step with the source: a corpus entry must name a catalogue
 * statement rather than copy it, and every statement function in the headers must appear in the
 * catalogue.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/CatalogoDeclaracoes.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using velko::db::DbError;
using velko::db::Query;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// One parameter as the corpus writes it. The type is null, number or date, and any other type
// binds as a string. The value may hold {{DATA}} or {{ESTACAO}}, which are replaced at bind time.
struct ParamSpec {
    QString name;
    QString type;
    QString value;
};

// One corpus entry. A company of 0 means no company is set before running, and an empty role means
// no role password is set.
struct Statement {
    QString name;
    QStringList lines;
    std::vector<ParamSpec> params;
    QString role;
    QString rolePassword;
    int company = 0;
    QString catalogue; // the module's statement it runs, when it is one
};

// The day the demo database is built for. {{DATA}} and the catalogue statements take this day, so
// dated statements find the demo's lots.
const QDate kDay(2026, 3, 17);

// {{DATA}} becomes the day as dd/MM/yyyy text. {{ESTACAO}} becomes the first workstation name, or
// an empty string if the server lists none.
QString substituted(QString text) {
    text.replace(QLatin1String("{{DATA}}"), kDay.toString(QStringLiteral("dd/MM/yyyy")));
    text.replace(QLatin1String("{{ESTACAO}}"), velko::server::workstationNames().value(0));
    return text;
}

// The statement corpus: "-- @statement NAME" entries with "-- @" directives and verbatim lines, or
// "-- @catalogue NAME" for a statement of the module's catalogue.
std::vector<Statement> corpus() {
    // Read from the source tree, so editing the corpus needs no rebuild of test data.
    QFile file(QStringLiteral(VELKO_SOURCE_DIR "/tests/server/statements.sql"));
    // qFatal ends the whole run, because without the corpus no row can be built.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the statement corpus");
    std::vector<Statement> all;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("-- @"))) {
            // "-- @" is four characters, so mid(4) leaves text such as "param ID_LOTE_ABATE number
            // 2", and its first word picks the branch.
            const QString directive = line.mid(4);
            const QString word = directive.section(QLatin1Char(' '), 0, 0);
            if (word == QLatin1String("statement")) {
                // The name is everything after the first word, spaces included.
                all.push_back(Statement{directive.section(QLatin1Char(' '), 1), {}, {}, {}, {}, 0, {}});
            } else if (word == QLatin1String("catalogue")) {
                // Every directive except statement applies to the last entry, so it must follow a
                // statement line. Catalogue text replaces the lines gathered so far, and later
                // verbatim lines are appended after it.
                all.back().catalogue = directive.section(QLatin1Char(' '), 1, 1);
                all.back().lines = velko::catalogo::declaracao(all.back().catalogue, kDay);
                if (all.back().lines.isEmpty())
                    qFatal("no statement named %s in the catalogue", qPrintable(all.back().catalogue));
            } else if (word == QLatin1String("param")) {
                // The value takes the rest of the line, spaces included, so a text value needs no
                // quoting.
                all.back().params.push_back({directive.section(QLatin1Char(' '), 1, 1),
                                             directive.section(QLatin1Char(' '), 2, 2),
                                             directive.section(QLatin1Char(' '), 3)});
            } else if (word == QLatin1String("role-password")) {
                all.back().role = directive.section(QLatin1Char(' '), 1, 1);
                all.back().rolePassword = directive.section(QLatin1Char(' '), 2, 2);
            } else if (word == QLatin1String("setup-empresa")) {
                // A missing or non-numeric company gives 0, which means no company is set.
                all.back().company = directive.section(QLatin1Char(' '), 1, 1).toInt();
            }
            // Directive lines never become part of a statement's text, and unknown directives are
            // dropped silently.
            continue;
        }
        // Lines before the first statement line belong to no entry and are ignored.
        if (!all.empty())
            all.back().lines.append(line);
    }
    for (Statement& s : all) {
        // Only trailing blank lines are dropped. This keeps a statement ending at its last real
        // line and lets its text equal catalogue text in the copy check.
        while (!s.lines.isEmpty() && s.lines.last().trimmed().isEmpty())
            s.lines.removeLast();
    }
    return all;
}

// Each value is substituted first, so a date may be written as {{DATA}}. The null type clears the
// parameter whatever value is given.
void bind(Query& q, const std::vector<ParamSpec>& params) {
    for (const ParamSpec& p : params) {
        auto& param = q.paramByName(p.name);
        const QString value = substituted(p.value);
        if (p.type == QLatin1String("null"))
            param.clear();
        else if (p.type == QLatin1String("number"))
            param.setAsFloat(value.toDouble());
        else if (p.type == QLatin1String("date"))
            param.setAsDateTime(Variant(value).toDateTime());
        else
            param.setAsString(value);
    }
}

// Typical values of the module's parameters, by name, for the statements of the catalogue that the
// corpus does not list with values of their own: lot 2 (open, with carcasses) of company 1.
std::vector<ParamSpec> typicalParams(const QStringList& lines) {
    // Built once, on the first call. Keys are upper-cased so a lookup matches whatever case the
    // statement uses for the name.
    static const QHash<QString, ParamSpec> values = [] {
        QHash<QString, ParamSpec> v;
        const auto put = [&v](const char* name, const char* type, const char* value) {
            v.insert(QString::fromLatin1(name).toUpper(),
                     {QString::fromLatin1(name), QString::fromLatin1(type), QString::fromLatin1(value)});
        };
        put("ID_LOTE_ABATE", "number", "2");
        put("P_ID_LOTE_ABATE", "number", "2");
        put("CODIGO_EMPRESA", "number", "1");
        put("P_CODIGO_EMPRESA", "number", "1");
        put("ID_ESPECIE_GADO", "number", "1");
        put("ID_ENDERECO_ALMOXARIFADO", "number", "5");
        put("DATA_ABATE", "date", "{{DATA}}");
        put("P_ID_CARCACA_PESAGEM", "number", "1");
        put("ID_CARCACA_PESAGEM", "number", "1");
        put("ID_IMPORTACAO_CARCACA", "number", "1");
        put("CODIGO", "number", "5");
        put("PESO", "number", "250");
        return v;
    }();
    // A query with no connection, used only to have setSql read the text and list its parameter
    // names.
    Query probe(nullptr);
    probe.setSql(lines);
    std::vector<ParamSpec> params;
    for (int i = 0; i < probe.params().count(); ++i) {
        const QString name = probe.params()[i].name();
        const auto known = values.constFind(name.toUpper());
        // A name not in the table binds null, so the statement still runs with every parameter
        // bound.
        params.push_back(known == values.constEnd() ? ParamSpec{name, QStringLiteral("null"), {}}
                                                    : ParamSpec{name, known->type, known->value});
    }
    return params;
}

bool isSelect(const QStringList& lines) {
    // Matches "select" as the first word, optionally after one opening parenthesis, ignoring case.
    // "( SELECT ..." is opened, while "WITH ..." or "BEGIN ..." is executed.
    static const QRegularExpression select(QStringLiteral("^\\s*(\\(\\s*)?select\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(lines.join(QLatin1Char('\n'))).hasMatch();
}

// Opens (or runs) a corpus statement on the database; the query keeps its rows.
void run(TestDatabase& db, Query& q, const Statement& s) {
    // The role password is set through the server before the statement, for entries that carry a
    // role-password directive.
    if (!s.role.isEmpty())
        velko::server::setRolePassword(db.connection(), s.role, s.rolePassword);
    // The company is set in the session by the package call, so statements that depend on the
    // current company see it.
    if (s.company > 0)
        db.exec(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:e); END;"),
                TestDatabase::params({{QStringLiteral("e"), s.company}}));
    // Placeholders are replaced before setSql, so the parser and isSelect only see the final text.
    QStringList lines;
    for (const QString& line : s.lines)
        lines << substituted(line);
    q.setSql(lines);
    bind(q, s.params);
    // A select is opened so the query keeps its rows for the checks; anything else is only
    // executed.
    if (isSelect(lines))
        q.open();
    else
        q.execSql();
}

// Parses the corpus again on each call. With duplicate names, the first entry wins, and an unknown
// name ends the run.
Statement find(const QString& name) {
    for (const Statement& s : corpus())
        if (s.name == name)
            return s;
    qFatal("no statement named %s in the corpus", qPrintable(name));
}

// Walks from the first row and leaves the query at eof. A test that reads fields afterwards has to
// call first() again.
QList<double> column(Query& q, const QString& field) {
    QList<double> values;
    for (q.first(); !q.eof(); q.next())
        values << q.fieldByName(field).asFloat();
    return values;
}

} // namespace

// Every statement the module runs, run as written on the demo plant; the key ones give what the
// weighing screens rely on.
class tst_StatementCoverage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStatementRuns_data();
    void everyStatementRuns();
    void everyCatalogueStatementRuns_data();
    void everyCatalogueStatementRuns();
    void corpusNamesCatalogueStatementsInsteadOfCopyingThem();
    void everyStatementFunctionIsInTheCatalogue();
    void headCount_data();
    void headCount();
    void weightClassByInclusiveBand_data();
    void weightClassByInclusiveBand();
    void lotSearchListsScheduledLotsOfTheDayAndLine_data() { engineRows(); }
    void lotSearchListsScheduledLotsOfTheDayAndLine();
    void addressSearchFollowsStorageOrder_data() { engineRows(); }
    void addressSearchFollowsStorageOrder();
    void carcassListKeepsCarcassesWithoutBandBDestination_data() { engineRows(); }
    void carcassListKeepsCarcassesWithoutBandBDestination();
    void totalsOfTheLot_data() { engineRows(); }
    void totalsOfTheLot();

private:
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_StatementCoverage::initTestCase() {
    velko::server::registerRoutines();
    // A lower bound, so a corpus that parses to only a few entries fails here instead of quietly
    // producing few rows.
    QVERIFY(corpus().size() > 90);
}

void tst_StatementCoverage::everyStatementRuns_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("name");
    // One row per entry and engine, named after the entry.
    for (const Statement& s : corpus())
        VELKO_ENGINE_ROWS(s.name) << s.name;
}

void tst_StatementCoverage::everyStatementRuns() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, name);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    // Only DbError is caught, and its message and statement text go into the failure.
    try {
        run(db, q, find(name));
    } catch (const DbError& e) {
        QFAIL(qPrintable(QStringLiteral("%1\n%2").arg(e.message(), e.statement())));
    }
}

void tst_StatementCoverage::everyCatalogueStatementRuns_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("name");
    for (const velko::catalogo::Declaracao& d : velko::catalogo::declaracoes(kDay))
        VELKO_ENGINE_ROWS(d.nome) << d.nome;
}

// A statement of the catalogue runs with the values the corpus gives it, or with typical ones.
void tst_StatementCoverage::everyCatalogueStatementRuns() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, name);
    // An unlisted catalogue statement starts from its catalogue text, with no role, no company and
    // no parameters.
    Statement s{name, velko::catalogo::declaracao(name, kDay), {}, {}, {}, 0, name};
    bool listed = false;
    // A corpus entry that names this catalogue statement replaces it whole, including its role,
    // company and parameters.
    for (const Statement& c : corpus())
        if (c.catalogue == name) {
            s = c;
            listed = true;
            break;
        }
    // Typical values are used only when no corpus entry names the statement. A listed entry with
    // no param lines binds nothing.
    if (!listed)
        s.params = typicalParams(s.lines);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    try {
        run(db, q, s);
    } catch (const DbError& e) {
        QFAIL(qPrintable(QStringLiteral("%1\n%2").arg(e.message(), e.statement())));
    }
}

void tst_StatementCoverage::corpusNamesCatalogueStatementsInsteadOfCopyingThem() {
    QHash<QString, QString> catalogue;
    // Keyed by the joined catalogue text. When two catalogue statements share a text, the later
    // name overwrites the earlier one.
    for (const velko::catalogo::Declaracao& d : velko::catalogo::declaracoes(kDay))
        catalogue.insert(d.linhas.join(QLatin1Char('\n')), d.nome);
    QStringList copies;
    for (const Statement& s : corpus()) {
        QStringList lines;
        // Corpus lines are substituted first, so a dated copy matches the catalogue text made for
        // kDay.
        for (const QString& line : s.lines)
            lines << substituted(line);
        const QString text = lines.join(QLatin1Char('\n'));
        // Entries that name their catalogue statement are exempt. Only a verbatim copy of its text
        // is reported.
        if (s.catalogue.isEmpty() && catalogue.contains(text))
            copies << s.name + QStringLiteral(" copies ") + catalogue.value(text);
    }
    QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QStringLiteral("; "))));
}

// A statement function added to a statement file and forgotten in the catalogue would run untested.
void tst_StatementCoverage::everyStatementFunctionIsInTheCatalogue() {
    const QString src = QStringLiteral(VELKO_SOURCE_DIR "/src/weighing");
    QFile catalogue(src + QStringLiteral("/CatalogoDeclaracoes.cpp"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const QString listed = QString::fromUtf8(catalogue.readAll());
    // Helpers of the statement files that return no statement: a parameter's name, a message's word.
    const QStringList notStatements{QStringLiteral("importacao::deParaParametro"),
                                    QStringLiteral("importacao::deParaAssunto")};
    // Takes the first "namespace velko::X {" line of each header as the namespace of all its
    // functions.
    static const QRegularExpression space(QStringLiteral("^namespace velko::(\\w+) \\{"),
                                          QRegularExpression::MultilineOption);
    // Any function declared at the start of a line that returns QString or QStringList counts as a
    // statement function.
    static const QRegularExpression function(QStringLiteral("^QString(?:List)? (\\w+)\\("),
                                             QRegularExpression::MultilineOption);
    QStringList missing;
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*Statements.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile header(it.next());
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        const QString ns = space.match(text).captured(1);
        QVERIFY2(!ns.isEmpty(), qPrintable(header.fileName()));
        ++files;
        for (auto m = function.globalMatch(text); m.hasNext();) {
            const QString name = ns + QStringLiteral("::") + m.next().captured(1);
            // The catalogue source is searched as plain text for "ns::fn(", so a listed call
            // matches, while a longer name sharing the prefix does not.
            if (!notStatements.contains(name) && !listed.contains(name + QLatin1Char('(')))
                missing << name;
        }
    }
    // At least eight headers must be found, so a moved directory fails here instead of passing
    // with nothing scanned.
    QVERIFY(files >= 8);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void tst_StatementCoverage::headCount_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("lot");
    QTest::addColumn<Variant>("weighed");
    QTest::addColumn<Variant>("received");
    VELKO_ENGINE_ROWS(QStringLiteral("lot without carcasses")) << 1 << Variant(0) << Variant(10);
    VELKO_ENGINE_ROWS(QStringLiteral("lot with carcasses")) << 2 << Variant(12) << Variant(40);
    VELKO_ENGINE_ROWS(QStringLiteral("closed lot")) << 4 << Variant(8) << Variant(8);
    // Lot 6 has no pens, so its received count is null rather than 0, and the comparison checks
    // that.
    VELKO_ENGINE_ROWS(QStringLiteral("lot without pens")) << 6 << Variant(0) << Variant::null();
}

void tst_StatementCoverage::headCount() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, lot);
    QFETCH(Variant, weighed);
    QFETCH(Variant, received);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Statement s = find(QStringLiteral("VerificarLoteEsgotado"));
    // Replaces the entry's parameters with the lot alone, while its role and company directives
    // are kept.
    s.params = {{QStringLiteral("ID_LOTE_ABATE"), QStringLiteral("number"), QString::number(lot)}};
    Query q(&db.connection());
    run(db, q, s);
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("PESADAS")).value(), weighed);
    QCOMPARE(q.fieldByName(QStringLiteral("CABECAS")).value(), received);
}

void tst_StatementCoverage::weightClassByInclusiveBand_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("species");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("company");
    QTest::addColumn<QList<double>>("classes");
    // The bands are inclusive at both ends: 200.0 is light, 200.01 is middle, and 200.005 falls
    // between two bands and gets no class.
    VELKO_ENGINE_ROWS(QStringLiteral("generated carcass")) << 1 << 0.01 << 1 << QList<double>{111};
    VELKO_ENGINE_ROWS(QStringLiteral("upper bound of the light band"))
        << 1 << 200.0 << 1 << QList<double>{111};
    VELKO_ENGINE_ROWS(QStringLiteral("lower bound of the middle band"))
        << 1 << 200.01 << 1 << QList<double>{112};
    VELKO_ENGINE_ROWS(QStringLiteral("upper bound of the middle band"))
        << 1 << 280.0 << 1 << QList<double>{112};
    VELKO_ENGINE_ROWS(QStringLiteral("heavy")) << 1 << 280.01 << 1 << QList<double>{113};
    VELKO_ENGINE_ROWS(QStringLiteral("other company")) << 2 << 150.0 << 2 << QList<double>{221};
    VELKO_ENGINE_ROWS(QStringLiteral("inactive gender class has none")) << 6 << 150.0 << 1 << QList<double>{};
    VELKO_ENGINE_ROWS(QStringLiteral("between two bands")) << 1 << 200.005 << 1 << QList<double>{};
}

void tst_StatementCoverage::weightClassByInclusiveBand() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, species);
    QFETCH(double, weight);
    QFETCH(int, company);
    QFETCH(QList<double>, classes);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Statement s = find(QStringLiteral("Q_ClassificacaoPesagem"));
    // Seventeen significant digits keep the weight exact, so 200.005 is not rounded to 200.01 or
    // 200 on the way to the statement.
    s.params = {{QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("number"), QString::number(species)},
                {QStringLiteral("PESO"), QStringLiteral("number"), QString::number(weight, 'g', 17)},
                {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("number"), QString::number(company)}};
    Query q(&db.connection());
    run(db, q, s);
    QCOMPARE(column(q, QStringLiteral("ID_CLASSIFICACAO_PESAGEM")), classes);
}

void tst_StatementCoverage::lotSearchListsScheduledLotsOfTheDayAndLine() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    run(db, q, find(QStringLiteral("SpeedButton1Click.lotSearchDialogSorted")));
    // Lot 6 has no pens (no slaughter schedule), lot 5 is of the other company's line.
    QCOMPARE(column(q, QStringLiteral("Cabeças")), (QList<double>{4, 6, 8, 10, 40}));
    // The order is the one the sorted search gives, and it is not the order of the lot numbers.
    QCOMPARE(column(q, QStringLiteral("Número")), (QList<double>{7, 3, 4, 1, 2}));
    QVERIFY(q.locate(QStringLiteral("Número"), Variant(2)));
    QCOMPARE(q.fieldByName(QStringLiteral("Pecuarista")).asString(),
             QStringLiteral("AGROPECUARIA SANTA LUZIA LTDA"));

    Statement otherDay = find(QStringLiteral("SpeedButton1Click.lotSearch"));
    for (QString& line : otherDay.lines)
        line.replace(QLatin1String("{{DATA}}"), kDay.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    Query none(&db.connection());
    run(db, none, otherDay);
    QCOMPARE(none.recordCount(), 0);
}

void tst_StatementCoverage::addressSearchFollowsStorageOrder() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    run(db, q, find(QStringLiteral("validaEndereco.busca")));
    // Room 02 comes first in storage order, then room 01, then the sequestration room; inactive
    // addresses, inactive rooms and rooms of other types are left out.
    const QList<double> codes = column(q, QStringLiteral("Código"));
    QCOMPARE(codes.size(), 8);
    // Compared as sets, because only the order of the rooms is fixed, not the order of addresses
    // within a room.
    QCOMPARE((QSet<double>(codes.begin(), codes.begin() + 3)), (QSet<double>{5, 6, 7}));
    QCOMPARE((QSet<double>(codes.begin() + 3, codes.begin() + 7)), (QSet<double>{1, 2, 3, 4}));
    QCOMPARE(codes.last(), 8.0);

    Query one(&db.connection());
    run(db, one, find(QStringLiteral("validaEndereco.valida")));
    QCOMPARE(one.recordCount(), 1);
    QCOMPARE(one.fieldByName(QStringLiteral("Descrição")).asString(), QStringLiteral("C02 TRILHO 01"));
}

void tst_StatementCoverage::carcassListKeepsCarcassesWithoutBandBDestination() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    run(db, q, find(QStringLiteral("MainTable")));
    QCOMPARE(column(q, QStringLiteral("ID_CARCACA_PESAGEM")),
             (QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QStringList bandB;
    for (q.first(); !q.eof(); q.next())
        bandB << q.fieldByName(QStringLiteral("DESCRICAO_DESTINO_B")).asString();
    QCOMPARE(bandB.count(QStringLiteral("DESCLASSIFICADO")), 2);
    // Carcasses without a band-B destination must still be listed, and their description reads as
    // an empty string.
    QCOMPARE(bandB.count(QString()), 10);

    // column() left the query at eof, and the lot-level fields are read from the first row.
    q.first();
    QCOMPARE(q.fieldByName(QStringLiteral("QTDE_PESADAS")).asFloat(), 12.0);
    QCOMPARE(q.fieldByName(QStringLiteral("TOTAL_RECEBIDAS")).asFloat(), 40.0);
    QCOMPARE(q.fieldByName(QStringLiteral("QUANTIDADE_MORTOS_VIAGEM")).asFloat(), 1.0);
    QCOMPARE(q.fieldByName(QStringLiteral("QUANTIDADE_MORTOS_SEQUESTRO")).asFloat(), 1.0);
    QCOMPARE(q.fieldByName(QStringLiteral("QUANTIDADE_MORTO")).asFloat(), 1.0);
    QCOMPARE(q.fieldByName(QStringLiteral("ACERTO_ENCERRADO")).asFloat(), 0.0);
    QVERIFY(q.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull());
    // Only the last carcass carries the virtual-quartering flag.
    QCOMPARE(column(q, QStringLiteral("GERA_QUARTEIO_VIRTUAL")),
             (QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

    // The closed lot is held by a closed settlement.
    Statement closed = find(QStringLiteral("MainTable"));
    // Lot 4 is the closed lot of the demo plant.
    closed.params = {{QStringLiteral("ID_LOTE_ABATE"), QStringLiteral("number"), QStringLiteral("4")}};
    Query c(&db.connection());
    run(db, c, closed);
    QCOMPARE(c.recordCount(), 8);
    QCOMPARE(c.fieldByName(QStringLiteral("ACERTO_ENCERRADO")).asFloat(), 1.0);
    QCOMPARE(c.fieldByName(QStringLiteral("ACERTOS_CANCELADOS")).asFloat(), 0.0);
    QVERIFY(!c.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull());
}

void tst_StatementCoverage::totalsOfTheLot() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    Query q(&db.connection());
    run(db, q, find(QStringLiteral("Q_Total")));
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("TOTAL_CABECAS")).asFloat(), 12.0);
    QCOMPARE(q.fieldByName(QStringLiteral("PESO_TOTAL")).asFloat(), 2933.4);
    // 2933.4 over 12 heads is 244.45, so the statement gives the average without its fraction.
    QCOMPARE(q.fieldByName(QStringLiteral("MEDIA_PESO")).asFloat(), 244.0);

    Statement empty = find(QStringLiteral("Q_Total"));
    // Lot 1 has no carcasses, so the totals query returns no row at all rather than a row of
    // zeros.
    empty.params = {{QStringLiteral("ID_LOTE_ABATE"), QStringLiteral("number"), QStringLiteral("1")}};
    Query none(&db.connection());
    run(db, none, empty);
    QCOMPARE(none.recordCount(), 0);
}

QTEST_GUILESS_MAIN(tst_StatementCoverage)
#include "tst_StatementCoverage.moc"
