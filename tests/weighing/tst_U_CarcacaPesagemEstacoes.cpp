// Two weighing stations on one lot, each a weighing screen on a connection of its own: the second
// station's screen was loaded before the first one acted, and its writes find out what changed.
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/LotClosing.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/EncerramentoStatements.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemDetalhe.h"
#include "weighing/U_CarcacaPesagemGerar.h"
#include "weighing/U_CarcacaPesagemImportarArquivo.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <optional>

using velko::TF_CarcacaPesagem;
using velko::TF_CarcacaPesagemDetalhe;
using velko::test::TestDatabase;

namespace {

// Answers what the screens ask as an operator would: Yes to a question (after `during` has run,
// once: what the other station does while the question is up), OK to a message, whose text it keeps.
class Operator {
public:
    // Runs at most once, on the first question only: std::exchange clears it before the call, so a
    // later question does not repeat it.
    std::function<void()> during;
    // Texts of the boxes without a Yes button, in the order they appeared.
    QStringList told;

    // A 5 ms timer polls the active modal widget. Qt timers keep firing inside a modal box's own
    // event loop, which is how boxes opened by code the test is blocked in get answered.
    Operator() {
        auto* poll = new QTimer(&m_context);
        QObject::connect(poll, &QTimer::timeout, &m_context, [this]() {
            // Any other modal, such as a detail form, is left alone.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // A Yes button marks a question. The `during` action runs before Yes is clicked, so
            // the other station acts while the question is still up.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                if (auto f = std::exchange(during, nullptr))
                    f();
                yes->click();
                return;
            }
            told << box->text();
            box->close();
        });
        poll->start(5);
    }

private:
    // Owns the timer and is the connection's context, so destroying the Operator stops the polling
    // and the lambda never reaches a destroyed this.
    QObject m_context;
};

} // namespace

// Lot 2 of the demo plant (open, generated carcasses; the first one is 001 with 131.2 + 129.8).
class tst_U_CarcacaPesagemEstacoes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void secondStationLoadedBefore_data();
    void secondStationLoadedBefore();
    void lotRecheckNamesWhatChanged_data();
    void lotRecheckNamesWhatChanged();
    void toldInTheStationsLanguage_data();
    void toldInTheStationsLanguage();
    void generationOnALotClosedMeanwhile();
    void importOnALotClosedMeanwhile();

private:
    // Makes a station's connection the library's: its screen and its routines run on it.
    void at(int station);
    // Any station number other than 1 means station 2.
    TF_CarcacaPesagem* screen(int station) { return station == 1 ? m_one.get() : m_two.get(); }
    void showLot(int station);
    // What the first station does, through its own screen or the server's closing routine.
    void firstStation(const QString& action);
    // Types a weight into the first row of a station's list and leaves the row.
    void correct(int station, int column, const QString& typed);
    TestDatabase& db() { return m_library->database(); }
    QString stored();
    // True while station 2's own Operator is alive, so a delete on station 1 does not start a
    // second poller racing for the same box.
    bool m_watching = false;

    std::unique_ptr<velko::test::LibraryDatabase> m_library; // station 1's connection
    // Opened on the same database URL as station 1, giving station 2 its own session.
    velko::db::Connection m_otherConnection;                 // station 2's
    std::unique_ptr<velko::TDataModule_Library> m_otherModule;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<TF_CarcacaPesagem> m_one;
    std::unique_ptr<TF_CarcacaPesagem> m_two;
};

// The second connection and data module are built before the screens. Then, for each station, the
// global data module is pointed at that station's module before its screen is constructed and
// loaded with lot 2. On SQLite, station 1's session gets the USER value ESTACAO1.
void tst_U_CarcacaPesagemEstacoes::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    if (kind == velko::db::EngineKind::Sqlite)
        m_library->engine().sessionState().insert(QStringLiteral("USER"), QStringLiteral("ESTACAO1"));
    m_otherConnection.open(db().url());
    m_otherModule = std::make_unique<velko::TDataModule_Library>();
    m_otherModule->Database1->adopt(&m_otherConnection.engine());
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
    for (int station : {1, 2}) {
        at(station);
        velko::DataModule_Library->SetEmpresa(1);
        (station == 1 ? m_one : m_two) = std::make_unique<TF_CarcacaPesagem>();
        screen(station)->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen(station)));
        showLot(station);
    }
}

