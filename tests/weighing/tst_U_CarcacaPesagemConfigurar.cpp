/*
 * Qt Test suite for the import-layout configuration dialog, which is opened over the weighing
 * screen's import record. Each test gets a new library database for the engine kind read from the
 * global data row, and a search dialog published through a global pointer. show() picks the
 * company and opens the weighing screen. openLayout() then builds the dialog over that screen's
 * record and puts the record into edit. Tests type into edits, work the mapping grid and press
 * buttons. They then check both the in-memory datasets and what the database holds, with BoxWatch
 * answering message boxes and whenModal driving modal dialogs. The mapping checker problema is
 * also called directly on hand-built rows.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbRadioGroup.h"
#include "platform/ui/DbText.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemConfigurar.h"
#include "weighing/import/ImportLayoutCheck.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::TF_CarcacaPesagemConfigurar;
using velko::db::Variant;
using velko::test::TestDatabase;

// The import layout of the demo plant: company 1 reads ";"-separated lines (configuration 1,
// mapping rows 1 to 11, "Peso 2" and "Data Abate" not imported), company 2 fixed-width lines.
class tst_U_CarcacaPesagemConfigurar : public QObject {
    Q_OBJECT
private slots:
    // Supplies the global data rows that init reads through VELKO_FETCH_GLOBAL_ENGINE; Qt Test
    // runs every test function once for each global row, so each test runs against each engine
    // kind listed.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void opensOnTheDefaults();
    // Each _data function fills the table that the test of the same name fetches column by column
    // with QFETCH, one run per newRow.
    void formatShowsItsPositionColumns_data();
    void formatShowsItsPositionColumns();
    void choosingAFormatSwitchesTheColumnsAtOnce();
    void exitChecks_data();
    void exitChecks();
    void emptyingTheDowngradeAgeLeavesTheDefaultAge();
    void addressOfTheLayoutsCompany();
    void searchWritesTheChosenCode();
    void mappingRowStoredWhenLeft();
    void mappingRowThatCannotBeStored();
    void closingWithAMappingRowThatCannotBeStored();
    void saveStoresTheRecord();
    void saveRefusedByTheServer();
    void saveRefusedForAMappingTheImportCannotRead();
    void mappingChecks_data();
    void mappingChecks();
    void companyWithoutALayout();
    void mappingRowRefusedWhenLeft_data();
    void mappingRowRefusedWhenLeft();
    void invalidDefaultRefusedOnSave_data();
    void invalidDefaultRefusedOnSave();
    void closedWithInvalidDefaultFocused_data();
    void closedWithInvalidDefaultFocused();

private:
    // Sets the company on the data module before building the weighing screen, so the screen is
    // created with that company already in place; waits until the screen is the active window.
    void show(int company);
    // The configuration screen over the weighing screen's record in edit, shown without a modal loop.
    void openLayout();
    // Types into an edit of the screen and leaves it, as the operator does.
    void type(velko::ui::DbEdit* edit, const QString& text);
    // Makes the server refuse every update of a table.
    void refuseUpdates(const QString& table);
    // Reads one column of a mapping row straight from the table by its id, bypassing the dialog's
    // dataset, so a test can tell a stored value from one that only sits in memory.
    Variant storedField(int mappingRow, const char* column);
    // The database owned by m_library; every direct SQL check and trigger goes through it.
    TestDatabase& db() { return m_library->database(); }
    // The weighing screen's import record; the dialog is built over this same dataset, so edits
    // made in the dialog show up here.
    velko::db::Query& record() { return *m_screen->Q_ImportacaoCarcaca; }
    // Row index of the mapping row whose NOME_CAMPO equals name, or -1 when no row has it.
    int rowOfField(const QString& name);

    // Created in init and released in cleanup in the reverse order; the screen and dialog exist
    // only after show() and openLayout().
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
    std::unique_ptr<TF_CarcacaPesagemConfigurar> m_layout;
};

// Runs before every test, so triggers, deletes and updates made by one test never reach the next,
// which gets a fresh database.
void tst_U_CarcacaPesagemConfigurar::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    // Publishes the search dialog through the global pointer; the searches opened by SB_Endereco
    // and F3 are then read through m_search->Query in the whenModal callbacks.
    velko::F_PesquisaGlobal5 = m_search.get();
}

// Runs after every test, including failed ones; several tests leave mapping rows in edit or with
// cached updates on purpose, so these are dropped before any widget is destroyed.
void tst_U_CarcacaPesagemConfigurar::cleanup() {
    if (m_layout) {
        // cancel ends the row's edit and cancelUpdates drops what was posted but not applied, so
        // nothing is left pending on the mapping dataset.
        m_layout->Q_ImportacaoCarcacaCampos->cancel();
        m_layout->Q_ImportacaoCarcacaCampos->cancelUpdates();
        m_layout->hide();
    }
    // Only done when the record is active; companyWithoutALayout deletes the layout, and tests
    // that fail early may never reach openLayout.
    if (m_screen && m_screen->Q_ImportacaoCarcaca->active()) {
        m_screen->Q_ImportacaoCarcaca->cancel();
        m_screen->Q_ImportacaoCarcaca->cancelUpdates();
    }
    // The dialog goes first because it was built over the screen's record and keeps it as
    // MainTable; the library goes last since the datasets run on its connection.
    m_layout.reset();
    m_screen.reset();
    m_search.reset();
    m_library.reset();
}

void tst_U_CarcacaPesagemConfigurar::show(int company) {
    m_library->dataModule().SetEmpresa(company);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    // A failed QVERIFY here only returns from this helper; the calling test keeps running, with
    // the failure already recorded.
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void tst_U_CarcacaPesagemConfigurar::openLayout() {
    // The dialog is given the screen's context and a reference to the screen's record, not a copy
    // of it.
    m_layout =
        std::make_unique<TF_CarcacaPesagemConfigurar>(m_screen->contexto(), *m_screen->Q_ImportacaoCarcaca);
    m_layout->MainTable = m_screen->Q_ImportacaoCarcaca;
    // The record is put in edit after the dialog is built, matching the state in which the
    // weighing screen's button shows it.
    record().edit();
    m_layout->show();
    // Focus changes, and with them the exit checks that type() relies on, only happen in the
    // active window, so the dialog is activated before any typing.
    QApplication::setActiveWindow(m_layout.get());
    QVERIFY(QTest::qWaitForWindowActive(m_layout.get()));
}

void tst_U_CarcacaPesagemConfigurar::type(velko::ui::DbEdit* edit, const QString& text) {
    // An edit on a hidden tab cannot take the focus, so the tab page that contains the edit is
    // made current first.
    for (int i = 0; i < m_layout->PageControl1->count(); ++i)
        if (m_layout->PageControl1->widget(i)->isAncestorOf(edit))
            m_layout->PageControl1->setCurrentIndex(i);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    // Selecting everything makes the typed text replace the old code instead of being added to it.
    edit->selectAll();
    // keyClicks with an empty string sends no key at all, so emptying the edit needs an explicit
    // Delete over the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    m_layout->CB_ValidarQuantidade->setFocus(); // leaving the edit runs its check
    // Lets the event loop process what leaving the edit set off, such as the message boxes
    // BoxWatch answers, before the test checks the record.
    QTest::qWait(20);
}

void tst_U_CarcacaPesagemConfigurar::refuseUpdates(const QString& table) {
    // The trigger name can hold no dot, so "VELKO_PEC.IMPORTACAO_CARCACA" becomes
    // VELKO_PEC_IMPORTACAO_CARCACA in RECUSA_VELKO_PEC_IMPORTACAO_CARCACA.
    const QString name = QString(table).replace(QLatin1Char('.'), QLatin1Char('_'));
    // On SQLite the schema-qualified name maps to one table whose dot is written "__", e.g.
    // VELKO_PEC__IMPORTACAO_CARCACA; the other engine gets a plpgsql function and a per-row
    // trigger, both in lower case. Each raises the text 'alteração recusada', which the tests then
    // look for in the message shown.
    if (db().kind() == velko::db::EngineKind::Sqlite)
        db().connection().engine().executeScript(
            QStringLiteral("CREATE TRIGGER RECUSA_%1 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, "
                           "'alteração recusada'); "
                           "END;")
                .arg(name, QString(table).replace(QLatin1Char('.'), QStringLiteral("__"))));
    else
        db().connection().engine().executeScript(
            QStringLiteral(
                "CREATE FUNCTION recusa_%1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "RAISE EXCEPTION 'alteração recusada'; END $$;"
                "CREATE TRIGGER recusa_%1 BEFORE UPDATE ON %2 FOR EACH ROW EXECUTE FUNCTION recusa_%1();")
                .arg(name.toLower(), table.toLower()));
}

// The column and the id are formatted into the SQL text rather than bound; the first arg fills %1
// with the column, the second fills %2 with the id.
Variant tst_U_CarcacaPesagemConfigurar::storedField(int mappingRow, const char* column) {
    return db().value(
        QStringLiteral(
            "select %1 from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS where ID_IMPORTACAO_CARCACA_CAMPOS = %2")
            .arg(QLatin1String(column))
            .arg(mappingRow));
}

int tst_U_CarcacaPesagemConfigurar::rowOfField(const QString& name) {
    velko::db::Query& q = *m_layout->Q_ImportacaoCarcacaCampos;
    const int nameColumn = q.fieldByName(QStringLiteral("NOME_CAMPO")).index();
    // Reads each row by index up to recordCount; the first matching row wins.
    for (int row = 0; row < q.recordCount(); ++row)
        if (q.valueAt(row, nameColumn).toString() == name)
            return row;
    return -1;
}

// The record's codes come with their descriptions; the screen opens on the defaults with the
// company's mapping rows in line order.
void tst_U_CarcacaPesagemConfigurar::opensOnTheDefaults() {
    // Company 1, whose layout is delimited with eleven mapping rows.
    show(1);
    openLayout();
    QCOMPARE(m_layout->PageControl1->currentWidget(), m_layout->TS_ValoresPadrao);
    // B_Novo stays hidden: the dialog only edits an existing layout, as companyWithoutALayout also
    // shows.
    QVERIFY(!m_layout->B_Novo->isVisible());
    // Each code in the record is paired with the description looked up for it; the table lists
    // field names and the text expected in them.
    const std::pair<const char*, const char*> shown[] = {
        {"DESCRICAO_ESPECIE", "BOI"},
        {"CODIGO_IDADE", "2D"},
        {"DESCRICAO_IDADE", "DOIS DENTES"},
        {"DESCRICAO_ENDERECO", "C01 TRILHO 01"},
        {"RAZAO_SOCIAL_FORNECEDOR", "BALANCAS PRECISAO INDUSTRIAL LTDA"},
        {"CODIGO_IDADE_REBAIXA", "DL"},
        {"DESCRICAO_ESPECIE_FEMEA", "VACA"},
        {"DESCRICAO_ESPECIE_MACHO", "TOURO"},
        {"DESCRICAO_FEMEA_ORIGEM", "NOVILHA"},
        {"DESCRICAO_MACHO_ORIGEM", "NOVILHO"},
    };
    for (const auto& [field, text] : shown)
        QCOMPARE(record().fieldByName(QLatin1String(field)).asString(), QString::fromUtf8(text));
    QCOMPARE(m_layout->DT_Especie->text(), QStringLiteral("BOI"));
    QVERIFY(m_layout->CB_ValidarQuantidade->isChecked());
    // Index 1 is the delimited format: choosingAFormatSwitchesTheColumnsAtOnce shows button 0
    // writing "B", and the demo record starts as "C".
    QCOMPARE(m_layout->RG_FormatoArquivo->itemIndex(), 1);
    // Eleven rows, the mapping rows 1 to 11 of company 1.
    QCOMPARE(m_layout->Q_ImportacaoCarcacaCampos->recordCount(), 11);
    // Pictures of the three tabs, kept next to the test's build folder for a look.
    if (db().kind() == velko::db::EngineKind::Sqlite)
        for (int tab = 0; tab < m_layout->PageControl1->count(); ++tab) {
            m_layout->PageControl1->setCurrentIndex(tab);
            QTest::qWait(20);
            m_layout->grab().save(
                QStringLiteral(VELKO_BINARY_DIR "/tests/configurar-importacao-%1.png").arg(tab + 1));
        }
    // Back to the first tab so the checks that follow run on the state the dialog opened in.
    m_layout->PageControl1->setCurrentIndex(0);
    // The current mapping row after opening is the first in line order, "Sequência Abate".
    QCOMPARE(m_layout->Q_ImportacaoCarcacaCampos->fieldByName(QStringLiteral("NOME_CAMPO")).asString(),
             QStringLiteral("Sequência Abate"));
    // Rows are neither added nor removed.
    QVERIFY_THROWS_EXCEPTION(velko::db::Abort, m_layout->Q_ImportacaoCarcacaCampos->append());
    QVERIFY_THROWS_EXCEPTION(velko::db::Abort, m_layout->Q_ImportacaoCarcacaCampos->remove());
    QCOMPARE(m_layout->Q_ImportacaoCarcacaCampos->recordCount(), 11);
}

void tst_U_CarcacaPesagemConfigurar::formatShowsItsPositionColumns_data() {
    // format is the stored FORMATO_ARQUIVO; field and firstAndLast say whether grid column 2, and
    // columns 3 and 4 with band 1, are expected to be shown.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("field");
    QTest::addColumn<bool>("firstAndLast");
    QTest::newRow("delimited") << "C" << true << false;
    QTest::newRow("fixed width") << "B" << false << true;
    // An empty format is written as Null; it shows no position column, nor does the unknown "X".
    QTest::newRow("none") << "" << false << false;
    QTest::newRow("unknown") << "X" << false << false;
}

void tst_U_CarcacaPesagemConfigurar::formatShowsItsPositionColumns() {
    QFETCH(QString, format);
    QFETCH(bool, field);
    QFETCH(bool, firstAndLast);
    // The format is written to the table before the screen opens, so the dialog reads it from the
    // start rather than through the radio group.
    db().exec(
        QStringLiteral(
            "update VELKO_PEC.IMPORTACAO_CARCACA set FORMATO_ARQUIVO = :F where ID_IMPORTACAO_CARCACA = 1"),
        TestDatabase::params({{QStringLiteral("F"), format.isEmpty() ? Variant::null() : Variant(format)}}));
    show(1);
    openLayout();
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Campos);
    // Gives the grid and its bands time to lay out, so the band rectangle is measured on the
    // visible tab.
    QTest::qWait(20);
    velko::ui::DbGrid* grid = m_layout->DBGrid_Campos;
    // Grid columns: 2 is the field number of a delimited line, 3 and 4 the first and last
    // character of a fixed-width field.
    QCOMPARE(!grid->isColumnHidden(2), field);
    QCOMPARE(!grid->isColumnHidden(3), firstAndLast);
    QCOMPARE(!grid->isColumnHidden(4), firstAndLast);
    // Band 1 has an empty rectangle while its columns are hidden, so a non-empty rectangle means
    // the band is shown.
    QCOMPARE(!m_layout->GB_Campos->bandRect(1).isEmpty(), firstAndLast);
    // Columns 0 and 1 are shown for every format in the table, including Null and "X".
    QVERIFY(!grid->isColumnHidden(0));
    QVERIFY(!grid->isColumnHidden(1));
    if (firstAndLast) {
        // The band spans its two columns.
        const QRect band = m_layout->GB_Campos->bandRect(1);
        // With both its columns shown, band 1 is as wide as columns 3 and 4 together.
        QCOMPARE(band.width(), grid->columnWidth(3) + grid->columnWidth(4));
        QCOMPARE(m_layout->GB_Campos->bands()[1].caption, QStringLiteral("Posição"));
    }
}

void tst_U_CarcacaPesagemConfigurar::choosingAFormatSwitchesTheColumnsAtOnce() {
    show(1);
    openLayout();
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Campos);
    velko::ui::DbGrid* grid = m_layout->DBGrid_Campos;
    QVERIFY(!grid->isColumnHidden(2));
    // Button 0 is the fixed-width format: column 2 goes away and columns 3 and 4 with their band
    // come up at once, without leaving the radio group.
    QTest::mouseClick(m_layout->RG_FormatoArquivo->button(0), Qt::LeftButton);
    QVERIFY(grid->isColumnHidden(2));
    QVERIFY(!grid->isColumnHidden(3));
    QVERIFY(!grid->isColumnHidden(4));
    QVERIFY(!m_layout->GB_Campos->bandRect(1).isEmpty());
    // Written into the record at once, not stored before the save.
    QCOMPARE(record().fieldByName(QStringLiteral("FORMATO_ARQUIVO")).asString(), QStringLiteral("B"));
    // The table still holds "C", since the record is in edit and nothing has been posted.
    QCOMPARE(db().value(QStringLiteral("select FORMATO_ARQUIVO from VELKO_PEC.IMPORTACAO_CARCACA "
                                       "where ID_IMPORTACAO_CARCACA = 1"))
                 .toString(),
             QStringLiteral("C"));
    // Button 1 turns the delimited layout back on and hides the position band again.
    QTest::mouseClick(m_layout->RG_FormatoArquivo->button(1), Qt::LeftButton);
    QVERIFY(!grid->isColumnHidden(2));
    QVERIFY(grid->isColumnHidden(3));
    QVERIFY(m_layout->GB_Campos->bandRect(1).isEmpty());
}

void tst_U_CarcacaPesagemConfigurar::exitChecks_data() {
    // edit is the object name of the DbEdit that is typed into and then left.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("focusKept");
    QTest::addColumn<QString>("descriptionField");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("idField"); // the id the edit stands for, checked after the exit
    QTest::addColumn<QString>("id");      // empty: Null

    // A known active species: no message, the description is filled and the typed code becomes the
    // id.
    QTest::newRow("active species") << "ED_Especie"
                                    << "2"
                                    << "" << false << "DESCRICAO_ESPECIE"
                                    << "VACA"
                                    << "ID_ESPECIE_PADRAO"
                                    << "2";
    // An inactive species is reported and keeps the focus; its id stays 6 while the description is
    // left empty.
    QTest::newRow("inactive species")
        << "ED_Especie"
        << "6"
        << "Atenção! Este gênero BUFALO está inativado no sistema!" << true << "DESCRICAO_ESPECIE"
        << ""
        << "ID_ESPECIE_PADRAO"
        << "6";
    QTest::newRow("unknown species") << "ED_Especie"
                                     << "99"
                                     << "Atenção! Gênero não Localizado!" << true << "DESCRICAO_ESPECIE"
                                     << ""
                                     << "ID_ESPECIE_PADRAO"
                                     << "99";
    QTest::newRow("inactive species of a reclassification")
        << "ED_MachoDestino"
        << "6"
        << "Atenção! Este gênero BUFALO está inativado no sistema!" << true << "DESCRICAO_ESPECIE_MACHO"
        << ""
        << "ID_ESPECIE_MACHO"
        << "6";
    // Emptying an edit clears both the description and the id to Null, with no message.
    QTest::newRow("species emptied") << "ED_FemeaOrigem"
                                     << ""
                                     << "" << false << "DESCRICAO_FEMEA_ORIGEM"
                                     << ""
                                     << "ID_ESPECIE_FEMEA_REC_IDADE"
                                     << "";
    // An unknown destination is not reported on exit; the id keeps 99 with an empty description,
    // and only the save refuses it.
    QTest::newRow("unknown destination") << "ED_Destino"
                                         << "99"
                                         << "" << false << "DESCRICAO_DESTINO"
                                         << ""
                                         << "ID_TIPIFICACAO_GADO_PADRAO"
                                         << "99";
    QTest::newRow("destination") << "ED_Destino"
                                 << "2"
                                 << "" << false << "DESCRICAO_DESTINO"
                                 << "EXPORTACAO"
                                 << "ID_TIPIFICACAO_GADO_PADRAO"
                                 << "2";
    QTest::newRow("unknown quality") << "ED_Qualidade"
                                     << "99"
                                     << "" << false << "DESCRICAO_QUALIDADE"
                                     << ""
                                     << "ID_QUALIDADE_PADRAO"
                                     << "99";
    QTest::newRow("unknown supplier") << "ED_Fornecedor"
                                      << "99"
                                      << "" << false << "RAZAO_SOCIAL_FORNECEDOR"
                                      << ""
                                      << "CODIGO_FORNECEDOR"
                                      << "99";
    QTest::newRow("supplier") << "ED_Fornecedor"
                              << "2"
                              << "" << false << "RAZAO_SOCIAL_FORNECEDOR"
                              << "PESAGEM CENTRO-OESTE LTDA"
                              << "CODIGO_FORNECEDOR"
                              << "2";
    // Unknown typification: reported, focus kept, and the typed 99 stays in the id.
    QTest::newRow("unknown typification kept") << "ED_Tipificacao"
                                               << "99"
                                               << "Tipificação Inválida!" << true << "DESCRICAO_TIPIFICACAO"
                                               << ""
                                               << "ID_TIPIFICACAO_CARCACA_PADRAO"
                                               << "99";
    // Invalid addresses are reported, their id is set to Null and the description shows "-"; the
    // same happens for a room holding no carcasses and for another company's address.
    QTest::newRow("unknown address emptied") << "ED_Endereco"
                                             << "9999"
                                             << "Endereço Inválido!" << true << "DESCRICAO_ENDERECO"
                                             << "-"
                                             << "ID_ENDERECO_PADRAO"
                                             << "";
    QTest::newRow("address of a room that holds no carcasses")
        << "ED_Endereco"
        << "9"
        << "Endereço Inválido!" << true << "DESCRICAO_ENDERECO"
        << "-"
        << "ID_ENDERECO_PADRAO"
        << "";
    QTest::newRow("address of another company") << "ED_Endereco"
                                                << "12"
                                                << "Endereço Inválido!" << true << "DESCRICAO_ENDERECO"
                                                << "-"
                                                << "ID_ENDERECO_PADRAO"
                                                << "";
    QTest::newRow("address") << "ED_Endereco"
                             << "5"
                             << "" << false << "DESCRICAO_ENDERECO"
                             << "C02 TRILHO 01"
                             << "ID_ENDERECO_PADRAO"
                             << "5";
    // Ages are typed by code, not by id: "6D" resolves to id 4 with its description.
    QTest::newRow("age by its code") << "ED_Idade"
                                     << "6D"
                                     << "" << false << "DESCRICAO_IDADE"
                                     << "SEIS DENTES"
                                     << "ID_IDADE_PADRAO"
                                     << "4";
    QTest::newRow("unknown age") << "ED_Idade"
                                 << "9Z"
                                 << "Atenção! Idade não localizada no sistema!" << true << "DESCRICAO_IDADE"
                                 << ""
                                 << "ID_IDADE_PADRAO"
                                 << "";
}

// Each code edit checks what was typed when it is left: refused species and ages keep the focus
// and stop there, a bad typification or address is reported and the exit goes on.
void tst_U_CarcacaPesagemConfigurar::exitChecks() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, focusKept);
    QFETCH(QString, descriptionField);
    QFETCH(QString, description);
    QFETCH(QString, idField);
    QFETCH(QString, id);
    show(1);
    openLayout();
    // The edit is found by its object name, so a misspelt name in the table fails here instead of
    // crashing.
    auto* field = m_layout->findChild<velko::ui::DbEdit*>(edit);
    QVERIFY(field);
    // Answers every message box with Ok and keeps its text, so the exit's messages can be
    // compared.
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    type(field, typed);
    // Either no message or exactly one, with this text.
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(record().fieldByName(descriptionField).asString(), description);
    const Variant stored = record().fieldByName(idField).value();
    // An empty id in the table stands for Null; the value found is printed when it is not Null.
    if (id.isEmpty())
        QVERIFY2(stored.isNull(), qPrintable(stored.toString()));
    else
        QCOMPARE(stored.toString(), id);
    // Focus may come back only after the message box closes, so this waits up to two seconds;
    // otherwise the focus must already have moved on to the check box.
    if (focusKept)
        QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    else
        QVERIFY(!field->hasFocus());
}

void tst_U_CarcacaPesagemConfigurar::emptyingTheDowngradeAgeLeavesTheDefaultAge() {
    show(1);
    openLayout();
    // The downgrade age of the demo record, code "DL", is held in ID_IDADE, apart from the default
    // age.
    QCOMPARE(record().fieldByName(QStringLiteral("ID_IDADE")).asInteger(), 1);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    type(m_layout->ED_IdadeRebaixa, QString());
    // Emptying the downgrade age raises no message and clears only its own id and description.
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(record().fieldByName(QStringLiteral("ID_IDADE")).isNull());
    QVERIFY(record().fieldByName(QStringLiteral("DESCRICAO_IDADE_REBAIXA")).asString().isEmpty());
    // The default age, id 2 "DOIS DENTES", is left as it was, so the two age fields are
    // independent.
    QCOMPARE(record().fieldByName(QStringLiteral("ID_IDADE_PADRAO")).asInteger(), 2);
    QCOMPARE(record().fieldByName(QStringLiteral("DESCRICAO_IDADE")).asString(),
             QStringLiteral("DOIS DENTES"));
}

// The layout of the second company, opened by a user working in the first: its addresses are the
// second company's.
void tst_U_CarcacaPesagemConfigurar::addressOfTheLayoutsCompany() {
    show(1);
    // The weighing screen's combo of slaughter lines; the second company's line is found by its
    // text.
    QComboBox* lines = m_screen->DBLookupComboBox1;
    int second = -1;
    for (int i = 0; i < lines->count() && second < 0; ++i)
        if (lines->itemText(i) == QLatin1String("ABATE BOVINOS - CAMPOS ALTOS"))
            second = i;
    QVERIFY(second >= 0);
    lines->setCurrentIndex(second);
    // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so it is
    // emitted here to run the screen's handler for a chosen line.
    emit lines->activated(second);
    // Choosing that line moved the record to company 2 while the data module still works in
    // company 1.
    QCOMPARE(record().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 2);
    openLayout();
    QCOMPARE(record().fieldByName(QStringLiteral("DESCRICAO_ENDERECO")).asString(),
             QStringLiteral("U2 C01 TRILHO 01"));
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // Address 13 belongs to company 2, so it is accepted with no message even though the user
    // works in company 1.
    type(m_layout->ED_Endereco, QStringLiteral("13"));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(record().fieldByName(QStringLiteral("DESCRICAO_ENDERECO")).asString(),
             QStringLiteral("U2 C01 TRILHO 02"));
    QStringList offered;
    // Collects the second column of every row offered by the address search, then cancels it so
    // the click below returns.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        m_search->B_Cancela->click();
    });
    m_layout->SB_Endereco->click();
    // Only company 2's two addresses are offered.
    QCOMPARE(offered, (QStringList{"U2 C01 TRILHO 01", "U2 C01 TRILHO 02"}));
}

// F3 in a code edit opens its search; the chosen code goes into the record and is checked.
void tst_U_CarcacaPesagemConfigurar::searchWritesTheChosenCode() {
    show(1);
    openLayout();
    QStringList offered;
    // In the search, every row offered is collected, then "8D" is located in the "Código" column
    // and accepted with OK.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        found->locate(QStringLiteral("Código"), Variant(QStringLiteral("8D")));
        m_search->B_OK->click();
    });
    m_layout->ED_Idade->setFocus();
    // F3 opens the search of the focused edit as a modal dialog; the callback above runs inside
    // it.
    QTest::keyClick(m_layout->ED_Idade, Qt::Key_F3);
    // Five ages are offered.
    QCOMPARE(offered.size(), 5);
    QCOMPARE(record().fieldByName(QStringLiteral("CODIGO_IDADE")).asString(), QStringLiteral("8D"));
    // The chosen code resolves as a typed one would: "8D" gives id 5 "OITO DENTES".
    QCOMPARE(record().fieldByName(QStringLiteral("ID_IDADE_PADRAO")).asInteger(), 5);
    QCOMPARE(record().fieldByName(QStringLiteral("DESCRICAO_IDADE")).asString(),
             QStringLiteral("OITO DENTES"));
    // The female species searches offer active female species only.
    offered.clear();
    // The second search is cancelled, so the female species id must stay as it was.
    velko::test::whenModal([&](QWidget*) {
        velko::db::Query* found = m_search->Query;
        for (found->first(); !found->eof(); found->next())
            offered << found->field(1).asString();
        m_search->B_Cancela->click();
    });
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Reclassificacao);
    m_layout->ED_FemeaDestino->setFocus();
    QTest::keyClick(m_layout->ED_FemeaDestino, Qt::Key_F3);
    // Only the active female species, in the order the search returns them.
    QCOMPARE(offered, (QStringList{"VACA", "NOVILHA"}));
    QCOMPARE(record().fieldByName(QStringLiteral("ID_ESPECIE_FEMEA")).asInteger(), 2);
}

// Ticking "Importar" and moving to another row stores the row on its own, also when the record
// is then left without saving.
void tst_U_CarcacaPesagemConfigurar::mappingRowStoredWhenLeft() {
    show(1);
    openLayout();
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Campos);
    velko::ui::DbGrid* grid = m_layout->DBGrid_Campos;
    // "Peso 2" is one of the two rows that company 1 does not import.
    const int peso2 = rowOfField(QStringLiteral("Peso 2"));
    QVERIFY(peso2 >= 0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(peso2, 0));
    // Space in column 0 ticks "Importar", putting the mapping dataset in edit with nothing stored
    // yet.
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(m_layout->Q_ImportacaoCarcacaCampos->state(), velko::db::DatasetState::Edit);
    // Id 10 is the row of "Peso 2" in the demo data.
    QCOMPARE(storedField(10, "IMPORTAR").toInt(), 0);
    // Moving to another row posts the change and applies it to the table at once: Browse, nothing
    // pending and the flag stored as 1.
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(m_layout->Q_ImportacaoCarcacaCampos->state(), velko::db::DatasetState::Browse);
    QVERIFY(!m_layout->Q_ImportacaoCarcacaCampos->updatesPending());
    QCOMPARE(storedField(10, "IMPORTAR").toInt(), 1);
    // Typed positions are stored the same way, and closing stores the row being edited.
    grid->setCurrentIndex(grid->model()->index(peso2, 2));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12"));
    // Return commits the editor into the row, which stays in edit until it is left.
    QTest::keyClick(editor, Qt::Key_Return);
    {
        velko::test::BoxWatch boxes(QMessageBox::No); // the record itself is not saved
        m_layout->close();
        QTest::qWait(20);
    }
    // The dialog closed even though the record was not saved, and the edited row was stored on the
    // way.
    QVERIFY(!m_layout->isVisible());
    QCOMPARE(storedField(10, "POSICAO_CSV").toInt(), 12);
    // Eleven rows with two not imported leave nine; ticking "Peso 2" makes ten.
    QCOMPARE(db().value(QStringLiteral(
                            "select count(*) from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS where IMPORTAR = 1 "
                            "and ID_IMPORTACAO_CARCACA = 1"))
                 .toInt(),
             10);
}

// A mapping row the server refuses stays pending and in edit, and says why.
void tst_U_CarcacaPesagemConfigurar::mappingRowThatCannotBeStored() {
    // The trigger makes every update of a mapping row fail on the server.
    refuseUpdates(QStringLiteral("VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS"));
    show(1);
    openLayout();
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Campos);
    velko::ui::DbGrid* grid = m_layout->DBGrid_Campos;
    const int peso2 = rowOfField(QStringLiteral("Peso 2"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(peso2, 0));
    QTest::keyClick(grid, Qt::Key_Space);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // Moving up tries to store the ticked row; the server's refusal is shown in a single box.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::qWait(20);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("alteração recusada")), qPrintable(boxes.texts[0]));
    velko::db::Query& campos = *m_layout->Q_ImportacaoCarcacaCampos;
    // The refused row keeps its edit and its pending update, stays the current row and keeps the
    // ticked value in memory, while the table still holds 0.
    QCOMPARE(campos.state(), velko::db::DatasetState::Edit);
    QVERIFY(campos.updatesPending());
    QCOMPARE(campos.recNo(), peso2);
    QCOMPARE(campos.fieldByName(QStringLiteral("IMPORTAR")).asInteger(), 1);
    QCOMPARE(storedField(10, "IMPORTAR").toInt(), 0);
    // The failed store leaves no transaction open on the connection.
    QVERIFY(!db().connection().inTransaction());
}

// Closing with a mapping row the server refuses asks before throwing the change away.
void tst_U_CarcacaPesagemConfigurar::closingWithAMappingRowThatCannotBeStored() {
    refuseUpdates(QStringLiteral("VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS"));
    show(1);
    openLayout();
    velko::db::Query& campos = *m_layout->Q_ImportacaoCarcacaCampos;
    // Edits the current row, which is the first row in line order and has id 1.
    campos.edit();
    campos.fieldByName(QStringLiteral("POSICAO_CSV")).setValue(Variant(20));
    {
        // Closing first tries to store the row; the refusal is shown in a question, and No keeps
        // the change, so the dialog stays open with the update still pending.
        velko::test::BoxWatch keep(QMessageBox::No);
        m_layout->close();
        QTest::qWait(20);
        QCOMPARE(keep.texts.size(), 1);
        QVERIFY2(keep.texts[0].contains(QStringLiteral("alteração recusada")), qPrintable(keep.texts[0]));
    }
    QVERIFY(m_layout->isVisible());
    QVERIFY(campos.updatesPending());
    {
        // Yes throws the change away: the dialog closes with nothing pending, and the table keeps
        // POSICAO_CSV 1.
        velko::test::BoxWatch discard(QMessageBox::Yes);
        m_layout->close();
        QTest::qWait(20);
    }
    QVERIFY(!m_layout->isVisible());
    QVERIFY(!campos.updatesPending());
    QCOMPARE(storedField(1, "POSICAO_CSV").toInt(), 1);
}

// Saving through the modal screen, as the weighing screen's button opens it.
void tst_U_CarcacaPesagemConfigurar::saveStoresTheRecord() {
    show(1);
    bool opened = false;
    QStringList seen;
    // Runs inside the modal the button opens; any other modal is closed so the click can return,
    // and opened stays false.
    velko::test::whenModal([&](QWidget* modal) {
        auto* layout = qobject_cast<TF_CarcacaPesagemConfigurar*>(modal);
        if (!layout) {
            modal->close();
            return;
        }
        opened = true;
        QApplication::setActiveWindow(layout);
        (void)QTest::qWaitForWindowActive(layout);
        layout->ED_Fornecedor->setFocus();
        layout->ED_Fornecedor->selectAll();
        QTest::keyClicks(layout->ED_Fornecedor, QStringLiteral("2"));
        layout->ED_PesoMaximoBanda->setFocus();
        layout->ED_PesoMaximoBanda->selectAll();
        QTest::keyClicks(layout->ED_PesoMaximoBanda, QStringLiteral("650"));
        layout->PageControl1->setCurrentWidget(layout->TS_Reclassificacao);
        layout->ED_FemeaMesesAcima->setFocus();
        layout->ED_FemeaMesesAcima->selectAll();
        QTest::keyClicks(layout->ED_FemeaMesesAcima, QStringLiteral("32"));
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        // Ctrl+S saves from inside the last edit, without the focus leaving it first.
        QTest::keyClick(layout->ED_FemeaMesesAcima, Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(20);
        seen = boxes.texts;
        // Closing the modal ends its loop, so the button click below returns.
        layout->close();
    });
    m_screen->bConfigurarImportacao->click();
    QVERIFY(opened);
    // The save ran without any message box.
    QCOMPARE(seen, QStringList());
    // Reads one integer column of layout 1 straight from the table.
    const auto stored = [this](const char* column) {
        return db()
            .value(
                QStringLiteral("select %1 from VELKO_PEC.IMPORTACAO_CARCACA where ID_IMPORTACAO_CARCACA = 1")
                    .arg(QLatin1String(column)))
            .toInt();
    };
    QCOMPARE(stored("CODIGO_FORNECEDOR"), 2);
    QCOMPARE(stored("FEMEA_MESES_ACIMA"), 32);
    QCOMPARE(stored("PESO_MAXIMO_BANDA"), 650);
    // The weighing screen asks above the new maximum from now on.
    QCOMPARE(m_screen->pesoMaximoBanda(), 650.0);
    // The species id, left alone, is stored unchanged as 1.
    QCOMPARE(stored("ID_ESPECIE_PADRAO"), 1);
    // After the save the record is back in Browse with nothing pending, and the supplier's
    // description is looked up again for code 2.
    QCOMPARE(record().state(), velko::db::DatasetState::Browse);
    QVERIFY(!record().updatesPending());
    QCOMPARE(record().fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString(),
             QStringLiteral("PESAGEM CENTRO-OESTE LTDA"));
}

void tst_U_CarcacaPesagemConfigurar::saveRefusedByTheServer() {
    // The trigger refuses every update of the layout table itself.
    refuseUpdates(QStringLiteral("VELKO_PEC.IMPORTACAO_CARCACA"));
    show(1);
    openLayout();
    type(m_layout->ED_Fornecedor, QStringLiteral("2"));
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    // The save fails on the server; its text is shown once.
    m_layout->B_Grava->click();
    QTest::qWait(20);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("alteração recusada")), qPrintable(boxes.texts[0]));
    // The record stays in edit with the typed supplier, no transaction is left open and the table
    // keeps supplier 1.
    QCOMPARE(record().state(), velko::db::DatasetState::Edit);
    QCOMPARE(record().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(), 2);
    QVERIFY(!db().connection().inTransaction());
    QCOMPARE(db().value(QStringLiteral("select CODIGO_FORNECEDOR from VELKO_PEC.IMPORTACAO_CARCACA "
                                       "where ID_IMPORTACAO_CARCACA = 1"))
                 .toInt(),
             1);
}

// A save is refused, naming the field, when the import could not read the mapping shown.
void tst_U_CarcacaPesagemConfigurar::saveRefusedForAMappingTheImportCannotRead() {
    show(1);
    openLayout();
    type(m_layout->ED_Fornecedor, QStringLiteral("2"));
    QTest::mouseClick(m_layout->RG_FormatoArquivo->button(0), Qt::LeftButton); // fixed width: no positions
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_layout->B_Grava->click();
    QTest::qWait(20);
    QCOMPARE(boxes.texts.size(), 1);
    // The message names the first mapping row in quotes: it has a field number but no first or
    // last character, which the fixed-width format needs.
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("\"Sequência Abate\"")), qPrintable(boxes.texts[0]));
    // The dialog moves to the mapping tab, where the row can be fixed.
    QCOMPARE(m_layout->PageControl1->currentWidget(), m_layout->TS_Campos);
    QCOMPARE(record().state(), velko::db::DatasetState::Edit);
    QCOMPARE(record().fieldByName(QStringLiteral("FORMATO_ARQUIVO")).asString(), QStringLiteral("B"));
    // Neither the new format nor the new supplier reached the table: "C/1" is the stored format
    // and supplier joined by "/".
    QCOMPARE(db().value(QStringLiteral("select FORMATO_ARQUIVO || '/' || CODIGO_FORNECEDOR from "
                                       "VELKO_PEC.IMPORTACAO_CARCACA where ID_IMPORTACAO_CARCACA = 1"))
                 .toString(),
             QStringLiteral("C/1"));
}

void tst_U_CarcacaPesagemConfigurar::mappingChecks_data() {
    using velko::importlayout::Campo;
    QTest::addColumn<QString>("format");
    // Each row packs name, imported flag, field number, first and last character, with an invalid
    // QVariant for Null.
    QTest::addColumn<QVariantList>("rows"); // name, imported, csv, first, last (Null as invalid QVariant)
    QTest::addColumn<QString>("problem");   // a part of the message; empty: none
    const auto row = [](const char* name, bool imported, QVariant csv, QVariant first, QVariant last) {
        return QVariant(QVariantList{QString::fromUtf8(name), imported, csv, first, last});
    };
    const QVariant none;
    // Delimited: only the field number is read, and a row not imported needs no position at all.
    QTest::newRow("delimited") << "C"
                               << QVariantList{row("Sequência Abate", true, 1, none, none),
                                               row("Peso 1", true, 2, none, none),
                                               row("Peso 2", false, none, none, none)}
                               << "";
    // In the delimited format first and last do not count, so an imported row without a field
    // number is refused.
    QTest::newRow("delimited without a position")
        << "C" << QVariantList{row("Sequência Abate", true, 1, none, none), row("Peso 1", true, none, 5, 9)}
        << "\"Peso 1\"";
    // A field number must be a positive whole number: both 0 and 2.5 are refused.
    QTest::newRow("delimited at 0") << "C" << QVariantList{row("Peso 1", true, 0, none, none)}
                                    << "\"Peso 1\"";
    QTest::newRow("delimited at 2.5")
        << "C" << QVariantList{row("Peso 1", true, 2.5, none, none)} << "\"Peso 1\"";
    // Two imported rows on the same field number are refused with both names; a row that is not
    // imported does not take a position.
    QTest::newRow("delimited, shared position")
        << "C" << QVariantList{row("Peso 1", true, 3, none, none), row("Peso 2", true, 3, none, none)}
        << "\"Peso 1\" e \"Peso 2\"";
    QTest::newRow("shared by a field not imported")
        << "C" << QVariantList{row("Peso 1", true, 3, none, none), row("Peso 2", false, 3, none, none)} << "";
    // Fixed width: only first and last count, and a one-character field, first 5 and last 5, is
    // allowed.
    QTest::newRow("fixed width") << "B"
                                 << QVariantList{row("Sequência Abate", true, none, 1, 4),
                                                 row("Peso 1", true, 1, 5, 5),
                                                 row("Idade", false, none, none, none)}
                                 << "";
    QTest::newRow("fixed width without an end")
        << "B" << QVariantList{row("Peso 1", true, 2, 5, none)} << "\"Peso 1\"";
    // First 9 and last 5 end before they begin, and the message gives the end position.
    QTest::newRow("fixed width ending before its start")
        << "B" << QVariantList{row("Peso 1", true, none, 9, 5)} << "termina na posição 5";
    // Without a format, imported rows are refused with a message about the format; with nothing
    // imported there is nothing to check.
    QTest::newRow("no format") << "" << QVariantList{row("Peso 1", true, 1, 1, 2)} << "formato";
    QTest::newRow("no format, nothing imported")
        << "" << QVariantList{row("Peso 1", false, none, none, none)} << "";
}

void tst_U_CarcacaPesagemConfigurar::mappingChecks() {
    QFETCH(QString, format);
    QFETCH(QVariantList, rows);
    QFETCH(QString, problem);
    // Every valid value is turned into a double, so 2.5 reaches the checker as a fraction and not
    // a rounded number.
    const auto value = [](const QVariant& v) {
        return v.isValid() ? Variant(v.toDouble()) : Variant::null();
    };
    std::vector<velko::importlayout::Campo> campos;
    for (const QVariant& r : rows) {
        const QVariantList c = r.toList();
        // Fields in Campo order: name, imported, then field number, first and last as Variants.
        campos.push_back({c[0].toString(), c[1].toBool(), value(c[2]), value(c[3]), value(c[4])});
    }
    // problema returns an empty string when the mapping can be read, or else a message naming the
    // field.
    const QString found = velko::importlayout::problema(format, campos);
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

// No screen creates a layout: a company without one is told how to get it, and nothing opens.
void tst_U_CarcacaPesagemConfigurar::companyWithoutALayout() {
    // The layout's mapping rows are deleted first, then the layout row itself, leaving company 1
    // without a layout.
    db().exec(
        QStringLiteral("delete from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS where ID_IMPORTACAO_CARCACA = 1"));
    db().exec(QStringLiteral("delete from VELKO_PEC.IMPORTACAO_CARCACA where ID_IMPORTACAO_CARCACA = 1"));
    show(1);
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    m_screen->bConfigurarImportacao->click();
    QTest::qWait(20);
    QCOMPARE(boxes.texts.size(), 1);
    // The message gives the admin command that creates a layout, with the company number filled
    // in.
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("velko-admin import-layout")),
             qPrintable(boxes.texts[0]));
    QVERIFY(boxes.texts[0].contains(QStringLiteral("--company 1")));
    // No configuration dialog was created as a child of the weighing screen.
    QVERIFY(!m_screen->findChild<TF_CarcacaPesagemConfigurar*>());
}

void tst_U_CarcacaPesagemConfigurar::mappingRowRefusedWhenLeft_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("field");
    // 2 is the field number, 3 the first and 4 the last character; the test maps these to table
    // columns.
    QTest::addColumn<int>("column"); // of the grid: 2 field number, 3 first, 4 last character
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");
    // Field number 7 is taken by "Idade", so giving "Peso 1" that number too makes them share a
    // position.
    QTest::newRow("on the age column") << 1 << "Peso 1" << 2 << "7"
                                       << "Os campos \"Idade\" e \"Peso 1\" estão na mesma posição (7).";
    // Zero and negative field numbers are refused with the same message.
    QTest::newRow("at 0") << 1 << "Peso 1" << 2 << "0"
                          << "O campo \"Peso 1\" está marcado para importar, mas sua posição não é";
    QTest::newRow("negative") << 1 << "Peso 1" << 2 << "-3"
                              << "O campo \"Peso 1\" está marcado para importar, mas sua posição não é";
    // Company 2 reads fixed-width lines: setting the last character of "Peso 1" to 25 makes 16 to
    // 25 run over the 23 to 29 of "Peso 2".
    QTest::newRow("over the next field's characters") << 2 << "Peso 1" << 4 << "25"
                                                      << "Os campos \"Peso 1\" (posições 16 a 25) e \"Peso "
                                                         "2\" (posições 23 a 29) ocupam as mesmas colunas.";
    QTest::newRow("fixed width, negative start")
        << 2 << "Peso 1" << 3 << "-3"
        << "O campo \"Peso 1\" está marcado para importar, mas a posição inicial";
}

// A mapping row the import could not read is refused as it is left, as the server's refusal is: it
// stays in edit with the reason, nothing is stored, and leaving the screen asks before dropping it.
void tst_U_CarcacaPesagemConfigurar::mappingRowRefusedWhenLeft() {
    QFETCH(int, company);
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, says);
    show(company);
    openLayout();
    m_layout->PageControl1->setCurrentWidget(m_layout->TS_Campos);
    velko::ui::DbGrid* grid = m_layout->DBGrid_Campos;
    const int row = rowOfField(field);
    QVERIFY(row >= 0);
    velko::db::Query& campos = *m_layout->Q_ImportacaoCarcacaCampos;
    // The row's table id, read from the dataset, so stored values can be checked with storedField.
    const int id =
        campos.valueAt(row, campos.fieldByName(QStringLiteral("ID_IMPORTACAO_CARCACA_CAMPOS")).index())
            .toInt();
    // Table column behind each grid column; columns 0 and 1 are never typed into here, so their
    // entries are empty.
    const char* const columns[] = {"", "", "POSICAO_CSV", "POSICAO_INICIAL", "POSICAO_FINAL"};
    // Value in the table before the edit, for checking that nothing gets stored.
    const QString before = storedField(id, columns[column]).toString();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    // Return commits the editor into the row; the check only runs when the row is left.
    QTest::keyClick(editor, Qt::Key_Return);
    {
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        // Leaving the row runs the mapping check, which shows the reason in one box.
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::qWait(20);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(says), qPrintable(boxes.texts[0]));
    }
    // Same state as a server refusal: the row stays in edit, still current and with the typed
    // text. Unlike a server refusal, nothing is left pending.
    QCOMPARE(campos.state(), velko::db::DatasetState::Edit);
    QCOMPARE(campos.recNo(), row);
    QCOMPARE(campos.fieldByName(QLatin1String(columns[column])).asString(), typed);
    QVERIFY(!campos.updatesPending());
    QCOMPARE(storedField(id, columns[column]).toString(), before);
    // "&Sair": asked, and the row dropped.
    {
        velko::test::BoxWatch boxes(QMessageBox::Yes);
        // Leaving through the button asks with the same reason; Yes drops the row and closes, with
        // the table still unchanged.
        m_layout->B_Sair->click();
        QTest::qWait(20);
        QVERIFY(!boxes.texts.isEmpty());
        QVERIFY2(boxes.texts[0].contains(says), qPrintable(boxes.texts[0]));
    }
    QVERIFY(!m_layout->isVisible());
    QVERIFY(!campos.updatesPending());
    QCOMPARE(storedField(id, columns[column]).toString(), before);
}

void tst_U_CarcacaPesagemConfigurar::invalidDefaultRefusedOnSave_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    // false presses the button while the typed edit still has the focus, so no exit check has run.
    QTest::addColumn<bool>("left"); // the operator left the edit before pressing "&Grava"
    QTest::addColumn<QString>("message");
    // The id column both compared in the table, unchanged, and read back from the record.
    QTest::addColumn<QString>("column"); // stored, unchanged
    QTest::newRow("unknown typification, saved from its edit") << "ED_Tipificacao"
                                                               << "99" << false << "Tipificação Inválida!"
                                                               << "ID_TIPIFICACAO_CARCACA_PADRAO";
    QTest::newRow("unknown typification, left before saving") << "ED_Tipificacao"
                                                              << "99" << true << "Tipificação Inválida!"
                                                              << "ID_TIPIFICACAO_CARCACA_PADRAO";
    QTest::newRow("unknown destination") << "ED_Destino"
                                         << "99" << true << "Destino Inválido!"
                                         << "ID_TIPIFICACAO_GADO_PADRAO";
    QTest::newRow("unknown destination, saved from its edit") << "ED_Destino"
                                                              << "99" << false << "Destino Inválido!"
                                                              << "ID_TIPIFICACAO_GADO_PADRAO";
    QTest::newRow("unknown quality") << "ED_Qualidade"
                                     << "99" << true << "Qualidade Inválida!"
                                     << "ID_QUALIDADE_PADRAO";
    // An inactive species typed into the male reclassification edit is refused by the save with
    // the species message.
    QTest::newRow("inactive species of a reclassification")
        << "ED_MachoDestino"
        << "6" << false << "Atenção! Este gênero BUFALO está inativado no sistema!"
        << "ID_ESPECIE_MACHO";
}

// "&Grava" with a default code the screen calls invalid stores nothing, says so once and gives the
// edit the focus.
void tst_U_CarcacaPesagemConfigurar::invalidDefaultRefusedOnSave() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(bool, left);
    QFETCH(QString, message);
    QFETCH(QString, column);
    // Reads the row's column of layout 1 straight from the table, as text.
    const auto stored = [this, &column]() {
        return db()
            .value(
                QStringLiteral("select %1 from VELKO_PEC.IMPORTACAO_CARCACA where ID_IMPORTACAO_CARCACA = 1")
                    .arg(column))
            .toString();
    };
    // Taken before the screen opens, so it is the value as stored.
    const QString before = stored();
    show(1);
    openLayout();
    auto* field = m_layout->findChild<velko::ui::DbEdit*>(edit);
    QVERIFY(field);
    for (int i = 0; i < m_layout->PageControl1->count(); ++i)
        if (m_layout->PageControl1->widget(i)->isAncestorOf(field))
            m_layout->PageControl1->setCurrentIndex(i);
    field->setFocus();
    field->selectAll();
    // Only typed: the edit keeps the focus, so no exit check has run yet.
    QTest::keyClicks(field, typed);
    // Leaving first runs the exit check; its own box is answered by a scoped BoxWatch, and its
    // text is not part of what is compared below.
    if (left) {
        velko::test::BoxWatch exit(QMessageBox::Ok); // the exit check says what it says
        m_layout->PageControl1->setCurrentWidget(m_layout->TS_ValoresPadrao);
        m_layout->CB_ValidarQuantidade->setFocus();
        QTest::qWait(20);
    }
    // Each box answered, noting whether the save held a transaction open while it was read.
    QStringList texts;
    bool inTransaction = false;
    QObject watching;
    // A 5 ms timer answers boxes instead of BoxWatch, so the transaction state can be sampled
    // while each box is on screen; the context object ties the connection's life to this test.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &watching, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        inTransaction = inTransaction || db().connection().inTransaction();
        // Clicks the box's Ok button.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    m_layout->B_Grava->click();
    QTest::qWait(20);
    poll.stop();
    // Exactly one message, the one the save gave for the invalid code.
    QCOMPARE(texts, QStringList{message});
    // No box of the save was shown while a transaction was open.
    QVERIFY(!inTransaction);
    QVERIFY(m_layout->isVisible());
    QCOMPARE(record().state(), velko::db::DatasetState::Edit);
    // The typed code stays in the record's id field, e.g. "99" in ID_TIPIFICACAO_CARCACA_PADRAO,
    // and the record stays in edit.
    QCOMPARE(record().fieldByName(column).asString(), typed);
    QVERIFY(!db().connection().inTransaction());
    QCOMPARE(stored(), before);
    // The focus goes back to the edit holding the invalid code, which may only happen after the
    // box closes.
    QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
}

void tst_U_CarcacaPesagemConfigurar::closedWithInvalidDefaultFocused_data() {
    // The button is carried as int so the table column can hold it, and is cast back when the
    // BoxWatch is built.
    QTest::addColumn<int>("answer"); // to "Dados alterados. Deseja gravar o registro?"
    QTest::addColumn<bool>("closes");
    QTest::newRow("yes: the save refuses, said once") << int(QMessageBox::Yes) << false;
    QTest::newRow("no: dropped") << int(QMessageBox::No) << true;
    QTest::newRow("cancel: stays") << int(QMessageBox::Cancel) << false;
}

// Closing with an unknown typification in the focused edit: its exit check says it, the closing
// asks, and a save the operator chooses refuses it without saying it a second time.
void tst_U_CarcacaPesagemConfigurar::closedWithInvalidDefaultFocused() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    const auto stored = [this]() {
        return db()
            .value(QStringLiteral("select ID_TIPIFICACAO_CARCACA_PADRAO from VELKO_PEC.IMPORTACAO_CARCACA "
                                  "where ID_IMPORTACAO_CARCACA = 1"))
            .toString();
    };
    const QString before = stored();
    show(1);
    openLayout();
    // The code is typed without leaving the edit, so the invalid typification is only found as the
    // dialog closes.
    auto* field = m_layout->ED_Tipificacao;
    for (int i = 0; i < m_layout->PageControl1->count(); ++i)
        if (m_layout->PageControl1->widget(i)->isAncestorOf(field))
            m_layout->PageControl1->setCurrentIndex(i);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("99"));
    QStringList texts;
    {
        // The question gets the row's answer; a message without that button is closed (its Ok).
        velko::test::BoxWatch boxes{static_cast<QMessageBox::StandardButton>(answer)};
        // The button takes the exit check of the focused edit, and then the question about the
        // changed record.
        m_layout->B_Sair->click();
        QTest::qWait(20);
        texts = boxes.texts;
    }
    // In every row each text appears once, so a Yes that starts a save does not show the
    // typification message a second time.
    QCOMPARE(texts.count(QStringLiteral("Tipificação Inválida!")), 1);
    QCOMPARE(texts.count(QStringLiteral("Dados alterados. Deseja gravar o registro?")), 1);
    // Only No closes the dialog; with Yes the refused save and with Cancel the question keep it
    // open.
    QCOMPARE(m_layout->isVisible(), !closes);
    // Whatever the answer, the stored typification is unchanged and no transaction is left open.
    QCOMPARE(stored(), before);
    QVERIFY(!db().connection().inTransaction());
}

// QTEST_MAIN supplies main with a QApplication for these widget tests; the moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_U_CarcacaPesagemConfigurar)
#include "tst_U_CarcacaPesagemConfigurar.moc"
