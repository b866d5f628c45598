/*
 * Drives the carcass-weighing screen TF_CarcacaPesagem, and its detail, generation, import and
 * filter companions, through Qt Test slots against a demo database that LibraryDatabase builds
 * afresh before each slot, once for each engine row of the global data. init creates that database
 * and a search screen, and publishes the search screen through velko::F_PesquisaGlobal5, so the
 * lot and code searches the screen opens are the ones the slots read through m_search. The private
 * helpers act as the operator does: show sets the company and opens the screen, chooseLine and
 * typeLot fire the signals and focus changes a user would, and typeWeight leaves a cell editor
 * open so the weight is still unposted. Each slot then checks the widgets, the MainTable dataset
 * behind the list, and the rows actually written, which it reads back through db() and stored.
 * cleanup drops screen, search and database in the reverse order of their creation.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbCtrlGrid.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/DbText.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemDetalhe.h"
#include "weighing/U_CarcacaPesagemGerar.h"
#include "weighing/U_CarcacaPesagemImportarArquivo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::test::TestDatabase;

// The weighing screen on the demo plant of today: lots 1 (no carcasses), 2 (generated carcasses),
// 3 (imported), 4 (closed and settled) of line 1, lot 5 of the second company, lot 6 without a
// slaughter schedule.
class tst_U_CarcacaPesagem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void showChoosesTheCurrentCompanysLine_data();
    void showChoosesTheCurrentCompanysLine();
    void choosingAnotherLine();
    void lotOfAnotherCompany_data();
    void lotOfAnotherCompany();
    void weightTypedBeforeAnotherLine_data();
    void weightTypedBeforeAnotherLine();
    void parametersFollowTheLine_data();
    void parametersFollowTheLine();
    void lotStates_data();
    void lotStates();
    void totalsAndFormats();
    void lotThatCannotBeWeighed_data();
    void lotThatCannotBeWeighed();
    void lotSearchFillsTheLot();
    void companionScreensNeedALot();
    void importButtonOnAGeneratedLot();
    void escapeInTheList_data();
    void escapeInTheList();
    void typedWeightIsKept_data();
    void typedWeightIsKept();
    void badWeights_data();
    void badWeights();
    void heavyTypedWeight_data();
    void heavyTypedWeight();
    void slaughterDateThatDoesNotExist();
    void actionOnATypedLot_data();
    void actionOnATypedLot();
    void closedLotShowsItself();
    void stockControlVersion2ListsOnlyWeighedCarcasses();
    void newOpensNothing();
    void changeOrDeleteOnAClosedLot_data();
    void changeOrDeleteOnAClosedLot();
    void deleteOnAnImportedLot();
    void importedAndGeneratedCarcassesInOneLot_data();
    void importedAndGeneratedCarcassesInOneLot();
    void deleteReversesTheQuartering_data();
    void deleteReversesTheQuartering();
    void detailSave_data();
    void detailSave();
    void detailKeepsImportedWeights_data();
    void detailKeepsImportedWeights();
    void detailExitChecks_data();
    void detailExitChecks();
    void detailSearches();
    void listTakesNoNewRow();
    void weightCorrection_data();
    void weightCorrection();
    void quarteringWalks();
    void importUndo_data();
    void importUndo();
    void importUndoRefusedOnAClosedLot();
    void goesAwayWithTheFocusInAField_data();
    void goesAwayWithTheFocusInAField();
    void filterFollowsTheLotAndShowsItself_data();
    void filterFollowsTheLotAndShowsItself();
    void changeKeyOpensTheDetail_data();
    void changeKeyOpensTheDetail();
    void rowStaysAfterADelete();
    void messagesSayTheWayOut_data();
    void messagesSayTheWayOut();

private:
    // Shows the screen with the company current on the server.
    void show(int company);
    // Picks the production line from the list, as the operator does.
    void chooseLine(const QString& line);
    // Types the lot and leaves the field, as the operator does.
    void typeLot(const QString& lot);
    // Types into a weight cell of the list through its cell editor, which stays open.
    void typeWeight(int row, int column, const QString& text);
    // Reads column `column` of carcass `carcass` straight from the database as a double, bypassing
    // the screen's dataset, so a check sees what was written rather than what the list shows. Ids
    // such as ID_CLASSIFICACAO_PESAGEM are compared through it as doubles too, hence the
    // double(weightClass) casts in the slots.
    double stored(const char* column, int carcass);
    // Halves up to 9,999 kg typed without the question a heavier half asks: for the tests of what
    // the weight classes refuse.
    void allowHeavyHalves();
    // Opens the detail screen by a double click on the first row of the list, as the operator does,
    // runs `work` in it and then closes it, dropping what was not saved.
    void inDetail(const std::function<void(velko::TF_CarcacaPesagemDetalhe*)>& work);
    // The current slot's database. It is valid only between init and cleanup, since m_library owns
    // it.
    TestDatabase& db() { return m_library->database(); }

    // Rebuilt in init for every slot, so each slot starts from the same demo rows whatever the
    // slot before it wrote; destroyed last in cleanup.
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    // The search screen the application reaches through the global F_PesquisaGlobal5. Slots read
    // its Query and press its buttons from inside their modal handlers.
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    // Created only by show, so every helper or check that touches m_screen needs show to have run
    // first.
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
};

void tst_U_CarcacaPesagem::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    // The engine kind fetched for the current global data row picks which database the demo rows
    // are built in.
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    // Publishes this instance, so any search the screen opens is this one and its offered rows can
    // be read back from m_search->Query.
    velko::F_PesquisaGlobal5 = m_search.get();
}

void tst_U_CarcacaPesagem::cleanup() {
    // The screen goes first, while the search screen and the database it was built against still
    // exist.
    m_screen.reset();
    m_search.reset();
    m_library.reset();
}

void tst_U_CarcacaPesagem::show(int company) {
    // The company is set before the screen is constructed, so the screen takes its line, date and
    // parameters from it, as showChoosesTheCurrentCompanysLine checks.
    m_library->dataModule().SetEmpresa(company);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    // Waiting for an active window makes the later focus changes and key clicks land on the screen
    // and not elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void tst_U_CarcacaPesagem::chooseLine(const QString& line) {
    QComboBox* lines = m_screen->DBLookupComboBox1;
    // findText gives -1 for a line that is not listed; the QVERIFY then fails the slot, although,
    // being inside a helper, it only returns from the helper.
    const int index = lines->findText(line);
    QVERIFY(index >= 0);
    lines->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's pick;
    // emitting it by hand is what makes the screen react as to an operator's choice.
    emit lines->activated(index);
}

void tst_U_CarcacaPesagem::typeLot(const QString& lot) {
    m_screen->NumEdit1->setFocus();
    // A failed focus here would send the typed digits to another widget, so the helper stops at
    // once.
    QVERIFY(m_screen->NumEdit1->hasFocus());
    // Selecting all makes the typed digits replace the lot already shown instead of being appended
    // to it.
    m_screen->NumEdit1->selectAll();
    QTest::keyClicks(m_screen->NumEdit1, lot);
    m_screen->E_HorarioInicio->setFocus(); // leaving the field runs its exit
}

void tst_U_CarcacaPesagem::typeWeight(int row, int column, const QString& text) {
    velko::ui::DbGrid* grid = m_screen->DBGrid1;
    grid->setFocus();
    // The cell is made current before F2, so the editor opens on the given row and column.
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2); // opens the cell editor
    // The editor is found as the focus widget and must be a descendant of the grid; a box or
    // another window that took the focus fails the helper here.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && grid->isAncestorOf(editor));
    // With an empty text the selection is deleted, leaving a blank cell; otherwise the typed text
    // replaces it. The editor is left open either way, and posting is left to whatever the caller
    // does next.
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
}

double tst_U_CarcacaPesagem::stored(const char* column, int carcass) {
    return db()
        .value(QStringLiteral("select %1 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = %2")
                   .arg(QLatin1String(column))
                   .arg(carcass))
        .toDouble();
}

void tst_U_CarcacaPesagem::allowHeavyHalves() {
    // Raises the half maximum of every import configuration, with no company filter, to 9999, so
    // the question about a heavy half does not come before the weight-class check the caller is
    // about; the 1,000 and 5,000 kg weights used with it stay below that figure.
    db().exec(QStringLiteral("update VELKO_PEC.IMPORTACAO_CARCACA set PESO_MAXIMO_BANDA = 9999"));
}

void tst_U_CarcacaPesagem::inDetail(const std::function<void(velko::TF_CarcacaPesagemDetalhe*)>& work) {
    bool opened = false;
    // The handler runs for each modal that opens while the double click is processed; a modal that
    // is not the detail screen is closed, so it cannot block the slot.
    velko::test::whenModal([&](QWidget* modal) {
        auto* detail = qobject_cast<velko::TF_CarcacaPesagemDetalhe*>(modal);
        if (!detail) {
            modal->close();
            return;
        }
        // Recorded so that the final QVERIFY fails when the double click opened no detail screen
        // at all.
        opened = true;
        // The detail is made active because the key clicks and focus checks in `work` need it; the
        // wait that follows has its result ignored, so `work` runs even if activation is never
        // confirmed.
        QApplication::setActiveWindow(detail);
        (void)QTest::qWaitForWindowActive(detail);
        work(detail);
        // `work` may already have closed the screen, by a save or by Esc; only a screen still
        // shown is closed here, with No as the answer given to a question the close raises, so
        // unsaved changes are dropped.
        if (detail->isVisible()) {
            velko::test::BoxWatch discard(QMessageBox::No);
            detail->close();
            // Gives the close and its pending events time to finish before the modal handler
            // returns.
            QTest::qWait(50);
        }
    });
    // Emitting doubleClicked directly opens the detail on row 0 without depending on where the
    // cell lies on screen; the handler above is already waiting for the modal it starts.
    emit m_screen->DBGrid1->doubleClicked(
        m_screen->DBGrid1->model()->index(0, 0)); // on "Gênero" of the first row
    QVERIFY(opened);
}

void tst_U_CarcacaPesagem::showChoosesTheCurrentCompanysLine_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<bool>("deactivateItsLine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("bandB");
    // Company 1 has its own slaughter line, line key 1, and works with band B.
    QTest::newRow("first company") << 1 << false << "ABATE BOVINOS" << true;
    // Company 2's line is key 4, and its company works without band B, so column 7 is hidden.
    QTest::newRow("second company") << 2 << false << "ABATE BOVINOS - CAMPOS ALTOS" << false;
    // Company 2 is current but has no active line, so the screen falls back to company 1's line
    // and parameters, band B shown.
    QTest::newRow("no active line of the company") << 2 << true << "ABATE BOVINOS" << true;
}

void tst_U_CarcacaPesagem::showChoosesTheCurrentCompanysLine() {
    QFETCH(int, company);
    QFETCH(bool, deactivateItsLine);
    QFETCH(QString, line);
    QFETCH(bool, bandB);
    // Deactivating every line of company 2 before show leaves it no line of its own to choose.
    if (deactivateItsLine)
        db().exec(QStringLiteral("update VELKO_PCP.LINHA_PRODUCAO set ATIVA = 0 where CODIGO_EMPRESA = 2"));
    show(company);
    // With no active line of its own the screen works for company 1, which is what the third data
    // row expects.
    const int expectedCompany = deactivateItsLine ? 1 : company;
    QCOMPARE(m_screen->DBLookupComboBox1->currentText(), line);
    QCOMPARE(m_screen->empresaDaTela().toInt(), expectedCompany);
    // In the demo data line key 1 belongs to company 1 and key 4 to company 2.
    QCOMPARE(m_screen->DBLookupComboBox1->keyValue().toInt(), expectedCompany == 1 ? 1 : 4);
    // The date and time fields start at the server's clock.
    QCOMPARE(m_screen->dataAbate(), QDate::currentDate());
    QVERIFY(!m_screen->E_HorarioInicio->text().trimmed().isEmpty());
    // No lot yet: an empty list, nothing to close.
    QCOMPARE(m_screen->NumEdit1->value(), 0.0);
    // The list's query is already open, and empty, before any lot is typed.
    QVERIFY(m_screen->MainTable->active() && m_screen->MainTable->isEmpty());
    QVERIFY(!m_screen->SpeedButton3->isEnabled());
    // "Destino B" follows the parameters of the chosen line's company.
    QCOMPARE(!m_screen->DBGrid1->isColumnHidden(7), bandB);
    QCOMPARE(m_screen->DBGrid1->model()->headerData(7, Qt::Horizontal).toString(),
             QStringLiteral("Destino B"));
    // New and change stay hidden, change also disabled, while delete keeps its caption with the x
    // accelerator.
    QVERIFY(m_screen->B_Novo->isHidden() && m_screen->B_Altera->isHidden() &&
            !m_screen->B_Altera->isEnabled());
    QCOMPARE(m_screen->B_Exclui->text(), QStringLiteral("E&xclui"));
}

void tst_U_CarcacaPesagem::choosingAnotherLine() {
    show(1);
    QComboBox* lines = m_screen->DBLookupComboBox1;
    // The second company's slaughter line, listed after the current company's lines.
    int second = -1;
    // The search starts after the current index, since the current company's lines come first, and
    // stops at the first match.
    for (int i = lines->currentIndex() + 1; i < lines->count() && second < 0; ++i)
        if (lines->itemText(i) == QLatin1String("ABATE BOVINOS - CAMPOS ALTOS"))
            second = i;
    // The match lies after the current entry, which is at least index 0, so any match found is
    // above 0.
    QVERIFY(second > 0);
    lines->setCurrentIndex(second);
    emit lines->activated(second); // the operator picks it from the list
    QCOMPARE(m_screen->empresaDaTela().toInt(), 2);
    // The import configuration query is reparameterised with the chosen line's company, not the
    // one current when the screen was shown.
    QCOMPARE(m_screen->Q_ImportacaoCarcaca->paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toInt(), 2);
    // The parameters follow the chosen line's company: the second works without a band B destination.
    QCOMPARE(m_screen->Q_Parametro->paramByName(QStringLiteral("codigo_empresa")).value().toInt(), 2);
    // Company 2's tare is 0; company 1's is 1.5, see parametersFollowTheLine.
    QCOMPARE(m_screen->Q_Parametro->fieldByName(QStringLiteral("TARA_PESAGEM_CARCACA")).asFloat(), 0.0);
    QVERIFY(m_screen->DBGrid1->isColumnHidden(7));
    // The lot search looks at the chosen line: lot 5 is the second company's.
    QStringList offered;
    // While the lot search is open, the handler copies the first column of every offered row and
    // then cancels, so no lot is filled in.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(0).asString();
        m_search->B_Cancela->click();
    });
    m_screen->SpeedButton1->click();
    // Only lot 5 is offered, the one lot of the demo on company 2's line; the cancelled search
    // leaves the lot field at 0.
    QCOMPARE(offered, QStringList{"5"});
    QCOMPARE(m_screen->NumEdit1->value(), 0.0);
}

void tst_U_CarcacaPesagem::lotOfAnotherCompany_data() {
    QTest::addColumn<int>("company");    // current when the screen is shown
    QTest::addColumn<QString>("before"); // lot loaded before
    QTest::addColumn<QString>("line");   // chosen afterwards, or none
    QTest::addColumn<QString>("lot");    // typed afterwards, or none
    QTest::addColumn<int>("loaded");     // lot on the screen at the end
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    const QString first = QStringLiteral("1 - FRIGORÍFICO VALE DO RIO CLARO LTDA");
    const QString second = QStringLiteral("2 - FRIGORÍFICO CAMPOS ALTOS LTDA");
    const QString text = QStringLiteral("Operação não permitida!\nO lote %1 é da empresa %2, e a linha de "
                                        "produção escolhida é da empresa %3.");
    // Lot 5 is company 2's: typed on company 1's line it is refused and the field cleared, while
    // lot 2, loaded before, stays with its 12 rows.
    QTest::newRow("second company's lot typed on the first's line")
        << 1 << "2"
        << ""
        << "5" << 2 << 12 << text.arg("5", second, first);
    // With nothing loaded before, the refusal of lot 2 leaves the screen with no lot and an empty
    // list.
    QTest::newRow("first company's lot typed on the second's line")
        << 2 << ""
        << ""
        << "2" << 0 << 0 << text.arg("2", first, second);
    // Choosing company 2's line with lot 2 loaded takes the lot off the screen, with the box
    // telling whose lot it was.
    QTest::newRow("line of the other company chosen with a lot loaded")
        << 1 << "2"
        << "ABATE BOVINOS - CAMPOS ALTOS"
        << "" << 0 << 0 << text.arg("2", first, second);
    // A line of the same company keeps lot 2 loaded without any box.
    QTest::newRow("line of the same company chosen with a lot loaded") << 1 << "2"
                                                                       << "ABATE BOVINOS"
                                                                       << "" << 2 << 12 << "";
}

// A lot is weighed on a line of its own company: typed on another company's line it is refused and
// the field cleared, as the other refusals of the lot field do; a line of another company chosen
// with a lot loaded takes the lot off the screen, saying why.
void tst_U_CarcacaPesagem::lotOfAnotherCompany() {
    QFETCH(int, company);
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(QString, lot);
    QFETCH(int, loaded);
    QFETCH(int, rows);
    QFETCH(QString, message);
    show(company);
    if (!before.isEmpty())
        typeLot(before);
    // Installed after the `before` lot is loaded, so only the boxes raised by the line choice or
    // the typed lot are collected, each answered with Ok.
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    if (!line.isEmpty())
        chooseLine(line);
    if (!lot.isEmpty())
        typeLot(lot);
    // Gives the box time to appear and be answered before the collected texts are read.
    QTest::qWait(50);
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Advertência")});
    // A typed lot that was refused is cleared to 0; when no lot was typed the field still shows
    // the lot that is loaded.
    QCOMPARE(m_screen->NumEdit1->value(), lot.isEmpty() ? double(loaded) : 0.0);
    // loteCarregado is the lot actually loaded, which can differ from what the lot field shows.
    QCOMPARE(m_screen->loteCarregado(), double(loaded));
    QCOMPARE(m_screen->MainTable->recordCount(), rows);
    // Only a non-empty list has a current row from which the lot can be read.
    if (rows > 0)
        QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), loaded);
    // Nothing to close on the screen unless a lot of the line's company is loaded.
    QCOMPARE(m_screen->SpeedButton3->isEnabled(), loaded != 0);
}

void tst_U_CarcacaPesagem::weightTypedBeforeAnotherLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("weightClass");
    // 150 replaces Peso1's 131.2: 150 + 129.8 = 279.8, less 2.5 % is 272.8, class 112 of company
    // 1; the row is posted and the lot then leaves the screen.
    QTest::newRow("posted under the first company")
        << "150"
        << "Operação não permitida!\nO lote 2 é da empresa 1 - FRIGORÍFICO VALE DO RIO CLARO LTDA, e a linha "
           "de produção escolhida é da empresa 2 - FRIGORÍFICO CAMPOS ALTOS LTDA."
        << 150.0 << 112; // 279.8 less 2.5 %
    // 1,000 + 129.8 falls in no active class once the classes above 1000 are off, so the row keeps
    // 131.2 and class 112 and the screen stays on company 1.
    QTest::newRow("refused under the first company") << "1000"
                                                     << "Classificação Pesagem não cadastrada para a empresa "
                                                        "selecionada.\nCorrija o peso, ou tecle Esc para "
                                                        "desfazer a correção."
                                                     << 131.2 << 112;
}

// A weight typed in lot 2's list and not yet posted when a line of the second company is chosen
// was typed under the first company: it is posted with the first company's rules before the lot
// leaves the screen; refused, the operator stays on it with the first company's line.
void tst_U_CarcacaPesagem::weightTypedBeforeAnotherLine() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);
    QFETCH(int, weightClass);
    // Deactivates company 1's ox classes ending above 1000, so a 1,000 kg Peso1 finds no class
    // while 150 still finds one.
    db().exec(QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                             "and CODIGO_EMPRESA = 1 and PESO_FINAL > 1000"));
    allowHeavyHalves(); // the weight class refuses the 1,000 kg
    show(1);
    typeLot(QStringLiteral("2"));
    // setData writes Peso1 of the first row through the model, leaving it in the row with no move
    // to another row that would post it.
    QVERIFY(m_screen->DBGrid1->model()->setData(m_screen->DBGrid1->model()->index(0, 2), typed));
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // Choosing the other company's line is what forces the pending row through company 1's post
    // checks.
    chooseLine(QStringLiteral("ABATE BOVINOS - CAMPOS ALTOS"));
    QTest::qWait(50);
    QCOMPARE(boxes.texts, QStringList{message});
    // Either the posted 150 or the unchanged 131.2, as the data row says.
    QCOMPARE(this->stored("PESO1", 1), stored);
    QCOMPARE(this->stored("ID_CLASSIFICACAO_PESAGEM", 1), double(weightClass));
    // Company 1's 2.5 % stays on the row in both cases, posted or not.
    QCOMPARE(this->stored("PERCENTUAL_DESCONTO_PESO", 1), 2.5);
    // A stored weight other than the typed one means the post was refused.
    const bool refused = stored != typed.toDouble();
    // Refused, the screen stays on company 1's line and parameters with lot 2 loaded; posted, it
    // moves to company 2 and has no lot.
    QCOMPARE(m_screen->empresaDaTela().toInt(), refused ? 1 : 2);
    QCOMPARE(m_screen->DBLookupComboBox1->currentText(),
             refused ? QStringLiteral("ABATE BOVINOS") : QStringLiteral("ABATE BOVINOS - CAMPOS ALTOS"));
    QCOMPARE(m_screen->Q_Parametro->paramByName(QStringLiteral("codigo_empresa")).value().toInt(),
             refused ? 1 : 2);
    QCOMPARE(m_screen->loteCarregado(), refused ? 2.0 : 0.0);
    if (refused) {
        // The refused row stays in edit with the 1,000 kg still in it, ready for correction or
        // Esc.
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
        QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).asFloat(), 1000.0);
    }
}

void tst_U_CarcacaPesagem::parametersFollowTheLine_data() {
    QTest::addColumn<int>("company"); // current when the screen is shown
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<double>("addressB"); // 0: the company works without band B
    QTest::addColumn<double>("tare");
    QTest::addColumn<double>("discount");
    QTest::addColumn<int>("weightClass"); // of 150 kg, less the discount
    // The first company: tare 1.5, 2.5 % discount, band B; the second: none of them.
    QTest::newRow("to the second company") << 1 << "ABATE BOVINOS - CAMPOS ALTOS"
                                           << "5" << 0.0 << 0.0 << 0.0 << 211;
    // Lot 1 on company 1: band B address 5, tare 1.5, 2.5 % discount, and class 111 for the
    // discounted total.
    QTest::newRow("to the first company") << 2 << "ABATE BOVINOS"
                                          << "1" << 5.0 << 1.5 << 2.5 << 111;
}

// The screen shown for one company, a line of the other chosen: the series and the weight typed in
// the list take the chosen line's company's parameters.
void tst_U_CarcacaPesagem::parametersFollowTheLine() {
    QFETCH(int, company);
    QFETCH(QString, line);
    QFETCH(QString, lot);
    QFETCH(double, addressB);
    QFETCH(double, tare);
    QFETCH(double, discount);
    QFETCH(int, weightClass);
    show(company);
    // The line is chosen before the lot, so the lot check and the parameters already belong to the
    // line's company.
    chooseLine(line);
    typeLot(lot);
    QCOMPARE(m_screen->loteCarregado(), lot.toDouble());
    {
        // A generation screen built on the main screen's context; the block ends it before the
        // list is checked.
        velko::TF_CarcacaPesagemGerar gerar(m_screen->contexto());
        gerar.show();
        QApplication::setActiveWindow(&gerar);
        QVERIFY(QTest::qWaitForWindowActive(&gerar));
        // The values set here make the generation produce the two carcasses the list count after
        // the block expects.
        for (velko::TNumEdit* f : {gerar.NumEdit2, gerar.NumEdit4, gerar.NumEdit6, gerar.NumEdit5})
            f->setValue(1);
        gerar.NumEdit3->setValue(2);
        gerar.NumEdit7->setValue(company == 1 ? 12 : 1);
        // Address B is 0 for company 2, which works without band B, and the typification follows
        // it: 0 with no address, 1 otherwise.
        gerar.edtEnderecoB->setValue(addressB);
        gerar.edtTipificacaoB->setValue(addressB == 0 ? 0 : 1);
        gerar.AtualizaTela();
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        gerar.SpeedButton6->click();
        // No box at all: the generation accepts these values.
        QCOMPARE(boxes.texts, QStringList());
    }
    QCOMPARE(m_screen->MainTable->recordCount(), 2);
    const QString where = QStringLiteral(" from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = ") + lot;
    // Minimum and maximum both equal to the expected tare mean every generated carcass took the
    // line company's tare.
    QCOMPARE(db().value(QStringLiteral("select min(TARA)") + where).toDouble(), tare);
    QCOMPARE(db().value(QStringLiteral("select max(TARA)") + where).toDouble(), tare);
    QVERIFY(
        m_screen->DBGrid1->model()->setData(m_screen->DBGrid1->model()->index(0, 2), QStringLiteral("150")));
    // B_Localiza posts the pending weight before it refreshes, as typedWeightIsKept shows; the
    // first row is then read again.
    m_screen->B_Localiza->click();
    // The id is read after the refresh, since the generated carcasses' ids are not known
    // beforehand.
    const int first = m_screen->MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    QCOMPARE(stored("PESO1", first), 150.0);
    QCOMPARE(stored("PERCENTUAL_DESCONTO_PESO", first), discount);
    QCOMPARE(stored("ID_CLASSIFICACAO_PESAGEM", first), double(weightClass));
}

void tst_U_CarcacaPesagem::lotStates_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("closeCaption");
    QTest::addColumn<bool>("closeEnabled");
    QTest::addColumn<QString>("importCaption");
    QTest::addColumn<bool>("weightsEditable");
    const QString open = QStringLiteral("&Encerrar");
    const QString release = QStringLiteral("Li&berar");
    const QString import = QStringLiteral("&Importar Carcaças");
    const QString undo = QStringLiteral("&Desfazer Importação");
    // Lot 1 has no carcasses: open, import offered, and no rows whose editability could be
    // checked.
    QTest::newRow("lot without carcasses") << "1"
                                           << "" << 0 << open << true << import << true;
    // Lot 2's carcasses were generated: open, import offered, and both weights editable.
    QTest::newRow("open lot") << "2"
                              << "" << 12 << open << true << import << true;
    // Lot 3 was imported: the button undoes the import and the weights are locked.
    QTest::newRow("imported lot") << "3"
                                  << "" << 6 << open << true << undo << false;
    // With its carcasses deleted, lot 3's button offers the import again; with no rows the
    // editability check is skipped.
    QTest::newRow("imported lot emptied") << "3"
                                          << "delete from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 3"
                                          << 0 << open << true << import << false;
    // Lot 4 is closed and held by a closed, uncancelled settlement, so releasing it is refused.
    QTest::newRow("closed, held by its settlement") << "4"
                                                    << "" << 8 << release << false << import << false;
    // Once that settlement is cancelled it no longer holds the lot, and release is enabled.
    QTest::newRow("closed, settlement cancelled")
        << "4"
        << "update VELKO_PEC.ACERTO set CANCELADO = 1 where ID_ACERTO = 1" << 8 << release << true << import
        << false;
    // A second settlement, closed and cancelled, is added; the first still holds the lot, so
    // release stays disabled.
    QTest::newRow("closed, one of two settlements cancelled")
        << "4"
        << "insert into VELKO_PEC.ACERTO (ID_ACERTO, DATA, ENCERRADO, CANCELADO) values (2, SYSDATE, 1, 1);"
           "insert into VELKO_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) values (2, 4)"
        << 8 << release << false << import << false;
    // A settlement that is not closed does not hold the lot either.
    QTest::newRow("closed, no closed settlement")
        << "4"
        << "update VELKO_PEC.ACERTO set ENCERRADO = 0 where ID_ACERTO = 1" << 8 << release << true << import
        << false;
}

void tst_U_CarcacaPesagem::lotStates() {
    QFETCH(QString, lot);
    QFETCH(QString, setup);
    QFETCH(int, rows);
    QFETCH(QString, closeCaption);
    QFETCH(bool, closeEnabled);
    QFETCH(QString, importCaption);
    QFETCH(bool, weightsEditable);
    // The setup text may hold several statements separated by ';'; each runs on its own, and an
    // empty setup runs none.
    for (const QString& statement : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        db().exec(statement);
    show(1);
    typeLot(lot);
    QCOMPARE(m_screen->NumEdit1->value(), lot.toDouble());
    QCOMPARE(m_screen->MainTable->recordCount(), rows);
    QCOMPARE(m_screen->SpeedButton3->text(), closeCaption);
    QCOMPARE(m_screen->SpeedButton3->isEnabled(), closeEnabled);
    QCOMPARE(m_screen->bImportarCarcaca->text(), importCaption);
    // Without rows there is no row 0 whose flags could be read.
    if (rows == 0)
        return;
    // What the operator may change in the list: only the two weights, only while the lot is open
    // and its weighings were not imported.
    const QAbstractItemModel* model = m_screen->DBGrid1->model();
    // Every column of row 0 is checked; a failure names the column by its number.
    for (int column = 0; column < model->columnCount(); ++column) {
        // Columns 2 and 4 carry Peso1 and Peso2, as the titles in totalsAndFormats show.
        const bool weight = column == 2 || column == 4;
        const bool editable = model->flags(model->index(0, column)) & Qt::ItemIsEditable;
        QVERIFY2(editable == (weight && weightsEditable), qPrintable(QString::number(column)));
    }
}

void tst_U_CarcacaPesagem::totalsAndFormats() {
    show(1);
    typeLot(QStringLiteral("2"));
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("12"));
    // Numbers show with a dot grouping thousands, a comma before the decimals and two decimals.
    QCOMPARE(m_screen->DBText_PesoTotal->text(), QStringLiteral("2.933,40"));
    QCOMPARE(m_screen->DBText_MediaPeso->text(), QStringLiteral("244,00")); // 244.45 rounded
    const QAbstractItemModel* model = m_screen->DBGrid1->model();
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("BOI"));
    // Carcass numbers show as three digits with leading zeros.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("001"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("131,20"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("002"));
    // The total is Peso1 + Peso2: 131.2 + 129.8 = 261.
    QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("261,00"));
    // Two columns share the title Número; the filter dialog tells them apart as "Número (2)".
    const QStringList titles{"Gênero", "Número",  "Peso1",     "Número",    "Peso2",
                             "Total",  "Destino", "Destino B", "Qualidade", "Classificação"};
    for (int c = 0; c < titles.size(); ++c)
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), titles[c]);

    // A lot without carcasses has no totals at all.
    typeLot(QStringLiteral("1"));
    // A lot without carcasses shows empty texts, not zeros.
    QVERIFY(m_screen->DBText_TotalCabecas->text().isEmpty());
    QVERIFY(m_screen->DBText_PesoTotal->text().isEmpty());
}

void tst_U_CarcacaPesagem::lotThatCannotBeWeighed_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<int>("daysAhead"); // slaughter date typed, from today
    QTest::addColumn<QString>("message");
    // Lot 6 exists but has no slaughter schedule.
    QTest::newRow("no slaughter schedule")
        << "6" << 0 << "Operação não permitida!\nÉ necessário fazer a escala de abate antes da pesagem.";
    // Lot 999 does not exist at all and gets the same box as lot 6.
    QTest::newRow("no such lot")
        << "999" << 0 << "Operação não permitida!\nÉ necessário fazer a escala de abate antes da pesagem.";
    // Lot 2 is scheduled for today; with the date one day ahead it is not found for that date.
    QTest::newRow("another slaughter date")
        << "2" << 1 << "Lote não encontrado, para a data de abate informada!";
}

void tst_U_CarcacaPesagem::lotThatCannotBeWeighed() {
    QFETCH(QString, lot);
    QFETCH(int, daysAhead);
    QFETCH(QString, message);
    show(1);
    // Loading lot 4 first lets the slot check that a refused lot leaves an earlier list untouched.
    typeLot(QStringLiteral("4")); // the list shows lot 4 before
    QCOMPARE(m_screen->MainTable->recordCount(), 8);
    // Set directly, without the date field's exit, before the lot is typed, so the lot check uses
    // it.
    m_screen->setDataAbate(QDate::currentDate().addDays(daysAhead));
    velko::test::SeenBox box;
    // The box is waited for afterwards, allowing it to appear after typeLot has returned.
    velko::test::answerMessageBox(QMessageBox::Ok, &box);
    typeLot(lot);
    QVERIFY(QTest::qWaitFor([&box] { return box.shown; }, 5000));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The refused lot is cleared from the field while lot 4 stays loaded.
    QCOMPARE(m_screen->NumEdit1->value(), 0.0);
    // The list stays as it was.
    QCOMPARE(m_screen->MainTable->recordCount(), 8);
    QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), 4);
}

void tst_U_CarcacaPesagem::lotSearchFillsTheLot() {
    show(1);
    QStringList offered;
    bool answered = false;
    // Copies the first column of every offered lot, then picks lot 2 by its Número column and
    // confirms with B_OK.
    velko::test::whenModal([&](QWidget*) {
        answered = true;
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(0).asString();
        found->locate(QStringLiteral("Número"), velko::db::Variant(2));
        m_search->B_OK->click();
    });
    // F3 in the lot field opens the lot search.
    QTest::keyClick(m_screen->NumEdit1, Qt::Key_F3);
    QVERIFY(answered);
    // Lots of today's slaughter on the chosen line that have a slaughter schedule.
    offered.sort();
    // Lot 5 is missing because it is on the other company's line, and lot 6 because it has no
    // slaughter schedule.
    QCOMPARE(offered, (QStringList{"1", "2", "3", "4", "7"}));
    // The chosen lot is loaded as if it had been typed: 12 rows and 12 heads.
    QCOMPARE(m_screen->NumEdit1->value(), 2.0);
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("12"));
}

void tst_U_CarcacaPesagem::companionScreensNeedALot() {
    show(1);
    velko::test::SeenBox box;
    velko::test::answerMessageBox(QMessageBox::Ok, &box);
    // No lot loaded yet, so the import refuses with a warning.
    m_screen->bImportarCarcaca->click();
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Atenção! Lote não selecionado!"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    velko::test::SeenBox generation;
    velko::test::answerMessageBox(QMessageBox::Ok, &generation);
    // Generation stays enabled without a lot and refuses only when pressed.
    QVERIFY(m_screen->bGerarCarcacas->isEnabled());
    m_screen->bGerarCarcacas->click();
    QVERIFY(generation.shown);
    QCOMPARE(generation.text, QStringLiteral("Atenção! Lote não selecionado!"));
    QCOMPARE(generation.icon, QMessageBox::Warning);
    // The import layout needs no lot.
    QVERIFY(m_screen->bConfigurarImportacao->isEnabled());
    // The import needs a configuration of the company too; without one the import screen never opens.
    db().exec(QStringLiteral("delete from velko_pec.importacao_carcaca_campos"));
    db().exec(QStringLiteral("delete from velko_pec.importacao_carcaca"));
    // The earlier boxes may have left another window active; the lot is typed only once the screen
    // is active again.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    qDebug() << m_screen->DBGrid1->isReadOnly()
             << m_screen->DBGrid1->model()->flags(m_screen->DBGrid1->model()->index(0, 2))
             << QApplication::activeWindow() << QApplication::activeModalWidget();
    typeLot(QStringLiteral("1"));
    velko::test::BoxWatch watch(QMessageBox::Ok);
    m_screen->bImportarCarcaca->click();
    // Exactly one box, starting with the words that company 1 has no import configuration; the
    // rest of its text is not checked.
    QCOMPARE(watch.texts.size(), 1);
    QVERIFY2(watch.texts.first().startsWith(QStringLiteral("A empresa 1 não tem configuração de importação")),
             qPrintable(watch.texts.first()));
}

void tst_U_CarcacaPesagem::listTakesNoNewRow() {
    show(1);
    typeLot(QStringLiteral("2"));
    // append raises velko::db::Abort, and the list neither grows nor leaves browse state.
    QVERIFY_THROWS_EXCEPTION(velko::db::Abort, m_screen->MainTable->append());
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
}

void tst_U_CarcacaPesagem::weightCorrection_data() {
    QTest::addColumn<int>("discountByDefault"); // utiliza_desconto_default_preco of the company
    QTest::addColumn<double>("peso1");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("weightClass"); // 0: none found
    // Lot 2, first carcass: an ox of 131.2 + 129.8; the company discounts 2.5 %. Ox classes of
    // the company: 111 up to 200, 112 from 200.01 to 280, 113 from 280.01.
    QTest::newRow("heavier") << 1 << 170.0 << 299.8 << 113;
    // 155.2 + 129.8 = 285, less 2.5 % is 277.9, which moves the class down to 112.
    QTest::newRow("discount moves the class down") << 1 << 155.2 << 285.0 << 112;
    // With the default off, the undiscounted 285 lands in 113.
    QTest::newRow("without the discount the full weight counts") << 0 << 155.2 << 285.0 << 113;
    // 70.2 + 129.8 = 200.0, the top of class 111, still counts as 111.
    QTest::newRow("upper bound of a class is inside it") << 0 << 70.2 << 200.0 << 111;
    // 1,000 + 129.8 with the heavy classes off finds no class; the total of 0 is never read on
    // that path.
    QTest::newRow("no active class for the weight") << 1 << 1000.0 << 0.0 << 0;
}

void tst_U_CarcacaPesagem::weightCorrection() {
    QFETCH(int, discountByDefault);
    QFETCH(double, peso1);
    // Typed as the operator types it, with a decimal comma.
    const QString typed = QString::number(peso1).replace(QLatin1Char('.'), QLatin1Char(','));
    QFETCH(double, total);
    QFETCH(int, weightClass);
    // Sets company 1's default-discount flag to this row's value.
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set UTILIZA_DESCONTO_DEFAULT_PRECO = :v "
                             "where CODIGO_EMPRESA = 1"),
              TestDatabase::params({{QStringLiteral("v"), discountByDefault}}));
    // Only the no-class row deactivates the classes ending above 1000.
    if (weightClass == 0)
        db().exec(
            QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                           "and CODIGO_EMPRESA = 1 and PESO_FINAL > 1000"));
    allowHeavyHalves(); // the weight class refuses what no class holds
    show(1);
    typeLot(QStringLiteral("2"));
    velko::db::Query* list = m_screen->MainTable;
    // Carcass 1 is the first row, the one the corrected weight goes to.
    QCOMPARE(list->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger(), 1);
    QAbstractItemModel* model = m_screen->DBGrid1->model();
    if (weightClass == 0) {
        velko::test::SeenBox box;
        velko::test::answerMessageBox(QMessageBox::Ok, &box);
        // Peso1 of row 0 is set through the model, which leaves the dataset in edit.
        QVERIFY(model->setData(model->index(0, 2), typed));
        // Moving to the next row posts; the refused post aborts the move with velko::db::Abort
        // after the critical box.
        QVERIFY_THROWS_EXCEPTION(velko::db::Abort, list->next()); // leaving the row posts it
        QCOMPARE(box.text,
                 QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada.\nCorrija o "
                                "peso, ou tecle Esc para desfazer a correção."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The row stays in edit with the typed weight, while the database still holds 131.2.
        QCOMPARE(list->state(), velko::db::DatasetState::Edit);
        QCOMPARE(list->fieldByName(QStringLiteral("PESO1")).asFloat(), peso1);
        QCOMPARE(db().value(QStringLiteral("select PESO1 from VELKO_PEC.CARCACA_PESAGEM where "
                                           "ID_CARCACA_PESAGEM = 1"))
                     .toDouble(),
                 131.2);
        return;
    }
    QVERIFY(model->setData(model->index(0, 2), typed));
    // Moving on posts the row without a box.
    list->next(); // leaving the row posts it
    QCOMPARE(list->state(), velko::db::DatasetState::Browse);
    // Nothing is left pending: the post went straight to the database.
    QVERIFY(!list->updatesPending());
    // Back to carcass 1 to read what the post computed.
    list->first();
    QCOMPARE(list->fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).asInteger(), weightClass);
    QCOMPARE(list->fieldByName(QStringLiteral("TOTAL")).asFloat(), total);
    // The class description is filled in from the class found.
    QVERIFY(!list->fieldByName(QStringLiteral("DESCRICAO_CLASSIFICACAO")).asString().isEmpty());
    // Written at once, the company's percentage with it whatever the default says.
    const auto stored = [this](const char* column) {
        return db()
            .value(QStringLiteral("select %1 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 1")
                       .arg(QLatin1String(column)))
            .toDouble();
    };
    QCOMPARE(stored("PESO1"), peso1);
    QCOMPARE(stored("ID_CLASSIFICACAO_PESAGEM"), double(weightClass));
    QCOMPARE(stored("PERCENTUAL_DESCONTO_PESO"), 2.5);
    // Another workstation sees the correction.
    velko::db::Connection other;
    other.open(db().url());
    velko::db::Query read(&other);
    read.setSql(QStringLiteral("select PESO1 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 1"));
    read.open();
    QCOMPARE(read.field(0).asFloat(), peso1);
}

void tst_U_CarcacaPesagem::quarteringWalks() {
    show(1);
    typeLot(QStringLiteral("2"));
    const auto quarters = [this] {
        return db()
            .value(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2"))
            .toInt();
    };
    QCOMPARE(quarters(), 0);
    // Row 4 is made current before generating, to check that the generation walks the list and
    // then comes back to it.
    m_screen->MainTable->setRecNo(4);
    m_screen->GeraQuarteioLote();
    const int entered = quarters();
    QCOMPARE(entered, 12 * 4); // every carcass of the list, four quarters each
    QCOMPARE(m_screen->MainTable->recNo(), 4);
    m_screen->GeraQuarteioLote(); // nothing twice in stock
    QCOMPARE(quarters(), entered);
    // The reversal removes all 48 quarters and again leaves row 4 current.
    m_screen->EstornaQuarteioLote();
    QCOMPARE(quarters(), 0);
    QCOMPARE(m_screen->MainTable->recNo(), 4);

    // Only carcasses weighed here qualify under "P"; nothing at all under another setting.
    db().exec(QStringLiteral("update VELKO.CONFIG_VELKO set GERAR_ESTOQUE_ABATE = 'p'"));
    m_screen->GeraQuarteioLote();
    QCOMPARE(quarters(), 0);
}

void tst_U_CarcacaPesagem::importUndo_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not confirmed") << false;
}

void tst_U_CarcacaPesagem::importUndo() {
    QFETCH(bool, confirm);
    // A generated carcass in the imported lot stays, with its slaughter record: only what the
    // import brought goes.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_LOTE_ABATE = 3 where ID_CARCACA_PESAGEM = 12"));
    // Carcass 12 now sits in lot 3 with its 6 imported carcasses, 7 in all.
    show(1);
    typeLot(QStringLiteral("3"));
    QCOMPARE(m_screen->bImportarCarcaca->text(), QStringLiteral("&Desfazer Importação"));
    velko::test::SeenBox box;
    // The answer given to the confirmation question decides which data row this is.
    velko::test::answerMessageBox(confirm ? QMessageBox::Yes : QMessageBox::No, &box);
    m_screen->bImportarCarcaca->click();
    // The expected text ends with a space, as the box shows it.
    QCOMPARE(box.text, QStringLiteral("Confirma a exclusão das Carcaças Importadas? "));
    QCOMPARE(box.icon, QMessageBox::Question);
    const int left =
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 3"))
            .toInt();
    const int mark = db().value(QStringLiteral("select PESAGENS_IMPORTADAS from VELKO_PEC.LOTE_ABATE where "
                                               "ID_LOTE_ABATE = 3"))
                         .toInt();
    // Confirmed, 7 - 6 imported = 1 is left; not confirmed, all 7 stay.
    QCOMPARE(left, confirm ? 1 : 7);
    // PESAGENS_IMPORTADAS goes from 1 to 0 only when the undo ran.
    QCOMPARE(mark, confirm ? 0 : 1);
    // The generated carcass keeps its one slaughter record either way.
    QCOMPARE(db().value(QStringLiteral(
                            "select count(*) from VELKO_PEC.REGISTRO_ABATE where ID_CARCACA_PESAGEM = 12"))
                 .toInt(),
             1);
    // The stored copy of the file goes with the carcasses it brought.
    QCOMPARE(db().value(QStringLiteral(
                            "select count(*) from VELKO_PEC.LOTE_ABATE_ARQUIVO where ID_LOTE_ABATE = 3"))
                 .toInt(),
             confirm ? 0 : 1);
    // The lines read from the file go with their carcasses.
    QCOMPARE(db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM_IMPORTACAO where "
                                       "ID_CARCACA_PESAGEM not in (select ID_CARCACA_PESAGEM from "
                                       "VELKO_PEC.CARCACA_PESAGEM)"))
                 .toInt(),
             0);
    // All 6 import lines belong to lot 3's carcasses, and the undo removes all of them.
    QCOMPARE(db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM_IMPORTACAO")).toInt(),
             confirm ? 0 : 6);
    // The list is reloaded to match what is left in the database.
    QCOMPARE(m_screen->MainTable->recordCount(), confirm ? 1 : 7);
    QCOMPARE(m_screen->bImportarCarcaca->text(),
             confirm ? QStringLiteral("&Importar Carcaças") : QStringLiteral("&Desfazer Importação"));
}

void tst_U_CarcacaPesagem::importUndoRefusedOnAClosedLot() {
    // Lot 3 is closed today; its imported weighings remain, so the button still reads as the undo.
    db().exec(QStringLiteral(
        "update VELKO_PEC.LOTE_ABATE set DATA_ENCERRAMENTO = SYSDATE where ID_LOTE_ABATE = 3"));
    show(1);
    typeLot(QStringLiteral("3"));
    QCOMPARE(m_screen->bImportarCarcaca->text(), QStringLiteral("&Desfazer Importação"));
    // The click handler is called directly because the refusal is a velko::db::AppError thrown out
    // of it; none of the 6 carcasses goes.
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError,
                             m_screen->bImportarCarcacaClick(m_screen->bImportarCarcaca));
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 3"))
            .toInt(),
        6);
}

void tst_U_CarcacaPesagem::goesAwayWithTheFocusInAField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("slaughter date") << "E_DataAbate";
    QTest::newRow("lot") << "NumEdit1";
}

// Deleting the screen takes the focus from its fields; their exit handlers must not run on a
// screen that is half gone (the sanitiser build catches them).
void tst_U_CarcacaPesagem::goesAwayWithTheFocusInAField() {
    QFETCH(QString, field);
    show(1);
    typeLot(QStringLiteral("2"));
    // Found by object name, so the data rows name the fields exactly as the screen does.
    auto* widget = m_screen->findChild<QWidget*>(field);
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    // The screen is destroyed while one of its fields holds the focus; afterwards no modal may be
    // left open.
    m_screen.reset();
    QVERIFY(!QApplication::activeModalWidget());
}

// Lot 2's carcasses were generated: the import button imports (a later version) and must never
// undo anything, whatever its caption reads.
void tst_U_CarcacaPesagem::importButtonOnAGeneratedLot() {
    show(1);
    typeLot(QStringLiteral("2"));
    // importacaoDesfazivel is false because lot 2's carcasses came from generation.
    QVERIFY(!m_screen->importacaoDesfazivel());
    const auto count = [this](const char* table) {
        return db()
            .value(
                QStringLiteral("select count(*) from %1 where ID_LOTE_ABATE = 2").arg(QLatin1String(table)))
            .toInt();
    };
    // Counted beforehand, since only an unchanged number matters, whatever the demo's count is.
    const int slaughterRecords = count("VELKO_PEC.REGISTRO_ABATE");
    // The import screen opens on the loaded lot; closed without importing, nothing changes.
    QString opened;
    QString lot;
    // Records which modal opened and the lot it shows, then leaves it through B_Sair without
    // importing.
    velko::test::whenModal([&opened, &lot](QWidget* modal) {
        opened = modal->objectName();
        if (auto* importar = qobject_cast<velko::TF_CarcacaPesagemImportarArquivo*>(modal)) {
            lot = importar->E_Lote->text();
            importar->B_Sair->click();
        }
    });
    m_screen->bImportarCarcaca->click();
    QCOMPARE(opened, QStringLiteral("F_CarcacaPesagemImportarArquivo"));
    QCOMPARE(lot, QStringLiteral("2"));
    // The same counts as before: the import screen opened and closed without changing anything.
    QCOMPARE(count("VELKO_PEC.CARCACA_PESAGEM"), 12);
    QCOMPARE(count("VELKO_PEC.REGISTRO_ABATE"), slaughterRecords);
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
}

void tst_U_CarcacaPesagem::escapeInTheList_data() {
    QTest::addColumn<bool>("pendingWeight");
    QTest::newRow("weight typed, editor open") << true;
    QTest::newRow("nothing typed") << false;
}

// Esc never closes the list screen; in the list it drops what is typed in the current row only.
void tst_U_CarcacaPesagem::escapeInTheList() {
    QFETCH(bool, pendingWeight);
    show(1);
    typeLot(QStringLiteral("2"));
    velko::db::Query* list = m_screen->MainTable;
    if (pendingWeight) {
        // Peso1 written into the row, then Peso2 typed and still in its editor.
        QVERIFY(m_screen->DBGrid1->model()->setData(m_screen->DBGrid1->model()->index(0, 2),
                                                    QStringLiteral("150")));
        typeWeight(0, 4, QStringLiteral("160"));
        QCOMPARE(list->state(), velko::db::DatasetState::Edit);
        // The first Esc goes to the editor: it drops the 160, and the row stays in edit with
        // Peso1's 150.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the editor drops Peso2
        QVERIFY(m_screen->isVisible());
        QCOMPARE(list->state(), velko::db::DatasetState::Edit);
    }
    m_screen->DBGrid1->setFocus();
    // This Esc, on the grid, cancels the row: Peso1 back to 131.2, Peso2 to 129.8, and browse
    // state; with nothing typed it leaves browse as it was.
    QTest::keyClick(m_screen->DBGrid1, Qt::Key_Escape);
    QVERIFY(m_screen->isVisible());
    QCOMPARE(list->state(), velko::db::DatasetState::Browse);
    QCOMPARE(list->fieldByName(QStringLiteral("PESO1")).asFloat(), 131.2);
    QCOMPARE(list->fieldByName(QStringLiteral("PESO2")).asFloat(), 129.8);
    // Elsewhere on the screen Esc does nothing either.
    m_screen->NumEdit1->setFocus();
    // Esc in the lot field leaves the screen open and carcass 1 untouched in the database.
    QTest::keyClick(m_screen->NumEdit1, Qt::Key_Escape);
    QVERIFY(m_screen->isVisible());
    QCOMPARE(stored("PESO1", 1), 131.2);
}

void tst_U_CarcacaPesagem::typedWeightIsKept_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("refused"); // no weight class for the weight
    // Each exit is paired with an accepted and a refused weight, making six rows named after the
    // exit.
    for (const char* then : {"Localiza", "another lot", "Sair"}) {
        QTest::addRow("%s", then) << then << false;
        QTest::addRow("%s, refused", then) << then << true;
    }
}

// A weight typed and never confirmed by a move to another row is posted, through its checks, by
// every way of leaving the list: refresh, another lot, exit.
void tst_U_CarcacaPesagem::typedWeightIsKept() {
    QFETCH(QString, then);
    QFETCH(bool, refused);
    if (refused)
        db().exec(
            QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                           "and CODIGO_EMPRESA = 1 and PESO_FINAL > 1000"));
    allowHeavyHalves(); // the weight class refuses the 1,000 kg
    show(1);
    typeLot(QStringLiteral("2"));
    // 150.5 typed with a dot, or 1,000 with no class; the editor stays open holding it.
    typeWeight(0, 2, refused ? QStringLiteral("1000") : QStringLiteral("150.5"));
    velko::test::SeenBox box;
    // The box is answered only in the refused rows; in the others `box` must never be shown.
    if (refused)
        velko::test::answerMessageBox(QMessageBox::Ok, &box);
    // B_Localiza refreshes the list, the lot field with 4 loads another lot, and B_Sair closes the
    // screen.
    if (then == QLatin1String("Localiza")) {
        m_screen->B_Localiza->click();
    } else if (then == QLatin1String("another lot")) {
        m_screen->NumEdit1->setFocus(); // the cell editor hands its text over to the row
        m_screen->NumEdit1->selectAll();
        QTest::keyClicks(m_screen->NumEdit1, QStringLiteral("4"));
        // Leaving the lot field runs its exit, which loads lot 4.
        m_screen->E_HorarioInicio->setFocus();
    } else {
        m_screen->B_Sair->click();
    }
    // Every exit must stop at the refused post and keep the operator on the row.
    if (refused) {
        QVERIFY(QTest::qWaitFor([&box] { return box.shown; }, 5000));
        QCOMPARE(box.text,
                 QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada.\nCorrija o "
                                "peso, ou tecle Esc para desfazer a correção."));
        // The operator stays on the row, with what was typed; nothing was written.
        QVERIFY(m_screen->isVisible());
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
        QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), 2);
        QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).asFloat(), 1000.0);
        QCOMPARE(stored("PESO1", 1), 131.2);
        return;
    }
    QVERIFY(!box.shown);
    // Accepted, the open editor's text was posted and written.
    QCOMPARE(stored("PESO1", 1), 150.5);
    QCOMPARE(stored("ID_CLASSIFICACAO_PESAGEM", 1), 112.0); // 280.3 less 2.5 %: 273.29
    // Only B_Sair takes the screen away.
    QCOMPARE(m_screen->isVisible(), then != QLatin1String("Sair"));
}

void tst_U_CarcacaPesagem::badWeights_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<double>("storedWeight");
    // A blank weight is refused, naming its half, and the stored value stays the generated one.
    QTest::newRow("blank Peso1") << 2 << ""
                                 << "O Peso1 da carcaça não foi informado." << 131.2;
    QTest::newRow("blank Peso2") << 4 << ""
                                 << "O Peso2 da carcaça não foi informado." << 129.8;
    QTest::newRow("negative") << 2 << "-5"
                              << "O Peso1 da carcaça não pode ser negativo." << 131.2;
    // Zero, the weight a generated carcass starts with, is accepted.
    QTest::newRow("zero, as generated") << 4 << "0"
                                        << "" << 0.0;
    // A decimal point, a decimal comma, and a dot for thousands with a comma are all read:
    // "1.040,5" is 1040.5.
    QTest::newRow("decimal point") << 2 << "140.5"
                                   << "" << 140.5;
    QTest::newRow("decimal comma") << 2 << "140,5"
                                   << "" << 140.5;
    QTest::newRow("thousands mark and comma") << 2 << "1.040,5"
                                              << "" << 1040.5;
    // Stored as the list shows it, so that the totals add up the rows.
    QTest::newRow("three decimals") << 2 << "140,456"
                                    << "" << 140.46;
    // 140.455 rounds half up to 140.46.
    QTest::newRow("three decimals, half up") << 4 << "140,455"
                                             << "" << 140.46;
    // 140.454 rounds down to 140.45.
    QTest::newRow("three decimals, down") << 2 << "140,454"
                                          << "" << 140.45;
}

void tst_U_CarcacaPesagem::badWeights() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, storedWeight);
    // Lifts the half maximum so that no heavy-weight question gets in the way of these rows.
    allowHeavyHalves(); // these rows are about reading the weight
    show(1);
    typeLot(QStringLiteral("2"));
    typeWeight(0, column, typed);
    velko::test::SeenBox box;
    if (!message.isEmpty())
        velko::test::answerMessageBox(QMessageBox::Ok, &box);
    // B_Localiza posts the pending cell before refreshing.
    m_screen->B_Localiza->click();
    const char* name = column == 2 ? "PESO1" : "PESO2";
    // Accepted rows store the rounded value, refused rows keep the old one.
    QCOMPARE(stored(name, 1), storedWeight);
    if (message.isEmpty()) {
        QVERIFY(!box.shown);
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
        QCOMPARE(m_screen->MainTable->fieldByName(QLatin1String(name)).asFloat(), storedWeight);
        return;
    }
    QVERIFY(box.shown);
    QCOMPARE(box.icon, QMessageBox::Warning);
    // Every refusal adds the same second line telling the way out.
    QCOMPARE(box.text, message + QStringLiteral("\nInforme um peso igual ou maior que zero."));
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
    // After a refusal no carcass of the database holds a null or negative weight.
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where PESO1 is null or "
                                  "PESO2 is null or PESO1 < 0 or PESO2 < 0"))
            .toInt(),
        0);
}

void tst_U_CarcacaPesagem::heavyTypedWeight_data() {
    QTest::addColumn<bool>("detail");      // typed in the detail screen, else in the list
    QTest::addColumn<QVariant>("maximum"); // the company's setting; null: the default of 600 kg
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<double>("stored");
    // %1 is the typed weight and %2 the maximum, both shown with a comma and two decimals.
    const QString asked = QStringLiteral("O Peso1 da carcaça, %1 kg, está acima do máximo de %2 kg por "
                                         "banda.\nConfirma o peso?");
    // Every case runs once in the list and once in the detail screen.
    for (const bool detail : {false, true}) {
        const char* where = detail ? "detail" : "list";
        // 700 is above the default 600: asked, and Yes stores 700.
        QTest::addRow("%s: 700 confirmed", where)
            << detail << QVariant() << "700" << asked.arg("700,00", "600,00") << true << 700.0;
        // No keeps 131.2 stored.
        QTest::addRow("%s: 700 not confirmed", where)
            << detail << QVariant() << "700" << asked.arg("700,00", "600,00") << false << 131.2;
        // 600 equals the default maximum, so no question is asked and it is stored.
        QTest::addRow("%s: 600 is the maximum", where)
            << detail << QVariant() << "600" << QString() << false << 600.0;
        // A company maximum of 400: 450.5 is asked, answered No, and nothing is stored.
        QTest::addRow("%s: the company's own maximum", where)
            << detail << QVariant(400.0) << "450,5" << asked.arg("450,50", "400,00") << false << 131.2;
        // A company maximum of 800 lifts the bar: 750 is stored unasked.
        QTest::addRow("%s: within the company's maximum", where)
            << detail << QVariant(800.0) << "750" << QString() << false << 750.0;
    }
}

// A half weight typed above the plausible maximum is stored only when the operator confirms it;
// "Não" leaves it on screen for correction and stores nothing.
void tst_U_CarcacaPesagem::heavyTypedWeight() {
    QFETCH(bool, detail);
    QFETCH(QVariant, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, question);
    QFETCH(bool, confirmed);
    QFETCH(double, stored);
    // Without a value in the data row the setting keeps its demo value; unlike the other slots,
    // allowHeavyHalves is not called here.
    if (maximum.isValid())
        db().exec(QStringLiteral("update VELKO_PEC.IMPORTACAO_CARCACA set PESO_MAXIMO_BANDA = %1 "
                                 "where CODIGO_EMPRESA = 1")
                      .arg(maximum.toDouble()));
    show(1);
    typeLot(QStringLiteral("2"));
    // Yes or No, as the data row says.
    const QMessageBox::StandardButton answer = confirmed ? QMessageBox::Yes : QMessageBox::No;
    QStringList seen;
    QString left; // what the weight field shows after the answer
    if (detail) {
        // In the detail, the weight is typed into DBEdit5, Peso1's edit, and saved with Ctrl+S.
        inDetail([&](velko::TF_CarcacaPesagemDetalhe* screen) {
            screen->DBEdit5->setFocus();
            screen->DBEdit5->selectAll();
            QTest::keyClicks(screen->DBEdit5, typed);
            velko::test::BoxWatch boxes(answer);
            QTest::keyClick(screen->DBEdit5, Qt::Key_S, Qt::ControlModifier);
            QTest::qWait(50);
            seen = boxes.texts;
            left = screen->DBEdit5->text();
        });
    } else {
        // In the list, the weight is typed into Peso1's cell and posted by B_Localiza.
        typeWeight(0, 2, typed);
        velko::test::BoxWatch boxes(answer);
        m_screen->B_Localiza->click();
        QTest::qWait(50);
        seen = boxes.texts;
        // Read from the row as text so its start can be compared with the typed digits.
        left = m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).asString();
    }
    QCOMPARE(seen, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(this->stored("PESO1", 1), stored);
    // Neither path leaves a transaction open, whatever the answer.
    QVERIFY(!db().connection().inTransaction());
    if (!question.isEmpty() && !confirmed) {
        // Left as typed, for correction.
        QVERIFY2(left.startsWith(typed.left(3)), qPrintable(left));
        // Only the list's row is checked for edit state.
        if (!detail)
            QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
    }
}

void tst_U_CarcacaPesagem::slaughterDateThatDoesNotExist() {
    show(1);
    m_screen->E_DataAbate->setFocus();
    m_screen->E_DataAbate->selectAll();
    // Digits only; the field puts in the slashes, as the next check expects.
    QTest::keyClicks(m_screen->E_DataAbate, QStringLiteral("31022026"));
    QCOMPARE(m_screen->E_DataAbate->text(), QStringLiteral("31/02/2026"));
    velko::test::SeenBox box;
    velko::test::answerMessageBox(QMessageBox::Ok, &box);
    // Leaving the field runs the date check.
    m_screen->NumEdit1->setFocus();
    QVERIFY(QTest::qWaitFor([&box] { return box.shown; }, 5000));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.text.startsWith(QStringLiteral("Data do abate inválida: 31/02/2026")));
    // The refusal hands the focus back to the date field.
    QVERIFY(QTest::qWaitFor([this] { return m_screen->E_DataAbate->hasFocus(); }, 5000));
    // A date that exists leaves the field without a word (a box would hold the focus change).
    m_screen->E_DataAbate->selectAll();
    // Today's date typed in the same digit form.
    QTest::keyClicks(m_screen->E_DataAbate, QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    m_screen->NumEdit1->setFocus();
    QVERIFY(m_screen->NumEdit1->hasFocus());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_screen->dataAbate(), QDate::currentDate());
}

void tst_U_CarcacaPesagem::actionOnATypedLot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("loaded");
    // Lot 3 was imported: the import button of lot 2's list must undo lot 3's import, never lot 2's.
    QTest::newRow("a lot that can be weighed") << "3"
                                               << "Confirma a exclusão das Carcaças Importadas? " << 3;
    // Lot 6 is refused by the check and lot 2 stays loaded; the box is that refusal, not the undo
    // question.
    QTest::newRow("a lot without slaughter schedule")
        << "6"
        << "Operação não permitida!\nÉ necessário fazer a escala de abate antes da pesagem." << 2;
}

// A lot typed in the lot field and never checked (the toolbar takes no focus, so its exit did not
// run) is checked before a toolbar action; the action works on what is then loaded.
void tst_U_CarcacaPesagem::actionOnATypedLot() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, loaded);
    show(1);
    typeLot(QStringLiteral("2"));
    m_screen->NumEdit1->setFocus();
    m_screen->NumEdit1->selectAll();
    // Typed over lot 2 without leaving the field, so its exit does not run and lot 2 is still the
    // lot loaded.
    QTest::keyClicks(m_screen->NumEdit1, typed);
    QCOMPARE(m_screen->loteCarregado(), 2.0);
    velko::test::SeenBox box;
    // No is the answer to whatever box comes, so a confirmed undo can never run.
    velko::test::answerMessageBox(QMessageBox::No, &box);
    // The toolbar click checks the typed lot first and acts on what is loaded afterwards.
    m_screen->bImportarCarcaca->click();
    QVERIFY(box.shown);
    QCOMPARE(box.text, message);
    QCOMPARE(m_screen->loteCarregado(), double(loaded));
    // Neither lot 2's 12 carcasses nor lot 3's 6 were touched.
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2"))
            .toInt(),
        12);
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 3"))
            .toInt(),
        6);
}

void tst_U_CarcacaPesagem::closedLotShowsItself() {
    show(1);
    typeLot(QStringLiteral("7"));
    // The label names when and by whom the lot was closed; only its fixed words are checked.
    QVERIFY(m_screen->Label_SituacaoLote->text().startsWith(QStringLiteral("Lote encerrado em ")));
    QVERIFY(m_screen->Label_SituacaoLote->text().contains(QStringLiteral(" por ")));
    // The demo's lot 7 is not held by a settlement: it can be reopened.
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
    QVERIFY(m_screen->SpeedButton3->isEnabled());
    typeLot(QStringLiteral("2"));
    QCOMPARE(m_screen->Label_SituacaoLote->text(), QStringLiteral("Lote aberto"));
}

// With stock control version 2 the list holds only the carcasses weighed here (origin "M"); the
// totals count every carcass of the lot.
void tst_U_CarcacaPesagem::stockControlVersion2ListsOnlyWeighedCarcasses() {
    // Two of lot 2's twelve carcasses get origin 'T', which the version 2 list leaves out: 12 - 2
    // = 10 rows.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ORIGEM = 'T' where ID_CARCACA_PESAGEM in (2, 5)"));
    show(1);
    typeLot(QStringLiteral("2"));
    QCOMPARE(m_screen->MainTable->recordCount(), 10);
    // The head count still counts all 12.
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("12"));
    // Switching to version 1 and refreshing lists all 12 again.
    db().exec(QStringLiteral("update VELKO.CONFIG_VELKO set VERSAO_CONTROLE_ESTOQUE = 1"));
    m_screen->B_Localiza->click();
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
}

// New (Ins) on an open lot: the list refuses every insert, so no screen ever shows.
void tst_U_CarcacaPesagem::newOpensNothing() {
    show(1);
    typeLot(QStringLiteral("2"));
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // Novo1 is enabled, yet triggering it opens no modal, no detail and no box.
    QVERIFY(m_screen->Novo1->isEnabled());
    m_screen->Novo1->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!m_screen->findChild<velko::TF_CarcacaPesagemDetalhe*>());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
}

void tst_U_CarcacaPesagem::changeOrDeleteOnAClosedLot_data() {
    QTest::addColumn<QString>("typed"); // a lot typed and not confirmed before the action, or none
    QTest::newRow("closed lot loaded") << "";
    QTest::newRow("closed lot typed over an open one") << "7";
}

// Delete and change on a closed lot show the three-line box and change nothing; a closed lot only
// typed over the loaded open one is checked first, and nothing of the open lot is touched.
void tst_U_CarcacaPesagem::changeOrDeleteOnAClosedLot() {
    QFETCH(QString, typed);
    show(1);
    // Either lot 7 is loaded directly, or lot 2 is loaded and 7 is typed over it without leaving
    // the field.
    typeLot(typed.isEmpty() ? QStringLiteral("7") : QStringLiteral("2"));
    if (!typed.isEmpty()) {
        m_screen->NumEdit1->setFocus();
        m_screen->NumEdit1->selectAll();
        QTest::keyClicks(m_screen->NumEdit1, typed);
    }
    const auto count = [this](int lot) {
        return db()
            .value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = %1")
                       .arg(lot))
            .toInt();
    };
    // Yes would confirm a deletion if one were asked; only the closed-lot box is expected.
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    // Ctrl+Delete is the list's delete key.
    QTest::keyClick(m_screen->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Atenção")});
    QCOMPARE(boxes.texts, QStringList{QStringLiteral(
                              "Atenção!\nEste Lote já está encerrado. Portanto não pode ser alterado.\n"
                              "Para alterá-lo, clique no botão \"Liberar\".")});
    // In the typed case, the check before the action is what loads lot 7.
    QCOMPARE(m_screen->loteCarregado(), 7.0);
    // Lot 7 keeps its 4 carcasses and lot 2 its 12.
    QCOMPARE(count(7), 4);
    QCOMPARE(count(2), 12);
}

void tst_U_CarcacaPesagem::deleteOnAnImportedLot() {
    show(1);
    typeLot(QStringLiteral("3"));
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    // B_NovoClick is called directly with the delete button as sender; on an imported lot it
    // throws velko::db::AppError before any question.
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError, m_screen->B_NovoClick(m_screen->B_Exclui));
    QVERIFY(boxes.texts.isEmpty()); // not even asked
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 3"))
            .toInt(),
        6);
    QVERIFY(!m_screen->findChild<velko::TF_CarcacaPesagemDetalhe*>());
}

void tst_U_CarcacaPesagem::importedAndGeneratedCarcassesInOneLot_data() {
    QTest::addColumn<int>("carcass");
    QTest::addColumn<bool>("imported");
    QTest::newRow("generated in the lot") << 12 << false;
    QTest::newRow("read from the file") << 13 << true;
}

// Lot 3 holds its imported carcasses and one generated there: the weights of the generated one
// stay correctable and it may be deleted; those read from the file stay as the scale wrote them.
void tst_U_CarcacaPesagem::importedAndGeneratedCarcassesInOneLot() {
    QFETCH(int, carcass);
    QFETCH(bool, imported);
    // Lot 3 now holds a generated carcass, 12, next to its imported one, 13.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_LOTE_ABATE = 3 where ID_CARCACA_PESAGEM = 12"));
    show(1);
    typeLot(QStringLiteral("3"));
    // Makes the chosen carcass current; its recNo is then used as its grid row.
    QVERIFY(m_screen->MainTable->locate(QStringLiteral("ID_CARCACA_PESAGEM"), carcass));
    const int row = m_screen->MainTable->recNo();
    velko::ui::QueryModel* model = m_screen->DBGrid1->queryModel();
    for (int column : {2, 4}) // Peso1, Peso2
        QCOMPARE(bool(model->flags(model->index(row, column)) & Qt::ItemIsEditable), !imported);
    QVERIFY(!(model->flags(model->index(row, 1)) & Qt::ItemIsEditable)); // the number never

    velko::test::BoxWatch boxes(QMessageBox::Yes);
    // Deleting the imported carcass throws and keeps it; the generated one is deleted.
    if (imported)
        QVERIFY_THROWS_EXCEPTION(velko::db::AppError, m_screen->B_NovoClick(m_screen->B_Exclui));
    else
        m_screen->B_NovoClick(m_screen->B_Exclui);
    QCOMPARE(db().value(QStringLiteral(
                            "select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = :C"),
                        velko::test::TestDatabase::params({{QStringLiteral("C"), carcass}}))
                 .toInt(),
             imported ? 1 : 0);
}

void tst_U_CarcacaPesagem::deleteReversesTheQuartering_data() {
    QTest::addColumn<bool>("reversalFails"); // on carcass 9, after the chosen one
    QTest::newRow("reversal succeeds") << false;
    QTest::newRow("reversal fails on a later row") << true;
}

// With "P" and a released carcass, deleting it reverses the quartering of every qualifying carcass
// of the list and deletes only the chosen one, also when the reversal fails half way.
void tst_U_CarcacaPesagem::deleteReversesTheQuartering() {
    QFETCH(bool, reversalFails);
    // Releasing all of lot 2's carcasses makes every one of them qualify for the quartering.
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set LIBERADO_ENTRADA = 1 where ID_LOTE_ABATE = 2"));
    show(1);
    typeLot(QStringLiteral("2"));
    // Generated first so there is stock to reverse: 12 × 4 = 48 quarters.
    m_screen->GeraQuarteioLote();
    const auto quarters = [this](const QString& where) {
        return db()
            .value(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ") + where)
            .toInt();
    };
    QCOMPARE(quarters(QStringLiteral("ID_LOTE_ABATE = 2")), 48);
    // A trigger that raises on carcass 9's quarters makes the reversal fail part way; SQLite names
    // the table VELKO_PCP__QUARTEIO_CARCACA, the other engine uses a plpgsql function on
    // velko_pcp.quarteio_carcaca.
    if (reversalFails) {
        if (db().kind() == velko::db::EngineKind::Sqlite)
            db().connection().engine().executeScript(QStringLiteral(
                "CREATE TRIGGER FALHA_ESTORNO BEFORE DELETE ON VELKO_PCP__QUARTEIO_CARCACA "
                "WHEN OLD.ID_CARCACA_PESAGEM = 9 BEGIN SELECT RAISE(ABORT, 'estoque bloqueado'); END;"));
        else
            db().connection().engine().executeScript(QStringLiteral(
                "CREATE FUNCTION velko_pcp.falha_estorno() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF OLD.id_carcaca_pesagem = 9 THEN RAISE EXCEPTION 'estoque bloqueado'; END IF; RETURN OLD; "
                "END $$;"
                "CREATE TRIGGER falha_estorno BEFORE DELETE ON velko_pcp.quarteio_carcaca "
                "FOR EACH ROW EXECUTE FUNCTION velko_pcp.falha_estorno();"));
    }
    // setRecNo(4) lands on carcass 5, as the next check confirms.
    m_screen->MainTable->setRecNo(4); // carcass 5
    QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger(), 5);
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    m_screen->B_Exclui->click();
    // The first box is the delete question.
    QCOMPARE(boxes.texts.value(0), QStringLiteral("Deseja excluir registro?"));
    // Carcass 5 goes either way, leaving 12 - 1 = 11 in lot 2.
    QCOMPARE(db().value(QStringLiteral(
                            "select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 5"))
                 .toInt(),
             0);
    QCOMPARE(
        db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2"))
            .toInt(),
        11);
    QCOMPARE(m_screen->MainTable->recordCount(), 11);
    if (reversalFails) {
        // The failure adds a second box with the reversal error and the trigger's own message.
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts[1].startsWith(QStringLiteral("Erro ao Estornar o Quarteio das Carcaças")),
                 qPrintable(boxes.texts[1]));
        QVERIFY(boxes.texts[1].contains(QStringLiteral("estoque bloqueado")));
        // The rows before the failure were reversed, each in its own commit; carcass 9 stays in stock.
        QCOMPARE(quarters(QStringLiteral("ID_CARCACA_PESAGEM < 9")), 0);
        QCOMPARE(quarters(QStringLiteral("ID_CARCACA_PESAGEM = 9")), 4);
    } else {
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(quarters(QStringLiteral("ID_LOTE_ABATE = 2")), 0);
    }
}

void tst_U_CarcacaPesagem::detailSave_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("column"); // of the carcass, as stored
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<double>("stored");
    // %1 is the caption of the field left empty.
    const QString missing = QStringLiteral("É necessário informar o campo \"%1\".");
    // %1 is the unknown code and %2 the field's caption.
    const QString unknown = QStringLiteral("O código %1 informado no campo \"%2\" não está cadastrado.");
    // DBEdit5 holds Peso1.
    QTest::newRow("saved") << "DBEdit5"
                           << "PESO1"
                           << "150"
                           << "" << 150.0;
    // 1,000 with the heavy classes off finds no class, so 131.2 stays; the box tells how to drop
    // the change from the detail.
    QTest::newRow("weight in no band")
        << "DBEdit5"
        << "PESO1"
        << "1000"
        << "Classificação Pesagem não cadastrada para a empresa selecionada.\nCorrija o peso, ou tecle Esc e "
           "responda Não para desfazer a alteração da carcaça."
        << 131.2;
    QTest::newRow("negative weight")
        << "DBEdit5"
        << "PESO1"
        << "-3"
        << "O Peso1 da carcaça não pode ser negativo.\nInforme um peso igual ou maior que zero." << 131.2;
    // DBEdit7 holds Peso2; 130.456 is stored as 130.46.
    QTest::newRow("weight with three decimals") << "DBEdit7"
                                                << "PESO2"
                                                << "130,456"
                                                << "" << 130.46;
    // A code that is 0 or has no row would hide the carcass from the list while the totals count it.
    QTest::newRow("destination 0") << "DBEdit2"
                                   << "ID_TIPIFICACAO_GADO"
                                   << "0" << missing.arg("Tipificação") << 1.0;
    QTest::newRow("unknown destination") << "DBEdit2"
                                         << "ID_TIPIFICACAO_GADO"
                                         << "99" << unknown.arg("99", "Tipificação") << 1.0;
    // A known code, 2, is stored.
    QTest::newRow("destination") << "DBEdit2"
                                 << "ID_TIPIFICACAO_GADO"
                                 << "2"
                                 << "" << 2.0;
    QTest::newRow("quality 0") << "DBEdit3"
                               << "ID_QUALIDADE_CARCACA"
                               << "0" << missing.arg("Qualidade") << 1.0;
    QTest::newRow("unknown quality") << "DBEdit3"
                                     << "ID_QUALIDADE_CARCACA"
                                     << "7" << unknown.arg("7", "Qualidade") << 1.0;
    QTest::newRow("species 0") << "DBEdit1"
                               << "ID_ESPECIE_GADO"
                               << "0" << missing.arg("Espécie") << 1.0;
}

// Change through the detail screen, opened by a double click on a row: one transaction per save,
// the weighing screen's post rules refusing what they refuse with nothing written, and a code that
// does not exist refused naming its field.
void tst_U_CarcacaPesagem::detailSave() {
    QFETCH(QString, edit);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);
    db().exec(QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                             "and CODIGO_EMPRESA = 1 and PESO_FINAL > 1000"));
    allowHeavyHalves(); // the weight class refuses the 1,000 kg
    show(1);
    typeLot(QStringLiteral("2"));
    QStringList seen;
    // The detail must open with the focus on DBEdit1.
    bool firstFocus = false;
    bool refusedFocused = false;
    inDetail([&](velko::TF_CarcacaPesagemDetalhe* detail) {
        firstFocus = detail->DBEdit1->hasFocus();
        // The field is found by the object name given in the data row.
        auto* field = detail->findChild<velko::ui::DbEdit*>(edit);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        {
            // Scoped so only the boxes raised by this save are collected.
            velko::test::BoxWatch boxes(QMessageBox::Ok);
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
            QTest::qWait(50);
            seen = boxes.texts;
        }
        // Waits for the focus to come back to the field; only the refused code rows rely on it.
        refusedFocused = QTest::qWaitFor([field] { return field->hasFocus(); }, 1000);
    });
    QVERIFY(firstFocus);
    QCOMPARE(seen, message.isEmpty() ? QStringList() : QStringList{message});
    // A refused code puts the focus back in its field so it can be typed again.
    if (!message.isEmpty() && column.startsWith(QLatin1String("ID_")))
        QVERIFY(refusedFocused); // the code refused, ready to be typed again
    // The column named in the data row, read from the database as a double.
    QCOMPARE(this->stored(column.toLatin1().constData(), 1), stored);
    // No transaction is left open, saved or refused.
    QVERIFY(!db().connection().inTransaction());
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
    QCOMPARE(m_screen->MainTable->fieldByName(column).asFloat(), stored);
    // The carcass is still listed, and the descriptions are read-only again for the list.
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
    // readOnly is back on once the detail has closed.
    QVERIFY(m_screen->MainTable->fieldByName(QStringLiteral("DESCRICAO_CLASSIFICACAO")).readOnly);
}

void tst_U_CarcacaPesagem::detailKeepsImportedWeights_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("imported");
    QTest::newRow("generated carcass") << "2" << false;
    QTest::newRow("imported carcass") << "3" << true;
}

// The weights of an imported carcass are read-only in the detail screen as in the list; a weight
// written into the record behind the screen's back is refused at the save, with nothing stored.
void tst_U_CarcacaPesagem::detailKeepsImportedWeights() {
    QFETCH(QString, lot);
    QFETCH(bool, imported);
    show(1);
    typeLot(lot);
    const int carcass = m_screen->MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    // Peso1 of the first listed carcass before anything is typed.
    const double before = stored("PESO1", carcass);
    bool readOnly1 = false;
    bool readOnly2 = false;
    QString shown;
    QStringList seen;
    inDetail([&](velko::TF_CarcacaPesagemDetalhe* detail) {
        if (imported)
            detail->grab().save(QStringLiteral("/tmp/velko-detalhe-importada.png"));
        readOnly1 = detail->DBEdit5->isReadOnly();
        readOnly2 = detail->DBEdit7->isReadOnly();
        detail->DBEdit5->setFocus();
        detail->DBEdit5->selectAll();
        // Typing 9 over the selection changes an editable field and leaves a read-only one as it
        // was.
        QTest::keyClicks(detail->DBEdit5, QStringLiteral("9"));
        shown = detail->DBEdit5->text();
        // Writing Peso1 + 10 into the record directly is what the save must refuse for an imported
        // carcass.
        if (imported) // the way round the read-only edit
            m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).setAsFloat(before + 10);
        {
            velko::test::BoxWatch boxes(QMessageBox::Ok);
            // The save is started with Ctrl+S from another field of the detail.
            QTest::keyClick(detail->DBEdit3, Qt::Key_S, Qt::ControlModifier);
            QTest::qWait(50);
            seen = boxes.texts;
        }
    });
    QCOMPARE(readOnly1, imported);
    QCOMPARE(readOnly2, imported);
    QCOMPARE(shown == QStringLiteral("9"), !imported);
    if (imported) {
        QCOMPARE(seen,
                 QStringList{QStringLiteral("Os pesos das carcaças deste lote foram importados do arquivo "
                                            "da balança e não podem ser alterados.")});
        QCOMPARE(stored("PESO1", carcass), before);
    } else {
        QCOMPARE(seen, QStringList());
        // For the generated carcass the typed 9 is saved.
        QCOMPARE(stored("PESO1", carcass), 9.0);
    }
    // The list is back in browse in both cases.
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
}

void tst_U_CarcacaPesagem::detailExitChecks_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("descriptionField");
    QTest::addColumn<QString>("description");
    // Species 6 is inactive: a box on exit and an empty description.
    QTest::newRow("inactive species")
        << "DBEdit1"
        << "6"
        << "Atenção! Esta espécie BUFALO está inativado no sistema!\nInforme uma "
           "espécie ativa, ou tecle Esc para desfazer a alteração da carcaça."
        << "DESCRICAO_ESPECIE"
        << "";
    // Active species 2 fills in its description.
    QTest::newRow("active species") << "DBEdit1"
                                    << "2"
                                    << ""
                                    << "DESCRICAO_ESPECIE"
                                    << "VACA";
    // An unknown typification gives no box on exit, only an empty description; its refusal comes
    // at the save, as detailSave shows.
    QTest::newRow("unknown typification") << "DBEdit2"
                                          << "99"
                                          << ""
                                          << "DESCRICAO_TIPIFICACAO"
                                          << "";
    QTest::newRow("quality") << "DBEdit3"
                             << "3"
                             << ""
                             << "DESCRICAO_QUALIDADE"
                             << "TERCEIRA";
    // 5,000 as Peso2 with the heavy classes off finds no class: empty description, class id 0, no
    // box on exit.
    QTest::newRow("weight 2 in no band") << "DBEdit7"
                                         << "5000"
                                         << ""
                                         << "DESCRICAO_CLASSIFICACAO"
                                         << "";
    // A Peso2 of 60 proposes its class at once.
    QTest::newRow("weight 2 proposes the class") << "DBEdit7"
                                                 << "60"
                                                 << ""
                                                 << "DESCRICAO_CLASSIFICACAO"
                                                 << "BOI LEVE";
}

void tst_U_CarcacaPesagem::detailExitChecks() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, descriptionField);
    QFETCH(QString, description);
    // Oxen heavier than the medium class fall in no active class of any company.
    db().exec(QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                             "and PESO_FINAL > 1000"));
    show(1);
    typeLot(QStringLiteral("2"));
    // Built directly over MainTable, not through a double click; the list is then put in edit by
    // hand before the screen is shown.
    velko::TF_CarcacaPesagemDetalhe detail(m_screen->contexto(), *m_screen->MainTable);
    velko::db::Query* list = m_screen->MainTable;
    list->edit();
    auto* field = detail.findChild<velko::ui::DbEdit*>(edit);
    QVERIFY(field);
    detail.show();
    QApplication::setActiveWindow(&detail);
    QVERIFY(QTest::qWaitForWindowActive(&detail));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    detail.DBEdit4->setFocus(); // leaving the edit runs its check
    QTest::qWait(50);
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(list->fieldByName(descriptionField).asString(), description);
    if (!message.isEmpty())
        QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    // A Peso2 with no class also clears the class id.
    if (edit == QLatin1String("DBEdit7") && description.isEmpty())
        QCOMPARE(list->fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).asFloat(), 0.0);
    // cancel drops everything typed in the row, so nothing is written.
    list->cancel();
}

// F3 in a code field opens its search; the chosen code goes into the record with its description.
// In the number and weight fields F3 does nothing.
void tst_U_CarcacaPesagem::detailSearches() {
    show(1);
    typeLot(QStringLiteral("2"));
    velko::TF_CarcacaPesagemDetalhe detail(m_screen->contexto(), *m_screen->MainTable);
    velko::db::Query* list = m_screen->MainTable;
    list->edit();
    detail.show();
    QApplication::setActiveWindow(&detail);
    QVERIFY(QTest::qWaitForWindowActive(&detail));
    QStringList offered;
    // Copies the second column of each offered row, picks code 2 and confirms.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        found->locate(QStringLiteral("Código"), velko::db::Variant(2));
        m_search->B_OK->click();
    });
    detail.DBEdit2->setFocus();
    // F3 in the typification field opens its search.
    QTest::keyClick(detail.DBEdit2, Qt::Key_F3);
    QVERIFY(offered.contains(QStringLiteral("EXPORTACAO")));
    QCOMPARE(list->fieldByName(QStringLiteral("ID_TIPIFICACAO_GADO")).asInteger(), 2);
    QCOMPARE(list->fieldByName(QStringLiteral("DESCRICAO_TIPIFICACAO")).asString(),
             QStringLiteral("EXPORTACAO"));
    // The classes offered are those of the record's species only.
    offered.clear();
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        m_search->B_Cancela->click();
    });
    // DBEdit8's search offers only classes of the record's species, all starting with BOI in the
    // demo.
    detail.DBEdit8->setFocus();
    QTest::keyClick(detail.DBEdit8, Qt::Key_F3);
    QVERIFY(!offered.isEmpty());
    for (const QString& c : offered)
        QVERIFY2(c.startsWith(QStringLiteral("BOI")), qPrintable(c));
    // The number and weight fields open no search on F3.
    for (velko::ui::DbEdit* e : {detail.DBEdit4, detail.DBEdit5, detail.DBEdit6, detail.DBEdit7}) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_F3);
        QVERIFY(!QApplication::activeModalWidget());
    }
    // cancel leaves the row as it was before the searches.
    list->cancel();
}

void tst_U_CarcacaPesagem::filterFollowsTheLotAndShowsItself_data() {
    QTest::addColumn<QString>("typed"); // the value of "Peso1 MAIOR", as the list shows numbers
    QTest::addColumn<int>("onLot2");
    QTest::addColumn<int>("onLot3");
    // Above 145.5: 2 of lot 2's carcasses and 1 of lot 3's.
    QTest::newRow("some carcasses pass") << QStringLiteral("145,5") << 2 << 1;
    // Above 1000.5 no carcass of either lot passes.
    QTest::newRow("none passes") << QStringLiteral("1.000,5") << 0 << 0;
}

void tst_U_CarcacaPesagem::filterFollowsTheLotAndShowsItself() {
    QFETCH(QString, typed);
    QFETCH(int, onLot2);
    QFETCH(int, onLot3);
    // Registers the filter dialog with the entry grid; the scope guard clears the factory when the
    // slot returns, also after a failed check.
    velko::TF_FiltroGlobal2::registerWithEntryGrid();
    const auto unregister = qScopeGuard([] { velko::TF_EntryGrid5::setFilterDialogFactory({}); });
    show(1);
    typeLot(QStringLiteral("2"));
    QVERIFY(m_screen->Panel_Filtro->isHidden());
    QStringList offered;
    int newRowAt = -1;
    // Any modal that is not the filter dialog is closed.
    velko::test::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<velko::TF_FiltroGlobal2*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // Two new rows: the second goes under the first.
        auto* insert = dialog->DBNavigator1->button(velko::ui::DbNavigator::Insert);
        // Two inserts and then removing the second leave one criterion row; newRowAt records that
        // the second insert went to position 1, under the first.
        insert->click();
        insert->click();
        newRowAt = dialog->Q_Criterio->recNo();
        dialog->Q_Criterio->remove();
        dialog->Q_Criterio->first();
        // The field combo of the first panel; its whole offered list is collected before Peso1 is
        // chosen.
        auto* campo = dialog->DBCtrlGrid1->panel(0)->findChild<velko::ui::DbComboBox*>("DBComboBox1");
        for (int i = 0; i < campo->count(); ++i)
            offered << campo->itemText(i);
        campo->setCurrentIndex(campo->findText(QStringLiteral("Peso1")));
        // activated is emitted by hand because setCurrentIndex alone does not emit it.
        Q_EMIT campo->activated(campo->currentIndex());
        auto* op = dialog->DBCtrlGrid1->panel(0)->findChild<velko::ui::DbComboBox*>("DBComboBox2");
        op->setCurrentIndex(op->findText(QStringLiteral("MAIOR")));
        Q_EMIT op->activated(op->currentIndex());
        auto* valor = dialog->DBCtrlGrid1->panel(0)->findChild<velko::ui::DbEdit*>("DBEdit1");
        valor->setFocus();
        // The value is typed the way the list shows numbers, with a decimal comma.
        QTest::keyClicks(valor, typed);
        dialog->B_OK->click();
    });
    // Ctrl+F on the list opens the filter dialog.
    QTest::keyClick(m_screen->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(newRowAt, 1);
    // The list's columns under their titles, the repeated one told apart; no hidden column.
    QCOMPARE(offered, (QStringList{"Gênero", "Número", "Peso1", "Número (2)", "Peso2", "Total", "Destino",
                                   "Destino B", "Qualidade", "Classificação"}));
    QCOMPARE(m_screen->MainTable->recordCount(), onLot2);
    QVERIFY(!m_screen->Panel_Filtro->isHidden());
    // The label shows the count out of the lot's 12 rows and the criterion as typed.
    QCOMPARE(m_screen->Label_Filtro->text(),
             QStringLiteral("Lista filtrada (%1 de 12 linhas): Peso1 MAIOR %2").arg(onLot2).arg(typed));
    // Lot 2 still offers the import.
    QCOMPARE(m_screen->bImportarCarcaca->text(), QStringLiteral("&Importar Carcaças"));

    // Another lot keeps the filter, and says so; the lot's state is read from all its carcasses.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    typeLot(QStringLiteral("3"));
    QCOMPARE(m_screen->MainTable->recordCount(), onLot3);
    QCOMPARE(m_screen->Label_Filtro->text(),
             QStringLiteral("Lista filtrada (%1 de 6 linhas): Peso1 MAIOR %2").arg(onLot3).arg(typed));
    // The undo of lot 3's import is offered although the filter hides some of its carcasses, and
    // closing the lot stays allowed.
    QVERIFY(m_screen->importacaoDesfazivel());
    QCOMPARE(m_screen->bImportarCarcaca->text(), QStringLiteral("&Desfazer Importação"));
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
    QVERIFY(m_screen->SpeedButton3->isEnabled());
    // The head count counts all 6.
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("6"));
    // A refresh keeps the filter.
    m_screen->B_Localiza->click();
    QCOMPARE(m_screen->MainTable->recordCount(), onLot3);

    // Dropping it shows the whole lot again, in the same order.
    m_screen->B_LimpaFiltro->click();
    QVERIFY(m_screen->Panel_Filtro->isHidden());
    QCOMPARE(m_screen->MainTable->recordCount(), 6);
    // The first row is carcass 13, lot 3's first in unfiltered order.
    QCOMPARE(m_screen->MainTable->fieldByName("ID_CARCACA_PESAGEM").asInteger(), 13);
    QCOMPARE(m_screen->Q_Criterio_Filtro2->recordCount(), 0);
}

void tst_U_CarcacaPesagem::changeKeyOpensTheDetail_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message"); // what a row that does not open says
    QTest::newRow("open lot") << QStringLiteral("2") << true << QString();
    // The imported lot still opens, its weights read-only there.
    QTest::newRow("imported lot") << QStringLiteral("3") << true << QString();
    // The closed lot refuses with the closed-lot box.
    QTest::newRow("closed lot") << QStringLiteral("7") << false
                                << QStringLiteral(
                                       "Atenção!\nEste Lote já está encerrado. Portanto não pode ser "
                                       "alterado.\nPara alterá-lo, clique no botão \"Liberar\".");
}

void tst_U_CarcacaPesagem::changeKeyOpensTheDetail() {
    QFETCH(QString, lot);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    show(1);
    typeLot(lot);
    velko::ui::DbGrid* grid = m_screen->DBGrid1;
    grid->setFocus();
    // Second row, column 0.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // The carcass of that row, which the detail must show.
    const int carcass = m_screen->MainTable->fieldByName("ID_CARCACA_PESAGEM").asInteger();
    QString opened;
    double shownCarcass = 0;
    velko::test::SeenBox box;
    // Handles the detail, the refusal box or anything else, closing each so the key press returns.
    velko::test::whenModal([&](QWidget* modal) {
        opened = modal->objectName();
        if (auto* detail = qobject_cast<velko::TF_CarcacaPesagemDetalhe*>(modal)) {
            // Read from the detail's own MainTable.
            shownCarcass = detail->MainTable->fieldByName("ID_CARCACA_PESAGEM").asFloat();
            detail->close();
        } else if (auto* mb = qobject_cast<QMessageBox*>(modal)) {
            box.shown = true;
            box.text = mb->text();
            mb->accept();
        } else {
            modal->close();
        }
    });
    // Alt+Return is the change key.
    QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier);
    if (opens) {
        QCOMPARE(opened, QStringLiteral("F_CarcacaPesagemDetalhe"));
        QCOMPARE(shownCarcass, double(carcass));
    } else {
        QVERIFY(box.shown);
        QCOMPARE(box.text, message);
    }
    // Enter alone still moves on to the next column.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // Return alone moves to column 1 and opens nothing.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(grid->currentIndex().column(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_U_CarcacaPesagem::rowStaysAfterADelete() {
    // Makes sure lot 2 carries no import mark, so its carcasses may be deleted.
    db().exec(
        QStringLiteral("update VELKO_PEC.LOTE_ABATE set PESAGENS_IMPORTADAS = 0 where ID_LOTE_ABATE = 2"));
    show(1);
    typeLot(QStringLiteral("2"));
    velko::ui::DbGrid* grid = m_screen->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(4, 0));
    // The value in column 0 of the next row, which must take the deleted row's place.
    const int below = m_screen->MainTable->valueAt(5, 0).toInt();
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    // 12 - 1 = 11 rows; row 4 stays current in the dataset and the grid, now holding the row that
    // was below.
    QCOMPARE(m_screen->MainTable->recordCount(), 11);
    QCOMPARE(m_screen->MainTable->recNo(), 4);
    QCOMPARE(m_screen->MainTable->fieldByName("ID_CARCACA_PESAGEM").asInteger(), below);
    QCOMPARE(grid->currentIndex().row(), 4);
}

namespace {
// One data row per refusal; the data table keeps it as int, and the slot casts it back.
enum class Refusal {
    WeightWithoutClass,
    WordAsWeight,
    EmptyDate,
    SearchAfterRefusedDate,
    DecimalLot,
    InactiveSpecies
};
}

void tst_U_CarcacaPesagem::messagesSayTheWayOut_data() {
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QStringList>("texts"); // the boxes shown, in order
    // Adds one data row with the refusal stored as int.
    const auto row = [](const char* name, Refusal r, QStringList texts) {
        QTest::newRow(name) << int(r) << texts;
    };
    // The same box twice, once for each click of B_Sair.
    row("weight without a class, on every exit", Refusal::WeightWithoutClass,
        {"Classificação Pesagem não cadastrada para a empresa selecionada.\nCorrija o peso, ou tecle Esc "
         "para "
         "desfazer a correção.",
         "Classificação Pesagem não cadastrada para a empresa selecionada.\nCorrija o peso, ou tecle Esc "
         "para "
         "desfazer a correção."});
    row("a word as a weight", Refusal::WordAsWeight,
        {"O Peso1 da carcaça não é um número: abc\nInforme um peso igual ou maior que zero."});
    row("empty slaughter date", Refusal::EmptyDate,
        {"A data do abate não foi informada.\nInforme a data do abate (dia/mês/ano)."});
    // The date box twice: on leaving the field, and again when the lot search is asked for.
    row("lot search after a refused date", Refusal::SearchAfterRefusedDate,
        {"Data do abate inválida: 31/02/2026\nInforme uma data existente (dia/mês/ano).",
         "Data do abate inválida: 31/02/2026\nInforme uma data existente (dia/mês/ano)."});
    // The comma lot gets a single box.
    row("decimal mark in the lot", Refusal::DecimalLot,
        {"Lote inválido: 1,5\nO número do lote é inteiro; informe-o sem vírgula."});
    row("inactive species in the detail, then Esc", Refusal::InactiveSpecies,
        {"Atenção! Esta espécie BUFALO está inativado no sistema!\nInforme uma espécie ativa, ou tecle Esc "
         "para "
         "desfazer a alteração da carcaça."});
}

void tst_U_CarcacaPesagem::messagesSayTheWayOut() {
    QFETCH(int, refusal);
    QFETCH(QStringList, texts);
    // Ox classes ending above 1000 are off for every company.
    db().exec(QStringLiteral("update VELKO_PEC.CLASSIFICACAO_PESAGEM set ATIVO = 0 where ID_ESPECIE_GADO = 1 "
                             "and PESO_FINAL > 1000"));
    allowHeavyHalves(); // the weight class refuses the 5,000 kg
    show(1);
    typeLot(QStringLiteral("2"));
    // Collects every box of the row, in order, each answered with Ok.
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    bool searchOpened = false;
    switch (Refusal(refusal)) {
    case Refusal::WeightWithoutClass:
        // 5,000 finds no class; each B_Sair stops at the refused post and keeps the screen.
        typeWeight(0, 2, QStringLiteral("5000"));
        m_screen->B_Sair->click();
        QVERIFY(m_screen->isVisible());
        m_screen->B_Sair->click();
        QVERIFY(m_screen->isVisible());
        // Esc drops the correction, as the box said; the screen then goes without a word.
        QTest::keyClick(m_screen->DBGrid1, Qt::Key_Escape);
        // The first Esc is taken by the cell editor and this second one cancels the row, as in
        // escapeInTheList.
        QTest::keyClick(m_screen->DBGrid1, Qt::Key_Escape);
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
        QCOMPARE(stored("PESO1", 1), 131.2);
        m_screen->B_Sair->click();
        QVERIFY(!m_screen->isVisible());
        break;
    // "abc" gives one box, nothing stored, and no modal left open.
    case Refusal::WordAsWeight:
        typeWeight(0, 2, QStringLiteral("abc"));
        m_screen->B_Localiza->click();
        QCOMPARE(stored("PESO1", 1), 131.2);
        QVERIFY(!QApplication::activeModalWidget());
        break;
    case Refusal::EmptyDate:
        m_screen->E_DataAbate->setFocus();
        m_screen->E_DataAbate->selectAll();
        // Deletes the whole date.
        QTest::keyClick(m_screen->E_DataAbate, Qt::Key_Delete);
        m_screen->NumEdit1->setFocus();
        QVERIFY(QTest::qWaitFor([&boxes] { return !boxes.texts.isEmpty(); }, 5000));
        break;
    case Refusal::SearchAfterRefusedDate:
        // Records whether a modal other than a box opened, such as the search, so the slot fails
        // if it did.
        velko::test::whenModal([&searchOpened](QWidget* modal) {
            searchOpened = !qobject_cast<QMessageBox*>(modal);
            modal->close();
        });
        m_screen->E_DataAbate->setFocus();
        m_screen->E_DataAbate->selectAll();
        QTest::keyClicks(m_screen->E_DataAbate, QStringLiteral("31022026"));
        m_screen->NumEdit1->setFocus();
        QVERIFY(QTest::qWaitFor([&boxes] { return !boxes.texts.isEmpty(); }, 5000));
        // The lot search button checks the refused date again and opens no search.
        m_screen->SpeedButton1->click();
        QTest::qWait(50);
        break;
    case Refusal::DecimalLot:
        // A comma in the lot is refused: lot 2 stays loaded, the text stays for correction and the
        // focus stays on the field.
        typeLot(QStringLiteral("1,5"));
        QTest::qWait(50);
        QCOMPARE(m_screen->loteCarregado(), 2.0);
        QCOMPARE(m_screen->NumEdit1->text(), QStringLiteral("1,5"));
        QVERIFY(m_screen->NumEdit1->hasFocus());
        break;
    case Refusal::InactiveSpecies: {
        // The detail built over MainTable, owned by this case so it goes when the case ends.
        auto detail =
            std::make_unique<velko::TF_CarcacaPesagemDetalhe>(m_screen->contexto(), *m_screen->MainTable);
        m_screen->MainTable->edit();
        detail->show();
        QApplication::setActiveWindow(detail.get());
        QVERIFY(QTest::qWaitForWindowActive(detail.get()));
        detail->DBEdit1->setFocus();
        detail->DBEdit1->selectAll();
        QTest::keyClicks(detail->DBEdit1, QStringLiteral("6"));
        // Leaving DBEdit1 runs the species check, which hands the focus back to it.
        detail->DBEdit4->setFocus();
        QTest::qWait(50);
        QVERIFY(QTest::qWaitFor([&detail] { return detail->DBEdit1->hasFocus(); }, 2000));
        // Esc from there closes the detail and cancels the row, so the species is back to 1.
        QTest::keyClick(detail->DBEdit1, Qt::Key_Escape);
        QVERIFY(!detail->isVisible());
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
        QCOMPARE(m_screen->MainTable->fieldByName("ID_ESPECIE_GADO").asInteger(), 1);
        break;
    }
    }
    // Compared as a whole list, so the number and order of the boxes both count.
    QCOMPARE(boxes.texts, texts);
    QVERIFY(!searchOpened);
}

// QTEST_MAIN builds a QApplication here, since QtWidgets is included and the slots need widgets.
QTEST_MAIN(tst_U_CarcacaPesagem)
#include "tst_U_CarcacaPesagem.moc"