void tst_U_CarcacaPesagemEstacoes::cleanup() {
    // The language is a global that the language test changes, so it is restored for the next
    // test.
    velko::ui::LanguageDispatcher::current().setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    m_two.reset();
    m_one.reset();
    m_search.reset();
    // The second module's database is closed before the module and the connection it adopted are
    // destroyed.
    if (m_otherModule)
        m_otherModule->Database1->close();
    m_otherModule.reset();
    m_otherConnection.close();
    // The global pointer is cleared before the library it points into is destroyed.
    velko::DataModule_Library = nullptr;
    m_library.reset();
}

// Switches the global data module and also makes that station's screen the active window; the
// activation result is not checked.
void tst_U_CarcacaPesagemEstacoes::at(int station) {
    velko::DataModule_Library = station == 1 ? &m_library->dataModule() : m_otherModule.get();
    if (screen(station)) {
        QApplication::setActiveWindow(screen(station));
        (void)QTest::qWaitForWindowActive(screen(station));
    }
}

// Types the lot and moves the focus away, as an operator would, so the screen loads it on leaving
// the field; lot 2 must then show as open.
void tst_U_CarcacaPesagemEstacoes::showLot(int station) {
    TF_CarcacaPesagem* s = screen(station);
    s->NumEdit1->setFocus();
    s->NumEdit1->selectAll();
    QTest::keyClicks(s->NumEdit1, QStringLiteral("2"));
    s->E_HorarioInicio->setFocus();
    QCOMPARE(s->loteCarregado(), 2.0);
    QCOMPARE(s->Label_SituacaoLote->text(), QStringLiteral("Lote aberto"));
}

// Always returns with station 2 current, so callers carry on as the second station. "close" runs
// the closing block directly for lot 2, company 1. "close on its screen" clicks the close button
// with the dead-count form saved, after which the button offers release. "Peso1 200" corrects
// column 2 of carcass 1.
void tst_U_CarcacaPesagemEstacoes::firstStation(const QString& action) {
    at(1);
    if (action == QLatin1String("close")) {
        // The server's closing routine on the first station's connection.
        velko::db::Query bloco(&db().connection());
        bloco.setSql(velko::encerramento::encerraPesagem());
        bloco.paramByName(QStringLiteral("p_id_lote_abate")).setAsFloat(2);
        bloco.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(1);
        bloco.execSql();
    } else if (action == QLatin1String("close on its screen")) {
        velko::test::answerClosing(nullptr, [](velko::TF_LoteAbateQuantidadeMortos* count) {
            velko::ui::runGuarded([count]() { velko::ui::click(count->B_Grava); });
        });
        QTest::mouseClick(m_one->SpeedButton3, Qt::LeftButton);
        QCOMPARE(m_one->SpeedButton3->text(), QStringLiteral("Li&berar"));
    } else if (action == QLatin1String("Peso1 200")) {
        correct(1, 2, QStringLiteral("200"));
    } else if (action == QLatin1String("delete")) {
        // Its question is answered by the operator already watching, or by one of its own.
        std::optional<Operator> own;
        // Only when no Operator of station 2 is polling; a second one would compete for the same
        // question.
        if (!m_watching)
            own.emplace();
        m_one->B_NovoClick(m_one->B_Exclui);
        // A delete on the first station must go through without any message.
        if (own)
            QVERIFY2(own->told.isEmpty(), qPrintable(own->told.join(QLatin1Char('|'))));
    } else {
        QFAIL("unknown action");
    }
    at(2);
}

// Finds carcass 1 in the screen's query and writes the text into the grid cell of the current
// record's row. Posting happens under runGuarded, so an exception from the write is handled as the
// UI would handle it instead of ending the test.
void tst_U_CarcacaPesagemEstacoes::correct(int station, int column, const QString& typed) {
    velko::db::Query* list = screen(station)->MainTable;
    QAbstractItemModel* model = screen(station)->DBGrid1->model();
    QVERIFY(list->locate(QStringLiteral("ID_CARCACA_PESAGEM"), velko::db::Variant(1.0)));
    QVERIFY(model->setData(model->index(list->recNo(), column), typed));
    velko::ui::runGuarded([list]() { list->checkBrowseMode(); }); // leaving the row posts it
}

