/*
 * Drives the carcass generation dialog opened over the weighing screen, each test running once per
 * engine row of the global data on a fresh library database made in init. A test calls show to
 * pick the company and load a lot, then openGenerationScreen, which builds the dialog from that
 * screen's context, so the two must come in that order. fill sets the dialog's values and
 * refreshes it, and the test then clicks Ok or tabs through the fields. Message boxes are answered
 * and recorded through BoxWatch or whenModal, and results are read back with SQL through db() and
 * carcasses.
 */
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbText.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemGerar.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::TF_CarcacaPesagemGerar;
using velko::TNumEdit;
using velko::test::TestDatabase;

// The carcass generation screen over the weighing screen of the demo plant of today: lot 1 has
// 10 animals received and no carcasses, lot 2 has 40 received and 12 carcasses numbered 1 to 24.
// The first company works with a band B destination and address; the second does not.
class tst_U_CarcacaPesagemGerar : public QObject {
    Q_OBJECT
private slots:
    // Every test runs once for each engine row added here, and init reads the engine of the
    // current row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void layoutFollowsTheCompany_data();
    void layoutFollowsTheCompany();
    void okOnlyWithEveryValue();
    void exitChecks_data();
    void exitChecks();
    void searches();
    void addressSearchWithoutSlaughterDate();
    void missingStation();
    void generation_data();
    void generation();
    void weighingTimes_data();
    void weighingTimes();
    void deadCountPastTheHeads_data();
    void deadCountPastTheHeads();
    void refusedSeriesWriteNothing_data();
    void refusedSeriesWriteNothing();
    void exhaustedLot();
    void noWeightClass();
    void fullCollectiveAddressStopsTheSeries();
    void onlyTheLoadedLot();
    void closedLotSaysWhy_data();
    void closedLotSaysWhy();
    void weighingScreenOpensIt();

private:
    void show(int company, const QString& lot);
    void openGenerationScreen();
    // Puts the values into the fields and refreshes the screen, as leaving the last field does.
    void fill(double especie, double quantidade, double destino, double tipificacao, double qualidade,
              double enderecoA, double enderecoB);
    // Types into a field and leaves it with Tab.
    void type(TNumEdit* field, const QString& text);
    // Counts the lot's rows straight from the database, whatever the screens show.
    int carcasses(int lot);
    TestDatabase& db() { return m_library->database(); }

    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
    std::unique_ptr<TF_CarcacaPesagemGerar> m_gerar;
};

// A new database for each test function and row, so carcasses written by one run are never counted
// by another; the global search pointer is set to m_search so F3 opens the instance the whenModal
// callbacks read.
void tst_U_CarcacaPesagemGerar::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
}

// Destroys in the reverse order of creation: the dialog before the weighing screen whose context
// it was built from, and the library last.
void tst_U_CarcacaPesagemGerar::cleanup() {
    m_gerar.reset();
    m_screen.reset();
    m_search.reset();
    m_library.reset();
}

// Typing the lot and moving the focus to the start time is what loads it; loteCarregado must then
// equal the lot as a number, for "2" that is 2.0.
void tst_U_CarcacaPesagemGerar::show(int company, const QString& lot) {
    m_library->dataModule().SetEmpresa(company);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    m_screen->NumEdit1->setFocus();
    QTest::keyClicks(m_screen->NumEdit1, lot);
    m_screen->E_HorarioInicio->setFocus();
    QCOMPARE(m_screen->loteCarregado(), lot.toDouble());
}

// Needs show first, since the dialog is built from m_screen's context; it is shown non-modally, so
// it is made active by hand before the wait.
void tst_U_CarcacaPesagemGerar::openGenerationScreen() {
    m_gerar = std::make_unique<TF_CarcacaPesagemGerar>(m_screen->contexto());
    m_gerar->show();
    QApplication::setActiveWindow(m_gerar.get());
    QVERIFY(QTest::qWaitForWindowActive(m_gerar.get()));
}

// No field is left here, so AtualizaTela runs once at the end to enable or disable Ok from all
// seven values together.
void tst_U_CarcacaPesagemGerar::fill(double especie, double quantidade, double destino, double tipificacao,
                                     double qualidade, double enderecoA, double enderecoB) {
    m_gerar->NumEdit2->setValue(especie);
    m_gerar->NumEdit3->setValue(quantidade);
    m_gerar->NumEdit4->setValue(destino);
    m_gerar->NumEdit6->setValue(tipificacao);
    m_gerar->NumEdit5->setValue(qualidade);
    m_gerar->NumEdit7->setValue(enderecoA);
    m_gerar->edtEnderecoB->setValue(enderecoB);
    m_gerar->AtualizaTela();
}

// Fails at once if the field cannot take the focus; the final Tab is what leaves the field and
// runs its check.
void tst_U_CarcacaPesagemGerar::type(TNumEdit* field, const QString& text) {
    field->setFocus();
    QVERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

int tst_U_CarcacaPesagemGerar::carcasses(int lot) {
    return db()
        .value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1")
                   .arg(lot))
        .toInt();
}

