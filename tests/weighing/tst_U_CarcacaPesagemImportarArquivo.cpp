/*
 * Qt Test suite that drives the weighing-file import screen, opened on top of the weighing screen
 * with lot 1 loaded, once for each database engine row. init builds the application, the library
 * database, the global search form and the weighing screen, and cleanup destroys them in reverse
 * order. Each test opens the import screen with open(), types a path and presses the button
 * through importa(), which answers boxes and returns their texts. Messages that reach the
 * application's exception handler land in m_errors and are checked apart from those boxes. What
 * the import stored is read back with count() and the three queries over lot 1.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/AcoesLote.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemImportarArquivo.h"
#include "weighing/import/U_VerificacaoArquivo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::TF_CarcacaPesagemImportarArquivo;
using velko::test::TestDatabase;

// The import screen opened from the weighing screen of the demo plant on lot 1 (company 1,
// ";"-separated layout, 10 animals received, no carcass; demo/balanca-lote-1.csv weighs them).
class tst_U_CarcacaPesagemImportarArquivo : public QObject {
    Q_OBJECT
private slots:
    // Global data rows: every test below runs once per row, and init reads the engine kind from
    // the current row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void showsTheLot();
    void importsTheScaleFile();
    void fileNotChosenOrMissing_data();
    void fileNotChosenOrMissing();
    void notConfirmed();
    void filesThatAreNotWhatTheyClaim_data();
    void filesThatAreNotWhatTheyClaim();
    void fileGoneBeforeReading();
    void refusedLinesStoreNothing();
    void layoutWithoutSlaughterSequence();
    void fileCopyThatCannotBeWritten();
    void closedEmptyLot_data();
    void closedEmptyLot();
    void refusedConfiguration_data();
    void refusedConfiguration();

private:
    // Builds the import screen on the weighing screen and waits until it is the active window, so
    // key clicks and focus checks act on it.
    void open();
    // Types the path, presses "&Importar" and answers every box with Yes.
    QStringList importa(const QString& path);
    // Writes the bytes to balanca.txt in m_dir and returns its path; every call uses the same
    // name, so a later sample replaces an earlier one.
    QString sample(const QByteArray& bytes);
    // Runs a single-value query on the test database and reads the result as an int.
    int count(const char* sql);
    TestDatabase& db() { return m_library->database(); }

    // The members are created in this order by init and reset in the reverse order by cleanup.
    std::unique_ptr<velko::ui::Application> m_application;
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<TF_CarcacaPesagem> m_weighing;
    std::unique_ptr<TF_CarcacaPesagemImportarArquivo> m_screen;
    // Messages handed to the application's exception handler, emptied at each init.
    QStringList m_errors;
    // Temporary folder for sample files, kept for the life of the test object rather than per
    // test; one row also uses its path as a directory that is not a file.
    QTemporaryDir m_dir;
};

// Built at compile time from VELKO_SOURCE_DIR, so the demo file is read from the source tree.
const QString kDemoFile = QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv");

void tst_U_CarcacaPesagemImportarArquivo::init() {
    // Declares kind from the current global data row; it picks the engine of the library database
    // below.
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_application = std::make_unique<velko::ui::Application>();
    m_errors.clear();
    // Failures that surface as exceptions are recorded rather than shown, so a test can assert on
    // their text after the click returns.
    m_application->setExceptionHandler(
        [this](const QString& message, const std::exception_ptr&) { m_errors << message; });
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    // The global search pointer is set before the weighing screen is built and stays valid until
    // cleanup resets m_search.
    velko::F_PesquisaGlobal5 = m_search.get();
    m_library->dataModule().SetEmpresa(1);
    m_weighing = std::make_unique<TF_CarcacaPesagem>();
    m_weighing->show();
    QVERIFY(QTest::qWaitForWindowActive(m_weighing.get()));
    // Typing 1 and calling the exit handler directly loads lot 1, and loteCarregado confirms it
    // before any test starts.
    m_weighing->NumEdit1->setValue(1);
    m_weighing->NumEdit1Exit(m_weighing->NumEdit1);
    QCOMPARE(m_weighing->loteCarregado(), 1.0);
}

void tst_U_CarcacaPesagemImportarArquivo::cleanup() {
    // The import screen goes first because it was built on the weighing screen, and the
    // application goes last.
    m_screen.reset();
    m_weighing.reset();
    m_search.reset();
    m_library.reset();
    m_application.reset();
}

void tst_U_CarcacaPesagemImportarArquivo::open() {
    m_screen = std::make_unique<TF_CarcacaPesagemImportarArquivo>(m_weighing.get());
    m_screen->show();
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

QStringList tst_U_CarcacaPesagemImportarArquivo::importa(const QString& path) {
    // selectAll makes the typed path replace whatever the field held, including a path left from
    // an earlier import.
    m_screen->ed_Arquivo->setFocus();
    m_screen->ed_Arquivo->selectAll();
    QTest::keyClicks(m_screen->ed_Arquivo, path);
    // The watch is created before the click, so it answers every box the click raises with Yes and
    // records its text.
    velko::test::BoxWatch watch(QMessageBox::Yes);
    m_screen->bImportar->click();
    return watch.texts;
}

QString tst_U_CarcacaPesagemImportarArquivo::sample(const QByteArray& bytes) {
    const QString path = m_dir.filePath(QStringLiteral("balanca.txt"));
    QFile file(path);
    // An open failure or a short write aborts the whole run, since a partial sample would test the
    // wrong bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the sample file");
    return path;
}

int tst_U_CarcacaPesagemImportarArquivo::count(const char* sql) {
    return db().value(QString::fromUtf8(sql)).toInt();
}

// Carcasses stored for lot 1.
const char* const kCarcacas = "select count(*) from velko_pec.carcaca_pesagem where id_lote_abate = 1";
// The lot's imported mark, read as 0 when it is null.
const char* const kMarca =
    "select nvl(pesagens_importadas,0) from velko_pec.lote_abate where id_lote_abate = 1";
// Stored copies of the imported file for lot 1.
const char* const kCopia = "select count(*) from velko_pec.lote_abate_arquivo where id_lote_abate = 1";

void tst_U_CarcacaPesagemImportarArquivo::showsTheLot() {
    // The lot as the operator typed it, its day's sequence beside it.
    db().exec(QStringLiteral("update VELKO_PEC.LOTE_ABATE set SEQUENCIA = 9 where ID_LOTE_ABATE = 1"));
    m_weighing->B_Localiza->click();
    open();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("Importar Pesagens de Abate"));
    // The slaughter date shown is today's date in day/month/year form.
    QCOMPARE(m_screen->E_DataAbate->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(m_screen->E_Lote->text(), QStringLiteral("1"));
    QCOMPARE(m_screen->Label_Sequencia->text(), QStringLiteral("Sequência"));
    QCOMPARE(m_screen->E_Sequencia->text(), QStringLiteral("9"));
    QCOMPARE(m_screen->E_Pecuarista->text(), QStringLiteral("1 - JOAO BATISTA PEREIRA"));
    QCOMPARE(m_screen->bImportar->text(), QStringLiteral("&Importar"));
    QCOMPARE(m_screen->bImportar->toolTip(), QStringLiteral("Importar Arquivo"));
    QCOMPARE(m_screen->focusWidget(), m_screen->ed_Arquivo);
    QVERIFY(!m_screen->pnlImportandoArquivo->isVisible());
    m_screen->ed_Arquivo->setText(kDemoFile);
    // Leaves a screenshot of the filled screen under /tmp; nothing checks it.
    m_screen->grab().save(QStringLiteral("/tmp/velko-import-screen.png"));
}

void tst_U_CarcacaPesagemImportarArquivo::importsTheScaleFile() {
    open();
    const QStringList boxes = importa(kDemoFile);
    QCOMPARE(boxes, (QStringList{"Confirma a importação do arquivo selecionado?",
                                 "Importação do arquivo concluída."}));
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(count(kCarcacas), 10);
    QCOMPARE(count(kMarca), 1);
    QCOMPARE(count(kCopia), 1);
    // The gauge ends at 10 of 10, one step for each of the 10 animals in the demo file.
    QCOMPARE(m_screen->Gauge1->value(), 10);
    QCOMPARE(m_screen->Gauge1->maximum(), 10);
    QVERIFY(!m_screen->pnlImportandoArquivo->isVisible());
    // The weighing screen shows the lot as imported.
    QCOMPARE(m_weighing->MainTable->recordCount(), 10);
    QVERIFY(m_weighing->importacaoDesfazivel());
    QCOMPARE(m_weighing->bImportarCarcaca->text(), QStringLiteral("&Desfazer Importação"));
    // The screen stays open; the same file is not imported again unless chosen again.
    QVERIFY(m_screen->isVisible());
    QVERIFY(!m_screen->bImportar->isEnabled());
    // Editing the path, here by adding a space at its end, turns the import button back on.
    QTest::keyClick(m_screen->ed_Arquivo, Qt::Key_End);
    QTest::keyClick(m_screen->ed_Arquivo, Qt::Key_Space);
    QVERIFY(m_screen->bImportar->isEnabled());
    // Choosing it again and importing is refused by the lot itself, before the file is read.
    const QStringList again = importa(kDemoFile);
    QCOMPARE(again, QStringList{"Confirma a importação do arquivo selecionado?"});
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(QStringLiteral("já foram importadas")), qPrintable(m_errors.first()));
    QCOMPARE(count(kCarcacas), 10);
}

void tst_U_CarcacaPesagemImportarArquivo::fileNotChosenOrMissing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // A path that is empty or only blanks counts as not chosen, and a path with no file behind it
    // as not found.
    QTest::newRow("nothing typed") << ""
                                   << "Arquivo não selecionado!";
    QTest::newRow("blanks only") << "   "
                                 << "Arquivo não selecionado!";
    QTest::newRow("no such file") << "/nao/existe/balanca.csv"
                                  << "Arquivo não encontrado!";
}

void tst_U_CarcacaPesagemImportarArquivo::fileNotChosenOrMissing() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    open();
    // The message is the only box, so neither case reaches the confirmation question.
    QCOMPARE(importa(path), QStringList{message});
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(count(kCarcacas), 0);
}

void tst_U_CarcacaPesagemImportarArquivo::notConfirmed() {
    open();
    m_screen->ed_Arquivo->setText(kDemoFile);
    // Answering No leaves focus on the path field and reads nothing, so the gauge stays at 0.
    velko::test::BoxWatch watch(QMessageBox::No);
    m_screen->bImportar->click();
    QCOMPARE(watch.texts, QStringList{"Confirma a importação do arquivo selecionado?"});
    QCOMPARE(m_screen->focusWidget(), m_screen->ed_Arquivo);
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(m_screen->Gauge1->value(), 0);
}

void tst_U_CarcacaPesagemImportarArquivo::filesThatAreNotWhatTheyClaim_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty with directory: the path is a folder
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("says");
    // The explicit length of 16 keeps the embedded zero bytes in the sample.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16) << false
                            << "não é um arquivo de texto";
    QTest::newRow("a line of several megabytes")
        << QByteArray(4 * 1024 * 1024, '7') << false << "A linha 1 do arquivo tem 4194304 caracteres";
    QTest::newRow("empty") << QByteArray() << false << "não contém nenhuma pesagem";
    // Carriage returns, spaces and a tab only: no line holds a weighing.
    QTest::newRow("blank lines only")
        << QByteArray("\r\n   \r\n\t\n") << false << "não contém nenhuma pesagem";
    QTest::newRow("cannot be read") << QByteArray() << true << "Não foi possível ler o arquivo";
}

void tst_U_CarcacaPesagemImportarArquivo::filesThatAreNotWhatTheyClaim() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, directory);
    QFETCH(QString, says);
    open();
    // A directory row passes the folder path itself, and every other row writes its bytes to a
    // sample file.
    const QStringList boxes = importa(directory ? m_dir.path() : sample(bytes));
    QCOMPARE(boxes, QStringList{"Confirma a importação do arquivo selecionado?"});
    // Each row is refused after the question with exactly one error, and neither carcasses, the
    // mark nor the file copy are stored.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(says), qPrintable(m_errors.first()));
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(count(kMarca), 0);
    QCOMPARE(count(kCopia), 0);
    QVERIFY(!m_screen->pnlImportandoArquivo->isVisible());
}

void tst_U_CarcacaPesagemImportarArquivo::fileGoneBeforeReading() {
    open();
    // One line in the ";" layout; its content is irrelevant because the file is removed before it
    // is read.
    const QString path = sample("1;1;B;N;1;A;4;128,4;\n");
    m_screen->ed_Arquivo->setText(path);
    // The file goes while the operator reads the question.
    velko::test::whenModal([path](QWidget* modal) {
        QFile::remove(path);
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->button(QMessageBox::Yes)->click();
    });
    m_screen->bImportar->click();
    QCOMPARE(m_errors.size(), 1);
    // The error names the path of the file that could not be read.
    QVERIFY2(m_errors.first().startsWith(QStringLiteral("Atenção! Não foi possível ler o arquivo ") + path),
             qPrintable(m_errors.first()));
    QCOMPARE(count(kCarcacas), 0);
}

void tst_U_CarcacaPesagemImportarArquivo::refusedLinesStoreNothing() {
    open();
    QFile demo(kDemoFile);
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QByteArray bytes = demo.readAll();
    // Only the final line's lot field changes from 1 to 2; the other nine lines stay valid.
    bytes.replace("10;1;N;N;2;A;2;95,3;X", "10;2;N;N;2;A;2;95,3;X"); // the last line of another lot
    importa(sample(bytes));
    // Both messages for the bad line come in one error, joined by a carriage return.
    QCOMPARE(m_errors,
             QStringList{
                 "Atenção! Campo Lote Abate inválido\rAtenção! O número do lote importado 2 é diferente do "
                 "Lote selecioando 1"});
    // One bad line stores none of the valid lines, so the weighing table stays empty and the
    // button stays on.
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(count(kMarca), 0);
    QCOMPARE(m_weighing->MainTable->recordCount(), 0);
    QVERIFY(m_screen->bImportar->isEnabled());
    QVERIFY(!m_screen->pnlImportandoArquivo->isVisible());
    // The gauge follows the part of the file read: it stopped on the last line, the file read whole.
    QCOMPARE(m_screen->Gauge1->maximum(), velko::AcompanhamentoImportacao::kPassosLeitura);
    QCOMPARE(m_screen->Gauge1->value(), velko::AcompanhamentoImportacao::kPassosLeitura);
}

void tst_U_CarcacaPesagemImportarArquivo::layoutWithoutSlaughterSequence() {
    // Layout 1 stops importing its CSV position 1, the field named by the refusal.
    db().exec(QStringLiteral("update velko_pec.importacao_carcaca_campos set importar = 0 "
                             "where id_importacao_carcaca = 1 and posicao_csv = 1"));
    open();
    const QStringList boxes = importa(kDemoFile);
    // This refusal comes before the confirmation, so no box appears at all.
    QCOMPARE(boxes, QStringList()); // refused before the question
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(QStringLiteral("não importa o campo Sequência Abate")),
             qPrintable(m_errors.first()));
    QCOMPARE(count(kCarcacas), 0);
}

void tst_U_CarcacaPesagemImportarArquivo::fileCopyThatCannotBeWritten() {
    const bool sqlite = db().kind() == velko::db::EngineKind::Sqlite;
    // A trigger makes every insert into the file-copy table fail with "disco cheio"; SQLite and
    // PostgreSQL need different scripts and table names for it.
    m_library->engine().executeScript(
        sqlite ? QStringLiteral("CREATE TRIGGER FALHA_COPIA BEFORE INSERT ON VELKO_PEC__LOTE_ABATE_ARQUIVO "
                                "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")
               : QStringLiteral("CREATE FUNCTION velko_pec.falha_copia() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN RAISE EXCEPTION 'disco cheio'; END $$; "
                                "CREATE TRIGGER falha_copia BEFORE INSERT ON velko_pec.lote_abate_arquivo "
                                "FOR EACH ROW EXECUTE FUNCTION velko_pec.falha_copia()"));
    open();
    // The copy is written with the carcasses: without it nothing of the import is stored.
    const QStringList boxes = importa(kDemoFile);
    // Only the question appears; the success box does not.
    QCOMPARE(boxes.size(), 1); // the question, no success
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(QStringLiteral("disco cheio")), qPrintable(m_errors.first()));
    // The failed copy takes the carcasses and the mark with it, so nothing of the import is
    // stored.
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(count(kMarca), 0);
    QCOMPARE(count(kCopia), 0);
    QCOMPARE(m_weighing->MainTable->recordCount(), 0);
    QVERIFY(m_screen->bImportar->isEnabled());
}

void tst_U_CarcacaPesagemImportarArquivo::closedEmptyLot_data() {
    // Each row closes the lot at a different moment, and only the question row sees the
    // confirmation box.
    QTest::addColumn<QString>("closed"); // when the lot is closed, by another connection
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("before the weighing screen loaded it") << "loaded" << QStringList();
    QTest::newRow("while the import screen is open") << "open" << QStringList();
    QTest::newRow("while the question is read")
        << "question" << QStringList{"Confirma a importação do arquivo selecionado?"};
}

// An empty lot may be closed; a file imported into it afterwards would stay out of stock and could
// not be undone: refused before the file is read, naming the lot's closing, and nothing is stored.
void tst_U_CarcacaPesagemImportarArquivo::closedEmptyLot() {
    QFETCH(QString, closed);
    QFETCH(QStringList, boxes);
    // Closes lot 1 through a separate connection to the same database, so the screens' own
    // connection did not make the change.
    const auto encerra = [this]() {
        velko::db::Connection other;
        other.open(db().url());
        velko::EncerraLote(other, 1, velko::TravaSituacaoLote(other, 1), 1.0);
    };
    if (closed == QLatin1String("loaded")) {
        encerra();
        // B_Localiza reloads the lot already closed; the weighing screen then offers to free it,
        // and its import button is off.
        m_weighing->B_Localiza->click();
        QCOMPARE(m_weighing->SpeedButton3->text(), QStringLiteral("Li&berar"));
        QVERIFY(!m_weighing->bImportarCarcaca->isEnabled());
        // Pressed all the same (a shortcut): refused before the import screen opens.
        QString message;
        try {
            // The handler is called directly because the disabled button would ignore a click; the
            // AppError it throws is copied into m_errors so the shared checks below apply.
            m_weighing->bImportarCarcacaClick(m_weighing->bImportarCarcaca);
        } catch (const velko::db::AppError& e) {
            message = e.message();
        }
        m_errors << message;
    } else {
        QVERIFY(m_weighing->bImportarCarcaca->isEnabled());
        open();
        if (closed == QLatin1String("open")) {
            // The lot closes after the screen opens but before the click, so the refusal comes
            // before the question.
            encerra();
            QCOMPARE(importa(kDemoFile), boxes);
        } else {
            m_screen->ed_Arquivo->setText(kDemoFile);
            QStringList asked;
            // The lot closes while the confirmation box is up, and then the box is answered Yes.
            velko::test::whenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                asked << box->text();
                encerra();
                box->button(QMessageBox::Yes)->click();
            });
            m_screen->bImportar->click();
            QCOMPARE(asked, boxes);
        }
    }
    QCOMPARE(m_errors.size(), 1);
    // The closing date is read back from the database and formatted as the message prints it, to
    // the minute.
    const QString closing =
        db().value(
                QStringLiteral("select data_encerramento from velko_pec.lote_abate where id_lote_abate = 1"))
            .toDateTime()
            .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    QVERIFY2(m_errors.first().startsWith(QStringLiteral("O lote 1 foi encerrado em ") + closing),
             qPrintable(m_errors.first()));
    QVERIFY2(
        m_errors.first().endsWith(QStringLiteral("Um lote encerrado não recebe carcaças importadas: nada "
                                                 "foi importado. Para importar, libere o lote.")),
        qPrintable(m_errors.first()));
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(count(kMarca), 0);
    QCOMPARE(count(kCopia), 0);
    // In the loaded row the import screen was never opened, so m_screen is still null from
    // cleanup.
    if (m_screen)
        QCOMPARE(m_screen->Gauge1->value(), 0); // not a line read
    // The weighing screen shows the lot closed, its import button off.
    QCOMPARE(m_weighing->SpeedButton3->text(), QStringLiteral("Li&berar"));
    QVERIFY(!m_weighing->bImportarCarcaca->isEnabled());
}

void tst_U_CarcacaPesagemImportarArquivo::refusedConfiguration_data() {
    QTest::addColumn<QStringList>("sql"); // what makes the company's configuration one not to use
    QTest::addColumn<bool>("check");      // "Verificar Arquivo" rather than "&Importar"
    QTest::addColumn<bool>("asked");      // the import asks before it is refused
    QTest::addColumn<QString>("says");    // a part of the refusal
    // Moves the CSV position of field row 8 to the given value.
    const QString peso1 = QStringLiteral("update velko_pec.importacao_carcaca_campos set posicao_csv = %1 "
                                         "where id_importacao_carcaca_campos = 8");
    // Changes one column of layout 1 in the import configuration.
    const QString padrao =
        QStringLiteral("update velko_pec.importacao_carcaca set %1 where id_importacao_carcaca = 1");
    // A new address of room 2 for pieces, holding nothing yet: its places, its mixing and its room.
    const auto novo = [&padrao](const char* places, const char* mixes) {
        // Inserts address 50 in room 2 with the given number of places and mixing flag, then makes
        // it the layout's default address.
        return QStringList{
            QStringLiteral(
                "insert into velko_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, busca, "
                "id_camara, codigo_almoxarifado, ativo, alocado, tipo_endereco, numero_posicoes, "
                "modo_armazenagem, permite_misturar_produtos) values (50, 'C02 TRILHO 50', 'C02T50', 2, "
                "10, 1, 0, 'C', %1, 'C', %2)")
                .arg(QLatin1String(places), QLatin1String(mixes)),
            padrao.arg("id_endereco_padrao = 50")};
    };
    // Each case becomes two rows, an import row and a check row, and a check row never expects the
    // question.
    const struct {
        const char* name;
        QStringList sql;
        bool asked;
        const char* says;
    } cases[] = {
        {"a field on another's column",
         {peso1.arg(7)},
         false,
         "Os campos \"Idade\" e \"Peso 1\" estão na mesma posição (7)."},
        {"a field at 0",
         {peso1.arg(0)},
         false,
         "O campo \"Peso 1\" está marcado para importar, mas sua posição não é um número inteiro"},
        {"a field at a negative position",
         {peso1.arg(-3)},
         false,
         "O campo \"Peso 1\" está marcado para importar, mas sua posição não é um número inteiro"},
        {"a default destination that does not exist",
         {padrao.arg("id_tipificacao_gado_padrao = 99")},
         false,
         "O código 99 informado no campo \"Destino\" não está cadastrado."},
        {"a default address that is blocked",
         {padrao.arg("id_endereco_padrao = 6")},
         false,
         "bloqueado pelo Motivo: \"MANUTENCAO DO TRILHO\""},
        {"a default address for pallets", {padrao.arg("id_endereco_padrao = 7")}, false, "Armazenar Pallets"},
        {"a default address for one carcass",
         {padrao.arg("id_endereco_padrao = 3")},
         true,
         "é do tipo Único e recebe uma só Carcaça, não 10!"},
        {"a default address with fewer places than the file", novo("5", "1"), true,
         "Capacidade para 5 Peças, já existem 0 Peças endereçadas e cabem 5, não 10!"},
        {"a default address whose room is nearly full for the day",
         novo("40", "1") << QStringLiteral(
             "update velko_mat.camara set capacidade = 4 + (select count(1) from "
             "velko_mat.endereco_almoxarifado e, velko_pec.registro_abate r where e.id_camara = 2 and "
             "r.id_endereco_almoxarifado = e.id_endereco_almoxarifado and r.data_abate = (select data "
             "from velko_pec.lote_abate where id_lote_abate = 1)) where id_camara = 2"),
         true, ": não cabem mais 10!"},
        {"a default address that does not mix products", novo("40", "0"), true,
         "O arquivo traz Peças de 2 Produtos para este endereço, e não é permitido misturar Produtos!"},
    };
    for (const auto& c : cases) {
        // Address cases that need the file's contents are asked first, and layout cases are
        // refused before the question.
        QTest::addRow("import: %s", c.name) << c.sql << false << c.asked << QString::fromUtf8(c.says);
        QTest::addRow("check: %s", c.name) << c.sql << true << false << QString::fromUtf8(c.says);
    }
}

// A configuration the import must not use is refused before the file is read, by the import and
// by the file check alike; a default address that cannot take the file's carcasses all together is
// refused before any is stored.
void tst_U_CarcacaPesagemImportarArquivo::refusedConfiguration() {
    QFETCH(QStringList, sql);
    QFETCH(bool, check);
    QFETCH(bool, asked);
    QFETCH(QString, says);
    // The configuration is changed in the database before the screen opens.
    for (const QString& statement : sql)
        db().exec(statement);
    open();
    QStringList said;
    if (check) {
        m_screen->ed_Arquivo->setText(kDemoFile);
        // The list of problems, when the check gets that far; watched only while the check runs.
        QObject watching;
        QTimer poll;
        // Every 5 ms the timer looks for the check's result window as the active modal widget,
        // copies column 3 of each problem row into said, and closes it with bFechar so the click
        // can return.
        QObject::connect(&poll, &QTimer::timeout, &watching, [&said]() {
            auto* result = qobject_cast<velko::TF_VerificacaoArquivo*>(QApplication::activeModalWidget());
            if (!result || !result->isVisible())
                return;
            for (int r = 0; r < result->Grid_Problemas->rowCount(); ++r)
                said << result->Grid_Problemas->item(r, 3)->text();
            result->bFechar->click();
        });
        poll.start(5);
        m_screen->bVerificar->click();
    } else {
        const QStringList b = importa(kDemoFile);
        QCOMPARE(b, asked ? QStringList{"Confirma a importação do arquivo selecionado?"} : QStringList());
    }
    // Whether the refusal came through the problem list or through the exception handler, exactly
    // one message is expected.
    said << m_errors;
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(says), qPrintable(said.first()));
    QCOMPARE(count(kCarcacas), 0);
    QCOMPARE(count(kMarca), 0);
    QCOMPARE(count(kCopia), 0);
}

// Generates main for the suite; the moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_U_CarcacaPesagemImportarArquivo)
#include "tst_U_CarcacaPesagemImportarArquivo.moc"