QString tst_U_CarcacaPesagemEstacoes::stored() {
    const velko::db::Variant p1 = db().value(
        QStringLiteral("select PESO1 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 1"));
    if (p1.isNull())
        return QStringLiteral("gone");
    const velko::db::Variant p2 = db().value(
        QStringLiteral("select PESO2 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 1"));
    const bool closed = !db().value(QStringLiteral("select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE "
                                                   "where ID_LOTE_ABATE = 2"))
                             .isNull();
    return QStringLiteral("%1 + %2%3")
        .arg(p1.toString(), p2.toString(), closed ? QStringLiteral(", closed") : QString());
}

void tst_U_CarcacaPesagemEstacoes::secondStationLoadedBefore_data() {
    QTest::addColumn<QString>("first");    // what station 1 does
    QTest::addColumn<bool>("meanwhile");   // while station 2's question or detail is open (else before)
    QTest::addColumn<QString>("second");   // what station 2 does then
    QTest::addColumn<QString>("stored");   // carcass 001 afterwards: "PESO1 + PESO2[, closed]" or "gone"
    QTest::addColumn<QStringList>("told"); // the beginnings of what station 2's operator reads
    QTest::addColumn<QString>("shows");    // the first row's Peso1 on station 2 afterwards (refreshed)

    const QString closed = QStringLiteral("O lote 2 foi encerrado em ");
    QTest::newRow("closed on a screen, then a list correction")
        << "close on its screen" << false << "list Peso1 210"
        << "131.2 + 129.8, closed" << QStringList{closed} << "131.2";
    QTest::newRow("closed, then a list correction")
        << "close" << false << "list Peso2 140"
        << "131.2 + 129.8, closed" << QStringList{closed} << "131.2";
    QTest::newRow("closed while the detail is open, then its save")
        << "close" << true << "detail Peso1 210"
        << "131.2 + 129.8, closed" << QStringList{closed} << "131.2";
    QTest::newRow("closed while the delete is asked, then the delete")
        << "close" << true << "delete"
        << "131.2 + 129.8, closed" << QStringList{closed} << "131.2";
    // Closed before station 2 even asks to delete: the delete is stopped by the plain "already
    // closed" warning, not by the message that names the closing.
    QTest::newRow("closed, then a delete")
        << "close" << false << "delete"
        << "131.2 + 129.8, closed" << QStringList{QStringLiteral("Atenção!\nEste Lote já está encerrado.")}
        << "131.2";
    QTest::newRow("Peso1 there, then Peso2 in the list")
        << "Peso1 200" << false << "list Peso2 140"
        << "200 + 129.8"
        << QStringList{QStringLiteral(
               "A carcaça 001 foi alterada em outra estação:\nPeso1: era 131,2 e agora é "
               "200\nA sua correção (Peso2 140) não foi gravada.")}
        << "200";
    // In the detail form the changed carcass is reloaded and retyped, so 140 is saved on top of
    // the other station's 200, whereas the list correction above is dropped.
    QTest::newRow("Peso1 there, then Peso2 in the detail, typed again")
        << "Peso1 200" << false << "detail Peso2 140"
        << "200 + 140"
        << QStringList{QStringLiteral(
               "A carcaça 001 foi alterada em outra estação:\nPeso1: era 131,2 e agora é 200")}
        << "200";
    QTest::newRow("Peso1 there while the detail is open, then its save, typed again")
        << "Peso1 200" << true << "detail Peso2 140"
        << "200 + 140"
        << QStringList{QStringLiteral(
               "A carcaça 001 foi alterada em outra estação:\nPeso1: era 131,2 e agora é 200")}
        << "200";
    QTest::newRow("deleted there, then a list correction")
        << "delete" << false << "list Peso1 210"
        << "gone"
        << QStringList{QStringLiteral(
               "A carcaça 001 foi excluída em outra estação.\nA sua correção (Peso1 210) "
               "não foi gravada.")}
        << "";
    QTest::newRow("deleted while the detail is open, then its save")
        << "delete" << true << "detail Peso1 210"
        << "gone" << QStringList{QStringLiteral("A carcaça 001 foi excluída em outra estação.")} << "";
    QTest::newRow("deleted there, then deleted here")
        << "delete" << false << "delete"
        << "gone" << QStringList{QStringLiteral("A carcaça 001 já tinha sido excluída em outra estação.")}
        << "";
}