// Company 1 with lot 2 works with band B; company 2 with lot 5 does not.
void tst_U_CarcacaPesagemGerar::layoutFollowsTheCompany_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("bandB");
    QTest::newRow("band B destination") << 1 << "2" << true;
    QTest::newRow("no band B") << 2 << "5" << false;
}

// Until the first refresh the screen shows its design; then the band B controls and the captions
// follow the company's parameter. The header is the weighing screen's lot; Tab goes the design's way.
void tst_U_CarcacaPesagemGerar::layoutFollowsTheCompany() {
    QFETCH(int, company);
    QFETCH(QString, lot);
    QFETCH(bool, bandB);
    show(company, lot);
    openGenerationScreen();
    QCOMPARE(m_gerar->windowTitle(), QStringLiteral("Carcaça Pesagem - Gerar"));
    QCOMPARE(m_gerar->SpeedButton6->text(), QStringLiteral("&Ok"));
    QVERIFY(m_gerar->SpeedButton6->isEnabled());
    // Checked for both rows, so company 2 also starts with the band B controls shown.
    QVERIFY(m_gerar->pnlTipificacao->isVisible() && m_gerar->edtEnderecoB->isVisible());
    QCOMPARE(m_gerar->lblEnderecoA->text(), QStringLiteral("Endereço Banda A"));
    QCOMPARE(m_gerar->Label6->text(), QStringLiteral(" Destino A"));
    // The lot as typed, its sequence beside it (lot 5 is the first of its company's day).
    QCOMPARE(m_gerar->DBText_Lote->text(), lot);
    // Lot 2 is the second lot of company 1's day, so its sequence is 2.
    QCOMPARE(m_gerar->DBText_Sequencia->text(), company == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    QVERIFY(m_gerar->DBText_Pecuarista->text().contains(QStringLiteral(" - ")));
    // Every field, the optional ones too, starts at 0.
    for (TNumEdit* f :
         {m_gerar->NumEdit2, m_gerar->NumEdit3, m_gerar->NumEdit4, m_gerar->NumEdit5, m_gerar->NumEdit6,
          m_gerar->NumEdtOcorrencia, m_gerar->NumEdit7, m_gerar->edtEnderecoB, m_gerar->edtTipificacaoB})
        QCOMPARE(f->value(), 0.0);
    if (company == 1)
        m_gerar->grab().save(QStringLiteral("/tmp/velko-gerar.png"));

    // Tab order: species, quantity, destination A, typification, quality, occurrence, address A,
    // address B, destination B. Leaving the quantity refreshes the screen: without band B the
    // hidden controls take no focus from then on.
    QList<QWidget*> order = {m_gerar->NumEdit2, m_gerar->NumEdit3, m_gerar->NumEdit4,
                             m_gerar->NumEdit6, m_gerar->NumEdit5, m_gerar->NumEdtOcorrencia,
                             m_gerar->NumEdit7};
    if (bandB)
        order << m_gerar->edtEnderecoB << m_gerar->edtTipificacaoB;
    order << m_gerar->NumEdit2;
    m_gerar->NumEdit2->setFocus();
    // Each Tab from the current focus must land on the next entry; without band B the two band B
    // fields are not in the list.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leaves a field: the first refresh
    QCOMPARE(m_gerar->pnlTipificacao->isVisible(), bandB);
    QCOMPARE(m_gerar->edtEnderecoB->isVisible(), bandB);
    QCOMPARE(m_gerar->lblEnderecoB->isVisible(), bandB);
    QCOMPARE(m_gerar->txtEnderecoB->isVisible(), bandB);
    QCOMPARE(m_gerar->btnEnderecoB->isVisible(), bandB);
    QCOMPARE(m_gerar->lblEnderecoA->text(),
             bandB ? QStringLiteral("Endereço Banda A") : QStringLiteral("Endereço"));
    QCOMPARE(m_gerar->Label6->text(), bandB ? QStringLiteral("Destino A") : QStringLiteral("Destino"));
    // Every value is still 0, so the refresh leaves Ok disabled.
    QVERIFY(!m_gerar->SpeedButton6->isEnabled());
}

// "&Ok" is offered only while the lot, species, quantity, destination A, quality and carcass
// typification are all given.
void tst_U_CarcacaPesagemGerar::okOnlyWithEveryValue() {
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    // The zero addresses show that the addresses are not among Ok's conditions.
    fill(1, 2, 1, 1, 1, 0, 0);
    QVERIFY(m_gerar->SpeedButton6->isEnabled());
    // One required field at a time: 0 and a refresh disable Ok, its value back and a refresh
    // enable it again, so each field alone decides.
    for (TNumEdit* f :
         {m_gerar->NumEdit2, m_gerar->NumEdit3, m_gerar->NumEdit4, m_gerar->NumEdit5, m_gerar->NumEdit6}) {
        const double kept = f->value();
        f->setValue(0);
        m_gerar->AtualizaTela();
        QVERIFY2(!m_gerar->SpeedButton6->isEnabled(), qPrintable(f->objectName()));
        f->setValue(kept);
        m_gerar->AtualizaTela();
        QVERIFY(m_gerar->SpeedButton6->isEnabled());
    }
    // The optional values do not matter.
    m_gerar->NumEdtOcorrencia->setValue(0);
    m_gerar->edtTipificacaoB->setValue(0);
    m_gerar->AtualizaTela();
    QVERIFY(m_gerar->SpeedButton6->isEnabled());
}

// Each row gives the field's object name, the text typed, the label that shows the description,
// the expected box text (empty for none), the description shown and the value left in the field.
void tst_U_CarcacaPesagemGerar::exitChecks_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("kept");
    QTest::newRow("species") << "NumEdit2"
                             << "2"
                             << "Label8" << QString() << "VACA" << 2.0;
    QTest::newRow("inactive species")
        << "NumEdit2"
        << "6"
        << "Label8"
        << "Atenção! Este gênero BUFALO está inativado no sistema!" << QString() << 6.0;
    // Code 99 has no species, so the name in the message is empty and two spaces meet.
    QTest::newRow("species that does not exist")
        << "NumEdit2"
        << "99"
        << "Label8"
        << "Atenção! Este gênero  está inativado no sistema!" << QString() << 99.0;
    QTest::newRow("destination A") << "NumEdit4"
                                   << "2"
                                   << "Label10" << QString() << "EXPORTACAO" << 2.0;
    // A destination code without a row raises no box: the description is empty and 99 stays in the
    // field.
    QTest::newRow("destination without a row") << "NumEdit4"
                                               << "99"
                                               << "Label10" << QString() << QString() << 99.0;
    QTest::newRow("destination B") << "edtTipificacaoB"
                                   << "5"
                                   << "lblTipificacaoB" << QString() << "DESCLASSIFICADO" << 5.0;
    QTest::newRow("quality") << "NumEdit5"
                             << "3"
                             << "Label11" << QString() << "TERCEIRA" << 3.0;
    QTest::newRow("typification") << "NumEdit6"
                                  << "2"
                                  << "Label17" << QString() << "SUBCONVEXA" << 2.0;
    // A refused code shows "-" as its description and keeps the typed number for retyping.
    QTest::newRow("typification without a row") << "NumEdit6"
                                                << "9"
                                                << "Label17"
                                                << "Tipificação Inválida!"
                                                << "-" << 9.0;
    QTest::newRow("occurrence") << "NumEdtOcorrencia"
                                << "3"
                                << "lblOcorrencia" << QString() << "FRATURA" << 3.0;
    QTest::newRow("occurrence without a row") << "NumEdtOcorrencia"
                                              << "9"
                                              << "lblOcorrencia"
                                              << "Ocorrência Inválida!"
                                              << "-" << 9.0;
    QTest::newRow("address A") << "NumEdit7"
                               << "5"
                               << "Label19" << QString() << "C02 TRILHO 01" << 5.0;
    QTest::newRow("address A not available") << "NumEdit7"
                                             << "9"
                                             << "Label19"
                                             << "Endereço Inválido!"
                                             << "-" << 9.0;
    QTest::newRow("address B") << "edtEnderecoB"
                               << "1"
                               << "txtEnderecoB" << QString() << "C01 TRILHO 01" << 1.0;
    QTest::newRow("address B not available") << "edtEnderecoB"
                                             << "999"
                                             << "txtEnderecoB"
                                             << "Endereço Inválido!"
                                             << "-" << 999.0;
}

