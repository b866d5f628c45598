/*
 * Tests the check of a scale file that runs before an import, against a fresh library database for
 * each engine row. Each test takes lot 1 and the company's layout from the demo data, writes its
 * lines to a CSV in a temporary directory, and runs VerificaArquivoPesagem. It then compares the
 * problems as "line|field|value" strings together with the counts and totals. Snapshots from
 * written() taken before and after show that neither the check nor the refused import writes
 * anything. One test drives the same check through the import screen's button, answering its
 * result dialog from a modal handler.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemImportarArquivo.h"
#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/U_VerificacaoArquivo.h"
#include "weighing/import/VerificacaoArquivo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using velko::LayoutImportacao;
using velko::LoteImportacao;
using velko::VerificacaoArquivo;
using velko::test::TestDatabase;

namespace {

const QString kProblemFile = QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1-com-problemas.csv");

// "line|field|value" of each problem.
QStringList onde(const VerificacaoArquivo& v) {
    // The problems are joined in the order the check listed them, so the QCOMPARE calls also test
    // that order.
    QStringList out;
    for (const auto& p : v.problemas)
        out << QStringLiteral("%1|%2|%3").arg(p.linha).arg(p.campo, p.valor);
    return out;
}

} // namespace

// The check of a scale file before its import, on demo lot 1 (company 1, ";"-separated layout, ten
// animals received, no carcass): every problem listed, nothing written.
class tst_VerificacaoArquivo : public QObject {
    Q_OBJECT
private slots:
    // Every test runs once for each global data row, and init reads the engine kind of the current
    // row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void oneProblemOfEachKind_data();
    void oneProblemOfEachKind();
    void everyProblemOfAFileAndNothingWritten();
    void sameDayWithoutProblems();
    void csvOfTheProblems();
    void fromTheImportScreen();
    void sequenceTwiceWithBothWeightsOnALine_data();
    void sequenceTwiceWithBothWeightsOnALine();

private:
    LoteImportacao lote();
    LayoutImportacao layout();
    QString file(const QStringList& lines);
    // Carcasses, import records, the lot's import mark and the sequences' values, to compare.
    QStringList written();
    TestDatabase& db() { return m_library->database(); }

    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    QTemporaryDir m_dir;
};

// Each test and engine row gets a new library database, so counts and sequence values from one
// test never reach the next.
void tst_VerificacaoArquivo::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
}

void tst_VerificacaoArquivo::cleanup() {
    m_library.reset();
}

// Only the date is read from the database; the id, number and company are fixed at 1 to match the
// demo lot.
LoteImportacao tst_VerificacaoArquivo::lote() {
    LoteImportacao l;
    l.id = 1;
    l.data = db().value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = 1"))
                 .toDateTime();
    l.numero = 1;
    l.empresa = 1;
    return l;
}

LayoutImportacao tst_VerificacaoArquivo::layout() {
    // A missing layout aborts the whole run, because every test needs it.
    auto l = LayoutImportacao::le(db().connection(), 1);
    if (!l)
        qFatal("the demo company has no layout");
    return *l;
}

QString tst_VerificacaoArquivo::file(const QStringList& lines) {
    // The counter is static, so it keeps counting across tests and rows while m_dir persists, and
    // each call writes a new file: balanca-1.csv, balanca-2.csv and so on.
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("balanca-%1.csv").arg(++n));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the test file");
    // Lines are encoded as Latin-1 and each ends with CRLF, the last one included: {"a","b"}
    // becomes "a\r\nb\r\n".
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

QStringList tst_VerificacaoArquivo::written() {
    QStringList out;
    // The four row counts and the lot's import mark are followed by the sequences' last values, so
    // a number drawn for a row would still show when no row was kept.
    for (const char* sql :
         {"select count(*) from velko_pec.carcaca_pesagem",
          "select count(*) from velko_pec.carcaca_pesagem_importacao",
          "select count(*) from velko_pec.lote_abate_arquivo",
          "select nvl(pesagens_importadas, 0) from velko_pec.lote_abate where id_lote_abate = 1"})
        out << db().value(QString::fromUtf8(sql)).toString();
    for (const char* sequence : {"VELKO_PEC.SQ_CARCACA_PESAGEM", "VELKO_PEC.SQ_CARCACA_PESAGEM_IMPORTACAO",
                                 "VELKO_PEC.SQ_LOTE_ABATE_ARQUIVO"}) {
        const QString name = QString::fromUtf8(sequence);
        // SQLite keeps sequence values in a VELKO_SEQUENCES table; on the other engines the value
        // is read from the sequence itself under its lower-case name.
        if (db().kind() == velko::db::EngineKind::Sqlite)
            out << db().value(
                           QStringLiteral("select LAST_VALUE from VELKO_SEQUENCES where SEQUENCE_NAME = '%1'")
                               .arg(name))
                       .toString();
        else
            out << db().value(QStringLiteral("select last_value from %1").arg(name.toLower())).toString();
    }
    return out;
}

void tst_VerificacaoArquivo::oneProblemOfEachKind_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("countHeads");   // the layout checks the heads against the animals received
    QTest::addColumn<QStringList>("where"); // line|field|value of each problem
    QTest::addColumn<QString>("message");   // a part of it
    const QStringList two = {"1;1;B;N;1;A;4;128,4;", "1;1;B;N;1;A;4;127,9;"};
    // A line with too few fields is reported with an empty field name and the whole raw line as
    // its value.
    QTest::newRow("line cut short") << (two + QStringList{"2;1;B;N"}) << false << QStringList{"3||2;1;B;N"}
                                    << "Arquivo CSV inválido";
    QTest::newRow("another lot") << (two + QStringList{"2;7;B;N;1;A;4;135,0;"}) << false
                                 << QStringList{"3|Lote Abate|7"} << "Lote";
    QTest::newRow("code without translation")
        << (two + QStringList{"2;1;B;Q;1;A;4;135,0;"}) << false << QStringList{"3|Destino|Q"} << "de para";
    // The refusal of a code is kept for the lines after it: each line still lists it.
    QTest::newRow("one untranslated code on two lines")
        << (two + QStringList{"2;1;B;Q;1;A;4;135,0;", "3;1;B;Q;1;A;4;135,0;"}) << false
        << QStringList{"3|Destino|Q", "4|Destino|Q"} << "de para";
    QTest::newRow("weight that is no number")
        << (two + QStringList{"2;1;B;N;1;A;4;13x,0;"}) << false << QStringList{"3|Peso 1|13x,0"} << "13x,0";
    // A third line for sequence 1 gives that carcass more than two halves, and the whole line is
    // refused.
    QTest::newRow("third half of one carcass") << (two + QStringList{"1;1;B;N;1;A;4;127,0;"}) << false
                                               << QStringList{"3||1;1;B;N;1;A;4;127,0;"} << "duas bandas";
    QTest::newRow("no weight class") << QStringList{"1;1;B;N;1;A;4;5000,0;", "1;1;B;N;1;A;4;5000,0;"} << false
                                     << QStringList{"1|Peso|10.000,00"}
                                     << "Classificação Pesagem não cadastrada";
    // Every line refused: the refusals say it all, the file had no blank line to blame.
    QTest::newRow("every line refused") << QStringList{"1;7;B;N;1;A;4;128,4;", "2;1;B;Q;1;A;4;127,9;"}
                                        << false << QStringList{"1|Lote Abate|7", "2|Destino|Q"} << "Lote";
    QTest::newRow("only blank lines")
        << QStringList{"", "   "} << false << QStringList{"0||"} << "todas as suas linhas estão em branco";
    QStringList eleven;
    for (int s = 1; s <= 11; ++s)
        eleven << QStringLiteral("%1;1;B;N;1;A;4;128,4;").arg(s)
               << QStringLiteral("%1;1;B;N;1;A;4;127,9;").arg(s);
    QTest::newRow("more carcasses than animals received")
        << eleven << false << QStringList{"21||11;1;B;N;1;A;4;128,4;", "22||11;1;B;N;1;A;4;127,9;"}
        << "informada(11) ultrapassou a quantidade restante do Lote (10)";
    QTest::newRow("fewer carcasses than animals received")
        << two << true << QStringList{"0||"}
        << "Quantidade de animais Importada(1) é diferente da quantidade do Lote (10)";
}

void tst_VerificacaoArquivo::oneProblemOfEachKind() {
    QFETCH(QStringList, lines);
    QFETCH(bool, countHeads);
    QFETCH(QStringList, where);
    QFETCH(QString, message);
    LayoutImportacao l = layout();
    // Every row except the last turns off the head check, so a short test file does not add a
    // count problem of its own.
    l.validarQuantidadeCabecas = countHeads;
    l.pesoMaximoBanda = 99999; // halves beyond the weight classes reach the class check
    const VerificacaoArquivo v = velko::VerificaArquivoPesagem(db().connection(), l, lote(), file(lines));
    QCOMPARE(onde(v), where);
    // Only the first problem's message is checked, and only for a part of it.
    QVERIFY2(v.problemas[0].mensagem.contains(message), qPrintable(v.problemas[0].mensagem));
}

// The demo's file with three problems: each listed with its line, and the file read to its end.
void tst_VerificacaoArquivo::everyProblemOfAFileAndNothingWritten() {
    const QStringList before = written();
    const VerificacaoArquivo v =
        velko::VerificaArquivoPesagem(db().connection(), layout(), lote(), kProblemFile);
    // The problems come out in file order, and reading goes on past each refused line to the end
    // of the file.
    QCOMPARE(onde(v), (QStringList{"5|Gênero|Z", "9|Lote Abate|2", "14||7;1;N;N;2"}));
    QVERIFY(v.problemas[0].mensagem.contains(QStringLiteral("de para")));
    QVERIFY(v.problemas[1].mensagem.contains(QStringLiteral("Lote")));
    QVERIFY(v.problemas[2].mensagem.contains(QStringLiteral("Arquivo CSV inválido")));
    QCOMPARE(v.linhasLidas, 20);
    QCOMPARE(v.linhasEmBranco, 0);
    // The demo file has 20 lines for 10 sequences, so ten carcasses are still counted despite the
    // refused lines.
    QCOMPARE(v.carcacas, 10); // every sequence still has one good half
    QCOMPARE(v.recebidas, 10.0);
    QCOMPARE(v.restantes, 0.0);
    QCOMPARE(written(), before);
}

void tst_VerificacaoArquivo::sameDayWithoutProblems() {
    QStringList lines;
    QFile demo(QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the file's trailing CRLF. The blank line goes in at index 4 and the
    // whitespace line at index 0 moves it to index 5, giving 20 + 2 = 22 lines read, 2 of them
    // blank.
    lines = QString::fromLatin1(demo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.insert(4, QString());
    lines.insert(0, QStringLiteral("   "));
    const QStringList before = written();
    const VerificacaoArquivo v =
        velko::VerificaArquivoPesagem(db().connection(), layout(), lote(), file(lines));
    QVERIFY(v.problemas.empty());
    QCOMPARE(v.linhasLidas, 22);
    QCOMPARE(v.linhasEmBranco, 2);
    QCOMPARE(v.carcacas, 10);
    QCOMPARE(v.restantes, 0.0);
    QCOMPARE(v.pesoTotal, 2382.0);
    QVERIFY(!v.porClasse.empty());
    int classified = 0;
    for (const auto& g : v.porClasse)
        classified += g.carcacas;
    QCOMPARE(classified, 10);
    // Carcasses by destination come out in this order, EXPORTACAO before NORMAL, and together they
    // account for all ten carcasses.
    QCOMPARE(v.porDestino.size(), size_t(2));
    QCOMPARE(v.porDestino[0].descricao, QStringLiteral("EXPORTACAO"));
    QCOMPARE(v.porDestino[0].carcacas, 1);
    QCOMPARE(v.porDestino[1].descricao, QStringLiteral("NORMAL"));
    QCOMPARE(v.porDestino[1].carcacas, 9);
    QCOMPARE(v.resumo().value(0), QStringLiteral("Linhas lidas: 22 (em branco: 2)"));
    QCOMPARE(written(), before);
}

void tst_VerificacaoArquivo::csvOfTheProblems() {
    // Built by hand without the database, this shows the CSV format. It starts with a UTF-8 BOM
    // and a header and ends each row with CRLF. A value holding ";" is quoted, inner quotes are
    // doubled and a CR becomes a space.
    VerificacaoArquivo v;
    v.problemas.push_back(
        {3, QStringLiteral("Peso 1"), QStringLiteral("1;2"), QStringLiteral("diz \"não\"\rlinha")});
    v.problemas.push_back({0, QString(), QString(), QStringLiteral("fim")});
    QCOMPARE(v.csv(), QByteArray("\xEF\xBB\xBFLinha;Campo;Valor lido;Mensagem\r\n"
                                 "3;Peso 1;\"1;2\";\"diz \"\"n\xC3\xA3o\"\" linha\"\r\n"
                                 "0;;;fim\r\n"));
}

// "Verificar Arquivo" on the import screen: the problems listed and saved, nothing imported.
void tst_VerificacaoArquivo::fromTheImportScreen() {
    velko::TF_PesquisaGlobal5 search;
    // The weighing screen uses this global search form, so it is pointed at a local one here and
    // cleared at the end of the test.
    velko::F_PesquisaGlobal5 = &search;
    m_library->dataModule().SetEmpresa(1);
    velko::TF_CarcacaPesagem weighing;
    weighing.show();
    QVERIFY(QTest::qWaitForWindowActive(&weighing));
    weighing.NumEdit1->setFocus();
    QTest::keyClicks(weighing.NumEdit1, QStringLiteral("1"));
    // Focus leaves the lot field after "1" is typed, so the weighing screen takes lot 1 before the
    // import screen opens.
    weighing.E_HorarioInicio->setFocus();
    const QStringList before = written();
    velko::TF_CarcacaPesagemImportarArquivo screen(&weighing);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.bVerificar->text(), QStringLiteral("&Verificar Arquivo"));
    screen.ed_Arquivo->setText(kProblemFile);
    const QString csv = m_dir.filePath(QStringLiteral("problemas.csv"));
    QStringList rows;
    QString situation;
    bool saved = false;
    // Any other modal window is closed. The result dialog has its situation and grid rows read, is
    // saved as CSV and captured as an image, and is then closed.
    velko::test::whenModal([&](QWidget* modal) {
        auto* result = qobject_cast<velko::TF_VerificacaoArquivo*>(modal);
        if (!result) {
            modal->close();
            return;
        }
        situation = result->Label_Situacao->text();
        for (int r = 0; r < result->Grid_Problemas->rowCount(); ++r)
            rows << result->Grid_Problemas->item(r, 0)->text() + QLatin1Char('|') +
                        result->Grid_Problemas->item(r, 1)->text();
        saved = result->salvaCsv(csv);
        result->grab().save(QStringLiteral(VELKO_BINARY_DIR "/tests/verificacao-arquivo.png"));
        result->bFechar->click();
    });
    // The modal handler runs while this click is still being handled, so the values it captured
    // can be checked right after.
    screen.bVerificar->click();
    QCOMPARE(situation, QStringLiteral("3 problemas encontrados: o arquivo não pode ser importado."));
    QCOMPARE(rows, (QStringList{"5|Gênero", "9|Lote Abate", "14|"}));
    QVERIFY(saved);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Four CRLFs: the header plus one row for each of the three problems.
    QCOMPARE(f.readAll().count("\r\n"), 4);
    QCOMPARE(written(), before);
    // A failed check leaves the import button enabled.
    QVERIFY(screen.bImportar->isEnabled());
    // The gauge followed the read to the end of the file; the waiting panel is gone again.
    QCOMPARE(screen.Gauge1->maximum(), velko::AcompanhamentoImportacao::kPassosLeitura);
    QCOMPARE(screen.Gauge1->value(), velko::AcompanhamentoImportacao::kPassosLeitura);
    QVERIFY(!screen.pnlImportandoArquivo->isVisible());
    QCOMPARE(screen.Label_Importando->text(), QStringLiteral("Aguarde, importando arquivo..."));
    velko::F_PesquisaGlobal5 = nullptr;
}

void tst_VerificacaoArquivo::sequenceTwiceWithBothWeightsOnALine_data() {
    QTest::addColumn<bool>("import"); // the import itself, or the file check
    QTest::newRow("file check") << false;
    QTest::newRow("import") << true;
}

// One line per carcass ("Peso 2" imported) and a scale counter that started again: the repeated
// sequence is another animal, never a second half, and both lines are named.
void tst_VerificacaoArquivo::sequenceTwiceWithBothWeightsOnALine() {
    QFETCH(bool, import);
    LayoutImportacao l = layout();
    // The file has only two carcasses, so the head check would add a problem of its own.
    l.validarQuantidadeCabecas = false; // the file weighs two of the ten animals
    // With "Peso 2" imported, each line carries both halves of one carcass.
    for (auto& campo : l.campos)
        if (campo.nome == QStringLiteral("Peso 2"))
            campo.importar = true;
    const QString path =
        file({"1;1;B;N;1;A;4;128,4;;127,9", "2;1;B;N;1;A;4;135,0;;134,2", "1;1;B;N;1;A;4;130,0;;131,0"});
    const QString said = QStringLiteral("Atenção! A Sequência Abate 1 aparece nas linhas 1 e 3 do arquivo.");
    const QStringList before = written();
    if (import) {
        QString message;
        try {
            // The import refuses the file by throwing, and its message must begin with the same
            // notice that the check gives.
            velko::ImportaArquivoPesagem(db().connection(), l, lote(), QStringLiteral("T"), path);
        } catch (const velko::db::AppError& e) {
            message = e.message();
        }
        QVERIFY2(message.startsWith(said), qPrintable(message));
    } else {
        const VerificacaoArquivo v = velko::VerificaArquivoPesagem(db().connection(), l, lote(), path);
        QCOMPARE(onde(v), QStringList{"3||1;1;B;N;1;A;4;130,0;;131,0"});
        QVERIFY2(v.problemas[0].mensagem.startsWith(said), qPrintable(v.problemas[0].mensagem));
        QCOMPARE(v.carcacas, 2);
    }
    // The snapshot must match on both paths: the check writes nothing, and the refused import
    // leaves no row behind.
    QCOMPARE(written(), before);
}

QTEST_MAIN(tst_VerificacaoArquivo)
#include "tst_VerificacaoArquivo.moc"