void tst_U_CarcacaPesagemEstacoes::secondStationLoadedBefore() {
    QFETCH(QString, first);
    QFETCH(bool, meanwhile);
    QFETCH(QString, second);
    QFETCH(QString, stored);
    QFETCH(QStringList, told);
    QFETCH(QString, shows);

    // "Before" rows act here; "meanwhile" rows act from inside the detail form or the delete
    // question.
    if (!meanwhile)
        firstStation(first);
    at(2);
    // Alive for the whole of station 2's action; m_watching tells the delete on station 1 to rely
    // on it.
    Operator op;
    m_watching = true;
    if (second.startsWith(QLatin1String("list "))) {
        // Grid column 2 holds Peso1 and column 4 Peso2. The typed value is the third word, so
        // "list Peso2 140" gives column 4 and "140".
        const int column = second.contains(QLatin1String("Peso1")) ? 2 : 4;
        correct(2, column, second.section(QLatin1Char(' '), 2));
    } else if (second.startsWith(QLatin1String("detail "))) {
        const bool peso1 = second.contains(QLatin1String("Peso1"));
        const QString typed = second.section(QLatin1Char(' '), 2);
        bool opened = false;
        // Any modal other than the detail is closed. In the detail, Peso1 is typed into DBEdit5
        // and Peso2 into DBEdit7.
        velko::test::whenModal([&](QWidget* modal) {
            auto* detail = qobject_cast<TF_CarcacaPesagemDetalhe*>(modal);
            if (!detail) {
                modal->close();
                return;
            }
            opened = true;
            velko::ui::DbEdit* edit = peso1 ? detail->DBEdit5 : detail->DBEdit7;
            const auto type = [&]() {
                // Back on the detail after a message, as the operator clicks into it.
                QApplication::setActiveWindow(detail);
                (void)QTest::qWaitForWindowActive(detail);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            };
            const auto save = [&]() {
                // Ctrl+S saves. The short wait lets the Operator handle whatever box the save
                // raises.
                QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
                QTest::qWait(50);
            };
            type();
            if (meanwhile) {
                // The first station acts while this one types; the save comes after.
                firstStation(first);
                QApplication::setActiveWindow(detail);
                (void)QTest::qWaitForWindowActive(detail);
                edit->setFocus();
            }
            save();
            // A carcass changed meanwhile stays on the screen as it is now, for typing again.
            if (detail->isVisible() && op.told.size() == 1 && stored.contains(typed)) {
                QCOMPARE(detail->MainTable->state(), velko::db::DatasetState::Edit);
                QCOMPARE(detail->MainTable->fieldByName(QStringLiteral("PESO1")).asString(), shows);
                type();
                save();
            }
            if (detail->isVisible()) {
                detail->close();
                QTest::qWait(50);
            }
        });
        // Double-clicking the first row opens the detail, which the handler above is waiting for.
        emit m_two->DBGrid1->doubleClicked(m_two->DBGrid1->model()->index(0, 0));
        QVERIFY(opened);
    } else {
        if (meanwhile)
            op.during = [this, first]() { firstStation(first); };
        QTest::mouseClick(m_two->B_Exclui, Qt::LeftButton);
    }
    m_watching = false;
    at(2);

    // On a count mismatch, every message read is printed.
    QVERIFY2(op.told.size() == told.size(), qPrintable(op.told.join(QStringLiteral("\n---\n"))));
    QCOMPARE(this->stored(), stored);
    for (int i = 0; i < told.size(); ++i)
        QVERIFY2(op.told[i].startsWith(told[i]), qPrintable(op.told[i]));
    // The station shows the lot as it is now without being asked, and nothing keeps it anywhere.
    velko::db::Query* list = m_two->MainTable;
    // Whatever the outcome, the list must hold no pending change, be browsing and leave no open
    // transaction on station 2's connection.
    QVERIFY(!list->updatesPending());
    QCOMPARE(list->state(), velko::db::DatasetState::Browse);
    QVERIFY(!m_otherConnection.inTransaction());
    const bool gone = stored == QLatin1String("gone");
    QCOMPARE(list->locate(QStringLiteral("ID_CARCACA_PESAGEM"), velko::db::Variant(1.0)), !gone);
    if (!gone)
        QCOMPARE(list->fieldByName(QStringLiteral("PESO1")).asString(), shows);
    const bool closed = stored.endsWith(QLatin1String("closed"));
    // The close button's caption and the status label must follow the stored closing without a
    // manual refresh.
    QCOMPARE(m_two->SpeedButton3->text(), closed ? QStringLiteral("Li&berar") : QStringLiteral("&Encerrar"));
    QCOMPARE(m_two->Label_SituacaoLote->text().startsWith(QLatin1String("Lote encerrado em ")), closed);
    // Refreshing and choosing another lot work at once.
    QVERIFY(velko::ui::runGuarded([this]() { m_two->B_LocalizaClick(m_two->B_Localiza); }));
    // Refreshing must not raise any further message.
    QCOMPARE(op.told.size(), told.size());
    m_two->NumEdit1->setFocus();
    m_two->NumEdit1->selectAll();
    // Choosing lot 1 afterwards must load it normally.
    QTest::keyClicks(m_two->NumEdit1, QStringLiteral("1"));
    m_two->E_HorarioInicio->setFocus();
    QCOMPARE(m_two->loteCarregado(), 1.0);
}