// Leaving a code field shows its description, or refuses it with its message and puts the focus
// back with the typed number kept for retyping.
void tst_U_CarcacaPesagemGerar::exitChecks() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, description);
    QFETCH(double, kept);
    show(1, QStringLiteral("2"));
    openGenerationScreen();
    // Field and label are found by object name, so a renamed widget fails here rather than later.
    auto* edit = m_gerar->findChild<TNumEdit*>(field);
    auto* text = m_gerar->findChild<QLabel*>(label);
    QVERIFY(edit && text);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    type(edit, typed);
    // A short wait so a box raised after the Tab is shown and answered before the comparison.
    QTest::qWait(50);
    // An empty message column means no box at all.
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(text->text(), description);
    QCOMPARE(edit->value(), kept);
    // The focus returns to the field after the box, so it is waited for.
    if (!message.isEmpty())
        QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000));
}

// F3 opens the field's search; the chosen row fills the field and its description. The address
// search offers the addresses available for the slaughter day.
void tst_U_CarcacaPesagemGerar::searches() {
    show(1, QStringLiteral("2"));
    openGenerationScreen();
    QStringList offered;
    // Runs when the search dialog opens: records column 1 of every row offered, selects code 3 and
    // confirms.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        found->locate(QStringLiteral("Código"), velko::db::Variant(3));
        m_search->B_OK->click();
    });
    m_gerar->NumEdit2->setFocus();
    QTest::keyClick(m_gerar->NumEdit2, Qt::Key_F3);
    QVERIFY(offered.contains(QStringLiteral("BOI")));
    QVERIFY(!offered.contains(QStringLiteral("BUFALO"))); // inactive
    QCOMPARE(m_gerar->NumEdit2->value(), 3.0);
    QCOMPARE(m_gerar->Label8->text(), QStringLiteral("NOVILHA"));

    offered.clear();
    // The same for the address search, this time choosing code 5.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        found->locate(QStringLiteral("Código"), velko::db::Variant(5));
        m_search->B_OK->click();
    });
    m_gerar->NumEdit7->setFocus();
    QTest::keyClick(m_gerar->NumEdit7, Qt::Key_F3);
    // Carcass rooms of the company only: no stock room, no inactive address or room.
    QVERIFY(offered.contains(QStringLiteral("C02 TRILHO 01")));
    QVERIFY(!offered.contains(QStringLiteral("C04 PRATELEIRA 01")));
    QVERIFY(!offered.contains(QStringLiteral("C01 TRILHO 03 (INATIVO)")));
    QVERIFY(!offered.contains(QStringLiteral("U2 C01 TRILHO 01")));
    QCOMPARE(m_gerar->NumEdit7->value(), 5.0);
    QCOMPARE(m_gerar->Label19->text(), QStringLiteral("C02 TRILHO 01"));

    // A cancelled search changes nothing; F3 in the quantity opens nothing.
    velko::test::whenModal([&](QWidget*) { m_search->B_Cancela->click(); });
    m_gerar->NumEdtOcorrencia->setFocus();
    QTest::keyClick(m_gerar->NumEdtOcorrencia, Qt::Key_F3);
    QCOMPARE(m_gerar->NumEdtOcorrencia->value(), 0.0);
    m_gerar->NumEdit3->setFocus();
    QTest::keyClick(m_gerar->NumEdit3, Qt::Key_F3);
    // F3 in the quantity opens no search, so no modal is active afterwards.
    QVERIFY(!QApplication::activeModalWidget());
}

// Without a slaughter date the address search says so and opens nothing.
void tst_U_CarcacaPesagemGerar::addressSearchWithoutSlaughterDate() {
    show(1, QStringLiteral("2"));
    // The date is cleared before the dialog is built, so the context it takes has no slaughter
    // date.
    m_screen->E_DataAbate->clear();
    openGenerationScreen();
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // The address button is used here rather than F3; the box is the only thing shown.
    m_gerar->b_Enderecamento->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("É necessário informar a Data de Abate!")});
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_gerar->NumEdit7->value(), 0.0);
}

// A workstation without scale settings for the company: leaving a field says so; a series
// writes nothing.
void tst_U_CarcacaPesagemGerar::missingStation() {
    // With every scale parameter row deleted, no workstation is set up for any company.
    db().exec(QStringLiteral("DELETE FROM VELKO_PCP.PARAMETRO_BALANCA"));
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // Leaving the quantity is enough to raise the workstation message.
    type(m_gerar->NumEdit3, QStringLiteral("2"));
    QTest::qWait(50);
    const QString message = QStringLiteral(
        "Atenção!\nEstação de Trabalho não cadastrada. \nRealize o cadastro da Estação antes de prosseguir!");
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Atenção")});
    // These values are set without a refresh, so Ok keeps the state it had.
    for (TNumEdit* f : {m_gerar->NumEdit2, m_gerar->NumEdit4, m_gerar->NumEdit5, m_gerar->NumEdit6,
                        m_gerar->NumEdit7, m_gerar->edtEnderecoB})
        f->setValue(1);
    QVERIFY(m_gerar->SpeedButton6->isEnabled()); // the refused refresh left it as designed
    boxes.texts.clear();
    // Ok gives the same message, and neither carcasses nor the lot's start time are written.
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(carcasses(1), 0);
    QVERIFY(db().value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
}

// Lot 2 holds 12 carcasses numbered 1 to 24, so two heads get 25 and 26, then 27 and 28, 14 in
// all; with carcass 3 at 40 and 41, three heads start at 42, 15 in all; with only its half A at
// 51, one head gets 52 and 53, 13 in all.
void tst_U_CarcacaPesagemGerar::generation_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("before"); // run before the screen opens
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<int>("listed"); // carcasses of the lot afterwards
    QTest::newRow("lot without carcasses") << "1" << QString() << 3 << 1 << 3;
    QTest::newRow("after the highest half B") << "2" << QString() << 2 << 25 << 14;
    QTest::newRow("after a higher half A")
        << "2"
        << "UPDATE VELKO_PEC.CARCACA_PESAGEM SET CARCACA1 = 40, CARCACA2 = 41 WHERE ID_CARCACA_PESAGEM = 3"
        << 3 << 42 << 15;
    QTest::newRow("half A above every half B")
        << "2"
        << "UPDATE VELKO_PEC.CARCACA_PESAGEM SET CARCACA1 = 51 WHERE ID_CARCACA_PESAGEM = 3" << 1 << 52 << 13;
}