void tst_U_CarcacaPesagemEstacoes::lotRecheckNamesWhatChanged_data() {
    QTest::addColumn<QString>("meanwhile"); // done to lot 2 on the first station's connection
    QTest::addColumn<QString>("refusal");   // what the re-check on the second says; empty: none
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("closed") << "close"
                            << "O lote 2 foi encerrado em ";
    QTest::newRow("imported")
        << "update VELKO_PEC.LOTE_ABATE set PESAGENS_IMPORTADAS = 1 where ID_LOTE_ABATE = 2"
        << "O lote 2 recebeu pesagens importadas em outra estação.";
    QTest::newRow("deleted") << "delete from VELKO_PEC.LOTE_ABATE_CURRAL where ID_LOTE_ABATE = 2;"
                                "delete from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"
                             << "O lote 2 foi excluído em outra estação.";
}

void tst_U_CarcacaPesagemEstacoes::lotRecheckNamesWhatChanged() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    // The lot state station 2 recorded when it loaded lot 2; it must read as existing, open and
    // not imported.
    const velko::SituacaoLote lida = m_two->situacaoLida();
    QVERIFY(lida.existe && !lida.encerrado() && !lida.importado);
    if (meanwhile == QLatin1String("close")) {
        firstStation(meanwhile);
    } else if (!meanwhile.isEmpty()) {
        // The carcasses are removed first for every row except "close" and the empty one; then
        // each ';'-separated statement runs, so the pens go before the lot in the delete row.
        db().exec(QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2"));
        for (const QString& statement : meanwhile.split(QLatin1Char(';')))
            db().exec(statement);
    }
    // The re-check runs inside a transaction on station 2's own connection.
    velko::db::Transaction transaction(m_otherConnection);
    try {
        velko::ConfereLote(m_otherConnection, 2, lida);
        QVERIFY(refusal.isEmpty());
    } catch (const velko::LoteAlterado& e) {
        // An empty refusal means no throw is expected. Otherwise the message must start with the
        // expected text, and a closing must also name who closed it (" por ") and end with " em
        // outra estação.".
        QVERIFY2(e.message().startsWith(refusal) && !refusal.isEmpty(), qPrintable(e.message()));
        if (meanwhile == QLatin1String("close"))
            QVERIFY2(e.message().endsWith(QStringLiteral(" em outra estação.")) &&
                         e.message().contains(QStringLiteral(" por ")),
                     qPrintable(e.message()));
    }
}

void tst_U_CarcacaPesagemEstacoes::toldInTheStationsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("told"); // line beginnings of the one message
    using L = velko::ui::LanguageDispatcher;
    QTest::newRow("Spanish, lot closed")
        << int(L::Spanish) << "close"
        << QStringList{QStringLiteral("El lote 2 fue cerrado el "),
                       QStringLiteral("La corrección de la canal 001 (Peso2 140) no fue grabada.")};
    QTest::newRow("English, lot closed")
        << int(L::English) << "close"
        << QStringList{QStringLiteral("Lot 2 was closed on "),
                       QStringLiteral("The correction of carcass 001 (Weight2 140) was not saved.")};
    QTest::newRow("Spanish, carcass changed")
        << int(L::Spanish) << "Peso1 200"
        << QStringList{QStringLiteral("La canal 001 fue modificada en otra estación:"),
                       QStringLiteral("Peso1: era 131,2 y ahora es 200"),
                       QStringLiteral("Su corrección (Peso2 140) no fue grabada."),
                       QStringLiteral("Los valores actuales están en la pantalla")};
    QTest::newRow("English, carcass changed")
        << int(L::English) << "Peso1 200"
        << QStringList{QStringLiteral("Carcass 001 was changed at another station:"),
                       QStringLiteral("Weight1: was 131,2 and is now 200"),
                       QStringLiteral("Your correction (Weight2 140) was not saved."),
                       QStringLiteral("The current values are on the screen")};
}

void tst_U_CarcacaPesagemEstacoes::toldInTheStationsLanguage() {
    QFETCH(int, language);
    QFETCH(QString, first);
    QFETCH(QStringList, told);
    firstStation(first);
    // Switched after the first station acts and before the correction, so only station 2's message
    // is affected.
    velko::ui::LanguageDispatcher::current().setActiveLanguage(language);
    Operator op;
    correct(2, 4, QStringLiteral("140"));
    QCOMPARE(op.told.size(), 1);
    // The single message is split on newlines, and the line count must match exactly, so no extra
    // line may appear.
    const QStringList lines = op.told.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), told.size());
    for (int i = 0; i < told.size(); ++i)
        QVERIFY2(lines[i].startsWith(told[i]), qPrintable(lines[i]));
}

void tst_U_CarcacaPesagemEstacoes::generationOnALotClosedMeanwhile() {
    at(2);
    // The generation form is built on station 2's screen context and filled in. The lot is then
    // closed by station 1 before generating.
    velko::TF_CarcacaPesagemGerar gerar(m_two->contexto());
    gerar.show();
    QApplication::setActiveWindow(&gerar);
    QVERIFY(QTest::qWaitForWindowActive(&gerar));
    gerar.NumEdit2->setValue(1);
    gerar.NumEdit3->setValue(1);
    gerar.NumEdit4->setValue(2);
    gerar.NumEdit6->setValue(3);
    gerar.NumEdit5->setValue(2);
    gerar.NumEdit7->setValue(1);
    gerar.edtEnderecoB->setValue(5);
    gerar.AtualizaTela();
    firstStation(QStringLiteral("close"));
    Operator op;
    gerar.SpeedButton6->click();
    QCOMPARE(op.told,
             QStringList{QStringLiteral("Atenção! O Lote foi encerrado. Nenhuma carcaça foi gerada.")});
    // Nothing is generated: lot 2 keeps its 12 carcasses.
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2"))
            .toInt(),
        12);
    // The weighing screen behind shows the lot closed without being asked.
    QCOMPARE(m_two->SpeedButton3->text(), QStringLiteral("Li&berar"));
    QVERIFY(m_two->Label_SituacaoLote->text().startsWith(QStringLiteral("Lote encerrado em ")));
}

void tst_U_CarcacaPesagemEstacoes::importOnALotClosedMeanwhile() {
    // Lot 1: no carcass yet, the demo scale file weighs it.
    at(2);
    // Loads lot 1 through the lot field's exit handler rather than by typing.
    m_two->NumEdit1->setValue(1);
    m_two->NumEdit1Exit(m_two->NumEdit1);
    QCOMPARE(m_two->loteCarregado(), 1.0);
    velko::TF_CarcacaPesagemImportarArquivo importar(m_two->contexto());
    importar.show();
    QApplication::setActiveWindow(&importar);
    QVERIFY(QTest::qWaitForWindowActive(&importar));
    importar.ed_Arquivo->setText(QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv"));
    at(1);
    // Closes lot 1 directly on station 1's connection after the import form is ready, so the
    // import finds the lot closed.
    velko::db::Query bloco(&db().connection());
    bloco.setSql(velko::encerramento::encerraPesagem());
    bloco.paramByName(QStringLiteral("p_id_lote_abate")).setAsFloat(1);
    bloco.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(1);
    bloco.execSql();
    at(2);
    QApplication::setActiveWindow(&importar);
    (void)QTest::qWaitForWindowActive(&importar);
    Operator op;
    importar.bImportar->click();
    QCOMPARE(op.told.size(), 1);
    QVERIFY2(op.told.first().startsWith(QStringLiteral("O lote 1 foi encerrado em ")),
             qPrintable(op.told.first()));
    // The refused import must leave lot 1 with no carcass rows.
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 1"))
            .toInt(),
        0);
    QCOMPARE(m_two->SpeedButton3->text(), QStringLiteral("Li&berar"));
    QVERIFY(m_two->Label_SituacaoLote->text().startsWith(QStringLiteral("Lote encerrado em ")));
}

QTEST_MAIN(tst_U_CarcacaPesagemEstacoes)
#include "tst_U_CarcacaPesagemEstacoes.moc"