// Each head gets two numbers after the lot's highest, both weights 0, the values of the screen,
// the company's tare and the weight class of 0.01; the slaughter record takes the defaults; the
// lot takes the weighing screen's times; the weighing screen is reloaded.
void tst_U_CarcacaPesagemGerar::generation() {
    QFETCH(QString, lot);
    QFETCH(QString, before);
    QFETCH(int, quantity);
    QFETCH(int, firstNumber);
    QFETCH(int, listed);
    if (!before.isEmpty())
        db().exec(before);
    // The new rows are found as those with an id above the highest one before the series.
    const double lastId =
        db().value(QStringLiteral("SELECT MAX(ID_CARCACA_PESAGEM) FROM VELKO_PEC.CARCACA_PESAGEM"))
            .toDouble();
    show(1, lot);
    // QDate::toString copies the digits and colons unchanged, so this gives today's date at
    // 06:15:00.
    m_screen->E_HorarioInicio->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy 06:15:00")));
    m_screen->E_HorarioTermino->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy 07:45:30")));
    openGenerationScreen();
    // Species 1, the quantity, destination A 2, typification 3, quality 2, address A 1, address B
    // 5; destination B 5 and occurrence 4 follow without another refresh.
    fill(1, quantity, 2, 3, 2, 1, 5);
    m_gerar->edtTipificacaoB->setValue(5);
    m_gerar->NumEdtOcorrencia->setValue(4);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts, QStringList());

    velko::db::Connection& c = db().connection();
    auto rows = c.execute(
        QStringLiteral(
            "SELECT C.CARCACA1, C.CARCACA2, C.PESO1, C.PESO2, C.ID_ESPECIE_GADO, C.ID_TIPIFICACAO_GADO, "
            "C.ID_TIPIFICACAO_GADO_B, C.ID_TIPIFICACAO_CARCACA, C.ID_QUALIDADE_CARCACA, "
            "C.ID_OCORRENCIA_ABATE, C.ID_ENDERECO_ALMOXARIFADO, C.ID_ENDERECO_ALMOXARIFADO_B, C.ORIGEM, "
            "C.MODIFICADO, C.TARA, C.ID_CLASSIFICACAO_PESAGEM, C.NOME_TERMINAL, R.ID_QUALIDADE, "
            "R.ID_TIPIFICACAO, R.ID_TIPIFICACAO_B, R.ID_ENDERECO_ALMOXARIFADO, "
            "R.ID_ENDERECO_ALMOXARIFADO_B, R.ID_ESPECIE, R.DATA_PESAGEM_BANDA_A "
            "FROM VELKO_PEC.CARCACA_PESAGEM C LEFT JOIN VELKO_PEC.REGISTRO_ABATE R "
            "ON R.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM "
            "WHERE C.ID_CARCACA_PESAGEM > :LAST ORDER BY C.ID_CARCACA_PESAGEM"),
        TestDatabase::params({{QStringLiteral("LAST"), velko::db::Variant(lastId)}}));
    int n = 0;
    while (rows->next()) {
        auto v = [&rows](int column) { return rows->value(column); };
        // Head n gets firstNumber + 2n and the number after it: the second head of the 25 row gets
        // 27 and 28.
        QCOMPARE(v(0).toInt(), firstNumber + 2 * n);
        QCOMPARE(v(1).toInt(), firstNumber + 2 * n + 1);
        QCOMPARE(v(2).toDouble(), 0.0);
        QCOMPARE(v(3).toDouble(), 0.0);
        // Columns 4 to 11 in query order: species 1, destination A 2, destination B 5,
        // typification 3, quality 2, occurrence 4, address A 1, address B 5, as set on the screen.
        const QList<int> expected = {1, 2, 5, 3, 2, 4, 1, 5};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(v(4 + i).toInt(), expected[i]);
        QCOMPARE(v(12).toString(), QStringLiteral("M"));
        QCOMPARE(v(13).toInt(), 0);
        QCOMPARE(v(14).toDouble(), 1.5);
        QCOMPARE(v(15).toInt(), 111); // BOI LEVE of the first company
        QCOMPARE(v(16).toString(), velko::ObtemNomeTerminal());
        // Columns 17 to 22 of the slaughter record: quality 2, destination A 2, destination B 5,
        // address A 1, address B 5, species 1.
        const QList<int> record = {2, 2, 5, 1, 5, 1};
        for (int i = 0; i < record.size(); ++i)
            QCOMPARE(v(17 + i).toInt(), record[i]);
        // The band A weighing date must be set, but its value is not compared.
        QVERIFY(!v(23).isNull());
        ++n;
    }
    // Exactly the requested number of rows was written, no more.
    QCOMPARE(n, quantity);
    QCOMPARE(carcasses(lot.toInt()), listed);
    // The lot takes the weighing screen's start, 06:15 today, and below its end, 07:45:30 today.
    QCOMPARE(
        db().value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1")
                       .arg(lot))
            .toDateTime(),
        QDateTime(QDate::currentDate(), QTime(6, 15)));
    QCOMPARE(
        db().value(
                QStringLiteral("SELECT DATA_FIM FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1").arg(lot))
            .toDateTime(),
        QDateTime(QDate::currentDate(), QTime(7, 45, 30)));
    // The weighing screen lists them; this screen stays with its values for another series.
    QCOMPARE(m_screen->MainTable->recordCount(), listed);
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QString::number(listed));
    QVERIFY(m_gerar->isVisible());
    QCOMPARE(m_gerar->NumEdit3->value(), double(quantity));
    if (lot == QLatin1String("1"))
        m_gerar->grab().save(QStringLiteral("/tmp/velko-gerar-serie.png"));
}

// An end equal to the start is accepted; only an end before the start is refused.
void tst_U_CarcacaPesagemGerar::weighingTimes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("refused");
    QTest::newRow("end after start") << "06:15:00"
                                     << "07:45:30" << false;
    QTest::newRow("end at the start") << "06:15:00"
                                      << "06:15:00" << false;
    QTest::newRow("end before start") << "07:45:30"
                                      << "06:15:00" << true;
}

// The lot's weighing ends after it starts: a series with the end before the start writes nothing,
// not even the times, and says which times it refused.
void tst_U_CarcacaPesagemGerar::weighingTimes() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, refused);
    show(1, QStringLiteral("1"));
    // The date part ends in a space so that a time can be appended.
    const QString day = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy "));
    m_screen->E_HorarioInicio->setText(day + start);
    m_screen->E_HorarioTermino->setText(day + end);
    openGenerationScreen();
    fill(1, 2, 1, 1, 1, 1, 1);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    if (refused) {
        // In the message %1 is the end and %2 the start, both as typed on the weighing screen.
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("O horário de término da pesagem (%1) é anterior ao "
                                            "horário de início (%2).\nCorrija os horários na tela "
                                            "de pesagem.")
                                 .arg(day + end, day + start)});
        // Refused: no carcass and no end time on lot 1.
        QCOMPARE(carcasses(1), 0);
        QVERIFY(
            db().value(QStringLiteral("SELECT DATA_FIM FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
        return;
    }
    // Accepted: two carcasses, and the typed end stored as the lot's DATA_FIM.
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(carcasses(1), 2);
    QCOMPARE(db().value(QStringLiteral("SELECT DATA_FIM FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                 .toDateTime(),
             QDateTime::fromString(day + end, QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

// Lot 1 received 10 heads: 10 fits and asks nothing; 16 asks, Yes writes all 16 and No writes
// none.
void tst_U_CarcacaPesagemGerar::deadCountPastTheHeads_data() {
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("written");
    QTest::newRow("within the heads") << 10 << int(QMessageBox::Yes) << false << 10;
    QTest::newRow("past the heads, goes on") << 16 << int(QMessageBox::Yes) << true << 16;
    QTest::newRow("past the heads, stops") << 16 << int(QMessageBox::No) << true << 0;
}

// The first company records dead animals, so its lots are not limited to the heads received; a
// series past them (lot 1 received 10) is said first, with the counts, and the operator decides.
void tst_U_CarcacaPesagemGerar::deadCountPastTheHeads() {
    QFETCH(int, quantity);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, written);
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    fill(1, quantity, 1, 1, 1, 1, 1);
    velko::test::BoxWatch boxes(static_cast<QMessageBox::StandardButton>(answer));
    m_gerar->SpeedButton6->click();
    // The counts in the text are fixed at 16 and 10, since only the rows with 16 heads expect the
    // question.
    const QStringList expected{QStringLiteral(
        "Atenção! Quantidade de animais informada (16) ultrapassa a quantidade restante do Lote (10), "
        "(Recebidas = 10) - (Pesadas = 0).\nO lote só será encerrado com a contagem dos animais mortos "
        "conferida.\nDeseja gerar as carcaças assim mesmo?")};
    QCOMPARE(boxes.texts, asked ? expected : QStringList());
    QCOMPARE(carcasses(1), written);
    // The weighing screen is reloaded with the rows written, none when the operator stopped.
    QCOMPARE(m_screen->MainTable->recordCount(), written);
    if (written == 0) {
        // Stopped before anything was written, the quantity ready for another count.
        QVERIFY(
            db().value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
        QVERIFY(QTest::qWaitFor([this] { return m_gerar->NumEdit3->hasFocus(); }, 2000));
    }
}

// Each row sets one field after a full refresh and expects its message, where %1 is the field's
// caption, or for an unknown code %1 is the code and %2 the caption.
void tst_U_CarcacaPesagemGerar::refusedSeriesWriteNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("É necessário informar o campo \"%1\".");
    const QString unknown = QStringLiteral("O código %1 informado no campo \"%2\" não está cadastrado.");
    QTest::newRow("species") << "NumEdit2" << 0.0 << missing.arg("Gênero");
    QTest::newRow("quantity") << "NumEdit3" << 0.0 << missing.arg("Quantidade de Cabeças");
    QTest::newRow("negative quantity")
        << "NumEdit3" << -2.0
        << "A quantidade informada no campo \"Quantidade de Cabeças\" (-2) não é válida.\nInforme uma "
           "quantidade de uma cabeça ou mais.";
    QTest::newRow("destination") << "NumEdit4" << 0.0 << missing.arg("Destino A");
    QTest::newRow("typification") << "NumEdit6" << 0.0 << missing.arg("Tipificação");
    QTest::newRow("quality") << "NumEdit5" << 0.0 << missing.arg("Qualidade");
    QTest::newRow("address A") << "NumEdit7" << 0.0 << "É necessário informar o Endereçamento.";
    // Company 1 works with band B, so address B is required here.
    QTest::newRow("address B with band B")
        << "edtEnderecoB" << 0.0 << "É necessário informar o Endereçamento da Banda B";
    QTest::newRow("unknown species") << "NumEdit2" << 99.0 << unknown.arg("99", "Gênero");
    QTest::newRow("unknown destination") << "NumEdit4" << 99.0 << unknown.arg("99", "Destino A");
    QTest::newRow("unknown quality") << "NumEdit5" << 7.0 << unknown.arg("7", "Qualidade");
    QTest::newRow("unknown typification") << "NumEdit6" << 7.0 << unknown.arg("7", "Tipificação");
    QTest::newRow("unknown occurrence") << "NumEdtOcorrencia" << 9.0 << unknown.arg("9", "Ocorrência");
    QTest::newRow("unknown destination B") << "edtTipificacaoB" << 9.0 << unknown.arg("9", "Destino B");
    QTest::newRow("address A not available") << "NumEdit7" << 9.0 << "Endereço Inválido!";
}

// A value that a series needs, cleared after the last refresh (so "&Ok" is still offered), or a
// code that does not exist, is refused with a message that names the field; nothing is written,
// not even the lot's times.
void tst_U_CarcacaPesagemGerar::refusedSeriesWriteNothing() {
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, message);
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    fill(1, 2, 1, 1, 1, 1, 1);
    QVERIFY(m_gerar->SpeedButton6->isEnabled());
    auto* edit = m_gerar->findChild<TNumEdit*>(field);
    QVERIFY(edit);
    // Changed after fill's refresh, so Ok stays enabled and the check is made in the click itself.
    edit->setValue(value);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(carcasses(1), 0);
    QVERIFY(db().value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
    // The focus goes to the refused field so it can be corrected.
    QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000));
}

// More heads than the lot has left: the lot check's message, nothing written, the quantity focused.
void tst_U_CarcacaPesagemGerar::exhaustedLot() {
    // With dead animals not recorded, a series past the heads is refused instead of asked.
    db().exec(QStringLiteral("UPDATE VELKO_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = 0"));
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    // 11 heads against the 10 left in lot 1.
    fill(1, 11, 1, 1, 1, 1, 1);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Operação não permitida! Quantidade de animais informada(11) "
                                        "ultrapassou a quantidade restante do Lote (10), "
                                        "(Recebidas = 10) - (Pesadas = 0)!")});
    QCOMPARE(carcasses(1), 0);
    QVERIFY(db().value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
    QVERIFY(QTest::qWaitFor([this] { return m_gerar->NumEdit3->hasFocus(); }, 2000));
    // Ten fit.
    boxes.texts.clear();
    // 10 is exactly what is left, so the series goes through without a box.
    m_gerar->NumEdit3->setValue(10);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(carcasses(1), 10);
}

// No weight class for 0.01: said once, nothing written.
void tst_U_CarcacaPesagemGerar::noWeightClass() {
    // Every weight class of species 2 is made inactive, and the series below uses species 2.
    db().exec(
        QStringLiteral("UPDATE VELKO_PEC.CLASSIFICACAO_PESAGEM SET ATIVO = 0 WHERE ID_ESPECIE_GADO = 2"));
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    fill(2, 3, 1, 1, 1, 1, 1);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada.")});
    QCOMPARE(carcasses(1), 0);
}

// A collective address with room for two carcasses: a series of five writes two, then the address
// check ends it with its message; the weighing screen shows the two.
void tst_U_CarcacaPesagemGerar::fullCollectiveAddressStopsTheSeries() {
    // Address 30 in room 2 with NUMERO_POSICOES 2, used below as both address A and address B.
    db().exec(QStringLiteral(
        "INSERT INTO VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, BUSCA, ID_CAMARA, "
        "CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES, MODO_ARMAZENAGEM, "
        "PERMITE_MISTURAR_PRODUTOS) VALUES (30, 'C02 TRILHO 09', 'C02T09', 2, 10, 1, 0, 'C', 2, 'C', 1)"));
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    // Five heads to address 30 on both bands.
    fill(1, 5, 1, 1, 1, 30, 30);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Operação não permitida! O Endereço (C02 TRILHO 09) é do tipo "
                                        "Coletivo com Capacidade para 2 Peças, e já existem 2 Peças "
                                        "endereçadas!")});
    // The first two carcasses stay written, and the series stops at the next one.
    QCOMPARE(carcasses(1), 2);
    QCOMPARE(m_screen->MainTable->recordCount(), 2);
    // The stop leaves the test's connection outside any transaction.
    QVERIFY(!db().connection().inTransaction());
}

// A lot number typed on the weighing screen and not yet checked is checked first; the series goes
// only into the lot loaded there.
void tst_U_CarcacaPesagemGerar::onlyTheLoadedLot() {
    show(1, QStringLiteral("1"));
    openGenerationScreen();
    fill(1, 2, 1, 1, 1, 1, 1);
    // The lot field becomes 6 without being left, so that lot is not loaded, and Ok has to check
    // it before writing anything.
    m_screen->NumEdit1->setValue(6); // no slaughter schedule
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_gerar->SpeedButton6->click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral(
                 "Operação não permitida!\nÉ necessário fazer a escala de abate antes da pesagem.")});
    QCOMPARE(carcasses(1), 0);
    // Neither the lot loaded before nor the one typed gets carcasses.
    QCOMPARE(carcasses(6), 0);
}

void tst_U_CarcacaPesagemGerar::closedLotSaysWhy_data() {
    QTest::addColumn<bool>("fromTheButton"); // the weighing screen's button, or the screen's Ok
    QTest::newRow("weighing screen's button") << true;
    QTest::newRow("generation's Ok") << false;
}

// Nothing goes into a closed lot, and the operator is told so: the weighing screen does not open the
// generation for it, and the generation's Ok (on a screen opened before) says it too.
void tst_U_CarcacaPesagemGerar::closedLotSaysWhy() {
    QFETCH(bool, fromTheButton);
    show(1, QStringLiteral("7"));
    const int before = carcasses(7);
    QStringList shown;
    QStringList texts;
    // Records each modal's object name and, for a message box, its text, then closes it so the
    // click that opened it returns.
    const auto watch = [&shown, &texts](QWidget* modal) {
        shown << modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            texts << box->text();
        modal->close();
    };
    if (fromTheButton) {
        velko::test::whenModal(watch);
        m_screen->bGerarCarcacas->click();
        // Exactly one modal: the box, and no generation dialog.
        QCOMPARE(shown.size(), 1);
        // No generation dialog was left as a child of the weighing screen.
        QVERIFY(m_screen->findChildren<TF_CarcacaPesagemGerar*>().isEmpty());
    } else {
        openGenerationScreen();
        fill(1, 2, 1, 1, 1, 1, 1);
        velko::test::whenModal(watch);
        m_gerar->SpeedButton6->click();
        QCOMPARE(shown.size(), 1);
    }
    QCOMPARE(texts, QStringList{QStringLiteral("Atenção!\nEste Lote já está encerrado. Portanto não pode ser "
                                               "alterado.\nPara alterá-lo, clique no botão \"Liberar\".")});
    // The lot keeps the carcass count it had before.
    QCOMPARE(carcasses(7), before);
}

// The weighing screen offers the generation and opens it for the loaded lot.
void tst_U_CarcacaPesagemGerar::weighingScreenOpensIt() {
    show(1, QStringLiteral("2"));
    QVERIFY(m_screen->bGerarCarcacas->isEnabled());
    QString opened;
    // The modal opened by the button must be the generation dialog; Sair closes it so the click
    // returns.
    velko::test::whenModal([&](QWidget* modal) {
        opened = modal->objectName();
        auto* gerar = qobject_cast<TF_CarcacaPesagemGerar*>(modal);
        QVERIFY(gerar);
        gerar->B_Sair->click();
    });
    m_screen->bGerarCarcacas->click();
    QCOMPARE(opened, QStringLiteral("F_CarcacaPesagemGerar"));
    // Once closed, no generation dialog stays under the weighing screen.
    QVERIFY(m_screen->findChildren<TF_CarcacaPesagemGerar*>().isEmpty());
}

QTEST_MAIN(tst_U_CarcacaPesagemGerar)
#include "tst_U_CarcacaPesagemGerar.moc"
