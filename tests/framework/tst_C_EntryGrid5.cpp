/*
 * Drives a species list built on TF_EntryGrid5 against a fresh library database for each engine
 * row. Each test builds its own Screen, which puts a line edit and a grid in the form's client
 * area and gives MainTable a statement, so the base form's own behaviour can be checked. The tests
 * cover captions per language, how toolbar buttons follow the rows and the restriction rows, and
 * how title clicks rewrite the ORDER BY part. They also cover how filter criteria are remembered,
 * how printing picks a grid, and the Enter rule. The filter dialog and the listing are replaced
 * through the form's static factories, and each test clears its factory at the end so later tests
 * get the default.
 */
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_EntryGrid5.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ScratchDatabase.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using velko::TF_EntryGrid5;

namespace {

// A list screen of species, as a derived screen writes it.
struct Screen {
    // The form owns the edit and the grid through their parent, the client area, so destroying the
    // Screen destroys them too.
    TF_EntryGrid5 form;
    velko::ui::DbGrid* grid;
    QLineEdit* edit;
    // Counts B_Novo clicks, so a test can tell that a keyboard shortcut went through the button
    // rather than some other path.
    int novoClicks = 0;

    Screen() {
        auto* layout = new QVBoxLayout(form.clientArea());
        edit = new QLineEdit(form.clientArea());
        grid = new velko::ui::DbGrid(form.clientArea());
        grid->setObjectName(QStringLiteral("cxGridTV"));
        layout->addWidget(edit);
        layout->addWidget(grid);
        // The statement is wrapped in SELECT * FROM( ... ) so that WHERE and ORDER BY parts added
        // after the closing parenthesis apply to the outer query, where the quoted column names
        // such as "DESCRICAO" resolve.
        form.MainTable->setSql(QStringList{QStringLiteral("SELECT * FROM("),
                                           QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO"),
                                           QStringLiteral("  FROM VELKO_PEC.ESPECIE_GADO"),
                                           QStringLiteral(" WHERE ATIVO >= :MINIMO"), QStringLiteral(")")});
        // A minimum of 0 lets every species through, since the rows the tests insert have ATIVO 0
        // or 1. hiddenButtonsStayAsTheyWere later raises it to 5 to empty the list.
        form.MainTable->paramByName(QStringLiteral("MINIMO")).setAsFloat(0);
        grid->setQuery(form.MainTable);
        QObject::connect(form.B_Novo, &QAbstractButton::clicked, &form, [this]() { ++novoClicks; });
    }

    // Key and mouse events sent by the tests need the form to be the active window. A timeout is
    // not checked here and would show up as a later failing check.
    void show() {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&form);
    }

    // Returns the last n lines of MainTable's statement, where the form keeps its WHERE and ORDER
    // BY marker lines and clauses.
    QStringList tail(int n) const { return form.MainTable->sql().mid(form.MainTable->sql().size() - n); }

    // Reads column c of every record as text, in the order the query returned them, so a sort can
    // be checked by comparing lists.
    QStringList column(int c) const {
        QStringList values;
        for (int r = 0; r < form.MainTable->recordCount(); ++r)
            values << form.MainTable->valueAt(r, c).toString();
        return values;
    }
};

} // namespace

class tst_C_EntryGrid5 : public QObject {
    Q_OBJECT
private slots:
    // Each test function runs once per database engine row that the macro adds.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void createdSetsTheSharedFlag();
    void namedElementsAndCaptions_data();
    void namedElementsAndCaptions();
    void buttonStates_data();
    void buttonStates();
    void hiddenButtonsStayAsTheyWere();
    void titleClickSortsAscendingAndKeepsOneOrderPart();
    void sortAfterAWherePartKeepsIt();
    void tableViewClickTogglesTheDirection();
    void menuShortcutsClickTheButtons();
    void filterRemembersCriteriaOnlyWhenConfirmed();
    void closingForgetsTheCriteriaButKeepsTheSort();
    void printUsesTheFirstGridSetAndDoesNothingWithout();
    void enterRuleOnlyWithKeyPreview();

private:
    // Recreated for each test in init(), so every test starts from an empty schema.
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    void addSpecies(int id, const QString& name, int ativo) {
        m_db->database().exec(
            QStringLiteral("INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) "
                           "VALUES (:ID, :D, :A)"),
            velko::test::TestDatabase::params(
                {{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}, {QStringLiteral("A"), ativo}}));
    }
    // Adds one restriction row for PUBLIC on every screen ('*'). NO_UPDATE is always 1 here, and
    // an invalid QVariant is written as NULL, so the "functions give null" row stores NULL in both
    // NO_INSERT and NO_DELETE.
    void restrict(const QVariant& insert, const QVariant& del) {
        auto value = [](const QVariant& v) {
            return v.isValid() ? velko::db::Variant(v.toInt()) : velko::db::Variant::null();
        };
        m_db->database().exec(
            QStringLiteral("INSERT INTO VELKO.USUARIO_TELA (GRANTEE, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES ('PUBLIC', '*', :I, 1, :D)"),
            velko::test::TestDatabase::params(
                {{QStringLiteral("I"), value(insert)}, {QStringLiteral("D"), value(del)}}));
    }
};

// Builds the schema only, without data, for the engine of the current global row.
void tst_C_EntryGrid5::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
}

void tst_C_EntryGrid5::cleanup() {
    m_db.reset();
}

// The shared flag is cleared first, so only the constructor can have set it again.
void tst_C_EntryGrid5::createdSetsTheSharedFlag() {
    velko::TelaEntradaCriada = false;
    Screen s;
    QVERIFY(velko::TelaEntradaCriada);
    QCOMPARE(s.form.windowTitle(), QStringLiteral("EntryGrid5"));
    QCOMPARE(s.form.size(), QSize(619, 323));
}

void tst_C_EntryGrid5::namedElementsAndCaptions_data() {
    QTest::addColumn<int>("language");
    // The seven captions line up by index with the button names and the menu item names in the
    // test below.
    QTest::addColumn<QStringList>("captions"); // Novo, Altera, Exclui, Localiza, Filtro, Imprime, Sair
    QTest::newRow("portuguese") << 1 << QStringList{"&Novo",   "&Altera",  "&Exclui", "&Localiza",
                                                    "&Filtro", "&Imprime", "&Sair"};
    QTest::newRow("spanish") << 2 << QStringList{"&Nuevo",  "&Edita",   "&Borra", "En&contra",
                                                 "&Filtro", "&Imprime", "&Salir"};
    QTest::newRow("english") << 3 << QStringList{"&New",    "&Edit",  "&Delete", "&Find",
                                                 "&Filter", "&Print", "E&xit"};
}

void tst_C_EntryGrid5::namedElementsAndCaptions() {
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    Screen s;
    // processEvents lets the dispatcher's language change reach the form before the captions are
    // read.
    velko::ui::LanguageDispatcher::current().setActiveLanguage(language);
    QApplication::processEvents();
    const QStringList buttons{"B_Novo",   "B_Altera", "B_Exclui", "B_Localiza",
                              "B_Filtro", "B_Print",  "B_Sair"};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* b = s.form.findChild<velko::ui::ToolButton*>(buttons[i]);
        QVERIFY2(b, qPrintable(buttons[i]));
        QCOMPARE(b->text(), captions[i]);
    }
    // Localiza has no menu item to check, so its slot is left empty and skipped. Captions still
    // match by index, so Filtro1 at index 4 is compared with "&Filtro".
    const QStringList items{"Novo1", "Altera1", "Exclui1", "", "Filtro1", "Imprime1", "Sair1"};
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].isEmpty())
            continue;
        auto* a = s.form.findChild<QAction*>(items[i]);
        QVERIFY2(a, qPrintable(items[i]));
        QCOMPARE(a->text(), captions[i]);
    }
    QCOMPARE(s.form.B_Pesquisa_Principal->text(), QStringLiteral("&Pesquisa"));
    QVERIFY(s.form.B_Pesquisa_Principal->isHidden());
    QCOMPARE(s.form.B_Print->toolTip(), QStringLiteral("Imprime relatório de conferência"));
    QCOMPARE(s.form.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QCOMPARE(s.form.Altera1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    // Portuguese is restored so that later tests, which build new forms, do not inherit this row's
    // language.
    velko::ui::LanguageDispatcher::current().setActiveLanguage(1);
}

void tst_C_EntryGrid5::buttonStates_data() {
    QTest::addColumn<bool>("rows");
    // A valid value is stored as given; for example, 0 for NO_INSERT with 1 for NO_DELETE disables
    // only Exclui.
    QTest::addColumn<QVariant>("noInsert"); // invalid: no restriction row at all
    QTest::addColumn<QVariant>("noDelete");
    QTest::addColumn<bool>("novo");
    QTest::addColumn<bool>("altera");
    QTest::addColumn<bool>("exclui");
    QTest::addColumn<bool>("print");
    const QVariant none;
    // With no rows only Novo is enabled; Altera, Exclui and Print need a current record.
    QTest::newRow("empty list") << false << none << none << true << false << false << false;
    QTest::newRow("empty list, no insert")
        << false << QVariant(1) << none << false << false << false << false;
    QTest::newRow("rows") << true << none << none << true << true << true << true;
    QTest::newRow("rows, no delete") << true << QVariant(0) << QVariant(1) << true << true << false << true;
    // A stored 2 restricts nothing, just as a NULL or no row at all does: only the value 1
    // disables a button in these rows.
    QTest::newRow("functions give 2") << true << QVariant(2) << QVariant(2) << true << true << true << true;
    QTest::newRow("functions give null") << true << QVariant() << QVariant() << true << true << true << true;
}

void tst_C_EntryGrid5::buttonStates() {
    QFETCH(bool, rows);
    QFETCH(QVariant, noInsert);
    QFETCH(QVariant, noDelete);
    if (rows)
        addSpecies(1, QStringLiteral("BOVINO"), 1);
    // The "null" rows pass two invalid QVariants, which alone would skip the restriction row. The
    // tag check forces a row whose restriction columns are NULL.
    if (noInsert.isValid() || noDelete.isValid() || QByteArray(QTest::currentDataTag()).contains("null"))
        restrict(noInsert, noDelete);
    Screen s;
    s.show();
    QTEST(s.form.B_Novo->isEnabled(), "novo");
    QTEST(s.form.B_Altera->isEnabled(), "altera");
    QTEST(s.form.B_Exclui->isEnabled(), "exclui");
    QTEST(s.form.B_Print->isEnabled(), "print");
    // Each menu item must follow the enabled state of its toolbar button.
    QCOMPARE(s.form.Novo1->isEnabled(), s.form.B_Novo->isEnabled());
    QCOMPARE(s.form.Altera1->isEnabled(), s.form.B_Altera->isEnabled());
    QCOMPARE(s.form.Exclui1->isEnabled(), s.form.B_Exclui->isEnabled());
    QCOMPARE(s.form.Imprime1->isEnabled(), s.form.B_Print->isEnabled());
    QVERIFY(s.form.Filtro1->isEnabled());
    // NO_UPDATE is 1 in every restriction row, yet Change follows the rows only.
    QCOMPARE(s.form.NO_Update, noInsert.isValid() || noDelete.isValid() ||
                                   QByteArray(QTest::currentDataTag()).contains("null"));
}

// B_Exclui is hidden and disabled before the form is shown, and it must stay disabled. B_Altera is
// only disabled, so showing the form decides its state from the rows.
void tst_C_EntryGrid5::hiddenButtonsStayAsTheyWere() {
    addSpecies(1, QStringLiteral("BOVINO"), 1);
    Screen s;
    s.form.B_Exclui->setVisible(false);
    s.form.B_Exclui->setEnabled(false);
    s.form.B_Altera->setEnabled(false);
    s.show();
    QVERIFY(!s.form.B_Exclui->isEnabled());
    QVERIFY(s.form.B_Altera->isEnabled()); // disabled while visible: enabled again
    // ATIVO is 1 for the only species, so a minimum of 5 empties the list on reopen and Altera is
    // disabled again.
    s.form.MainTable->paramByName(QStringLiteral("MINIMO")).setAsFloat(5);
    s.form.MainTable->close();
    s.form.MainTable->open();
    QVERIFY(!s.form.B_Altera->isEnabled());
}

void tst_C_EntryGrid5::titleClickSortsAscendingAndKeepsOneOrderPart() {
    addSpecies(1, QStringLiteral("OVINO"), 1);
    addSpecies(2, QStringLiteral("BOVINO"), 1);
    addSpecies(3, QStringLiteral("CAPRINO"), 1);
    Screen s;
    s.show();
    // The header's title click is routed to CliqueTitulo as a derived screen would route it.
    QObject::connect(s.grid, &velko::ui::DbGrid::titleClicked, &s.form,
                     [&s](int column) { s.form.CliqueTitulo(s.grid, column); });
    // Clicking the same title twice must give the same ascending sort, not a toggle, and must not
    // add a second pair of marker lines.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(s.grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(s.grid->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(s.tail(3),
                 (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"DESCRICAO\""}));
        QCOMPARE(s.form.MainTable->sql().filter(QStringLiteral("Clausula")).size(), 2);
        QVERIFY(s.form.MainTable->active());
        // OVINO, BOVINO and CAPRINO were inserted with ids 1, 2 and 3, so the ascending DESCRICAO
        // order proves the sort took effect.
        QCOMPARE(s.column(1), (QStringList{"BOVINO", "CAPRINO", "OVINO"}));
    }
    // The parameter kept its value through the rewrite.
    QCOMPARE(s.form.MainTable->paramByName(QStringLiteral("MINIMO")).value().toDouble(), 0.0);
}

void tst_C_EntryGrid5::sortAfterAWherePartKeepsIt() {
    addSpecies(1, QStringLiteral("OVINO"), 1);
    // BOVINO has ATIVO 0, so the WHERE part added below leaves only OVINO (id 1) and CAPRINO (id
    // 3).
    addSpecies(2, QStringLiteral("BOVINO"), 0);
    addSpecies(3, QStringLiteral("CAPRINO"), 1);
    Screen s;
    s.show();
    // A filter's WHERE part, as the filter dialog leaves it.
    s.form.MainTable->addSql(QStringLiteral("/* Clausula WHERE */"));
    s.form.MainTable->addSql(QStringLiteral("WHERE \"ATIVO\" = 1"));
    s.form.MainTable->addSql(QStringLiteral("/* Clausula ORDER BY */"));
    s.form.MainTable->addSql(QStringLiteral("ORDER BY \"ID_ESPECIE_GADO\""));
    // The statement is reopened by hand, so the WHERE part is in force before the title click
    // rewrites the ORDER BY part.
    s.form.MainTable->open();
    s.form.CliqueTitulo(s.grid, 1);
    QCOMPARE(s.tail(4), (QStringList{"/* Clausula WHERE */", "WHERE \"ATIVO\" = 1", "/* Clausula ORDER BY */",
                                     "ORDER BY \"DESCRICAO\""}));
    // Sorted by DESCRICAO, CAPRINO comes before OVINO; sorted by id below, OVINO (1) comes before
    // CAPRINO (3).
    QCOMPARE(s.column(1), (QStringList{"CAPRINO", "OVINO"}));
    s.form.CliqueTitulo(s.grid, 0);
    QCOMPARE(s.tail(4), (QStringList{"/* Clausula WHERE */", "WHERE \"ATIVO\" = 1", "/* Clausula ORDER BY */",
                                     "ORDER BY \"ID_ESPECIE_GADO\""}));
    QCOMPARE(s.column(1), (QStringList{"OVINO", "CAPRINO"}));
}

void tst_C_EntryGrid5::tableViewClickTogglesTheDirection() {
    addSpecies(1, QStringLiteral("OVINO"), 1);
    addSpecies(2, QStringLiteral("BOVINO"), 1);
    Screen s;
    s.show();
    // CliqueTituloCxGrid toggles the direction on repeated clicks of the same column, ASC then
    // DESC then ASC. A click on another column starts again at ASC.
    s.form.CliqueTituloCxGrid(s.grid, 1);
    QCOMPARE(s.tail(1), QStringList{"ORDER BY \"DESCRICAO\" ASC"});
    QCOMPARE(s.column(1), (QStringList{"BOVINO", "OVINO"}));
    s.form.CliqueTituloCxGrid(s.grid, 1);
    QCOMPARE(s.tail(1), QStringList{"ORDER BY \"DESCRICAO\" DESC"});
    QCOMPARE(s.column(1), (QStringList{"OVINO", "BOVINO"}));
    s.form.CliqueTituloCxGrid(s.grid, 1);
    QCOMPARE(s.tail(1), QStringList{"ORDER BY \"DESCRICAO\" ASC"});
    s.form.CliqueTituloCxGrid(s.grid, 0);
    QCOMPARE(s.tail(1), QStringList{"ORDER BY \"ID_ESPECIE_GADO\" ASC"});
    // However many clicks happen, the statement keeps exactly one WHERE marker and one ORDER BY
    // marker.
    QCOMPARE(s.form.MainTable->sql().filter(QStringLiteral("Clausula")).size(), 2);
}

void tst_C_EntryGrid5::menuShortcutsClickTheButtons() {
    addSpecies(1, QStringLiteral("BOVINO"), 1);
    Screen s;
    s.show();
    s.edit->setFocus();
    // Insert typed in a plain line edit still reaches Novo, counted through the B_Novo click
    // handler.
    QTest::keyClick(s.edit, Qt::Key_Insert);
    QCOMPARE(s.novoClicks, 1);
    // Alt+F4 pressed in the grid must close the form.
    QTest::keyClick(s.grid, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!s.form.isVisible());
}

namespace {

// The filter dialog as the list screen sees it: its own criteria rows, and a run that the test decides.
class FilterStandIn final : public velko::EntryGridFilterDialog {
public:
    // Stands in for the filter dialog without showing a window. Each run records the CAMPO of the
    // rows it was handed, adds one DESCRICAO row, and then either returns or throws, as the test
    // chose.
    FilterStandIn(bool confirm, QStringList* seen) : m_confirm(confirm), m_seen(seen) {
        // WHERE 1 = 0 yields no rows but gives the query the five criterion columns the form
        // copies to and from.
        m_rows.setSql(
            QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, "
                           "RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2 FROM DUAL WHERE 1 = 0"));
        m_rows.setCachedUpdates(true);
    }
    velko::db::Query& criteria() override { return m_rows; }
    void Filtra(velko::db::Query&) override {
        for (m_rows.first(); !m_rows.eof(); m_rows.next())
            *m_seen << m_rows.field(1).value().toString().trimmed();
        m_rows.append();
        m_rows.field(0).setValue(QStringLiteral("E"));
        m_rows.field(1).setValue(QStringLiteral("DESCRICAO"));
        m_rows.post();
        if (!m_confirm)
            throw std::runtime_error("filtro recusado");
    }
    bool OK() const override { return m_confirm; }

private:
    // Bound to the shared connection the library uses.
    velko::db::Query m_rows{&velko::sharedConnection()};
    bool m_confirm;
    QStringList* m_seen;
};

} // namespace

void tst_C_EntryGrid5::filterRemembersCriteriaOnlyWhenConfirmed() {
    Screen s;
    s.show();
    QStringList seen;
    bool confirm = true;
    TF_EntryGrid5::setFilterDialogFactory(
        [&confirm, &seen](QWidget*) { return std::make_unique<FilterStandIn>(confirm, &seen); });
    s.form.B_FiltroClick(nullptr);
    // The first run had no rows to show and added one, so the form now remembers 1 criterion.
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 1);
    s.form.B_FiltroClick(nullptr);
    // The second run was handed the remembered DESCRICAO row and added another, giving 2.
    QCOMPARE(seen, (QStringList{"DESCRICAO"}));
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 2);
    confirm = false;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, s.form.B_FiltroClick(nullptr));
    // The refused run threw after adding a third row, and the form keeps the 2 rows it remembered
    // before that run.
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 2);
    TF_EntryGrid5::setFilterDialogFactory({});
}

// Filters once, which remembers one criterion, and sorts by DESCRICAO before closing. After
// showing again, the criteria are gone but the sort is kept, so BOVINO still comes before OVINO
// even though it was inserted second.
void tst_C_EntryGrid5::closingForgetsTheCriteriaButKeepsTheSort() {
    addSpecies(1, QStringLiteral("OVINO"), 1);
    addSpecies(2, QStringLiteral("BOVINO"), 1);
    Screen s;
    s.show();
    QStringList seen;
    TF_EntryGrid5::setFilterDialogFactory(
        [&seen](QWidget*) { return std::make_unique<FilterStandIn>(true, &seen); });
    s.form.B_FiltroClick(nullptr);
    s.form.CliqueTitulo(s.grid, 1);
    s.form.close();
    s.show();
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 0);
    QCOMPARE(s.column(1), (QStringList{"BOVINO", "OVINO"}));
    TF_EntryGrid5::setFilterDialogFactory({});
}

namespace {

// Records what the form does to the listing it asks for. source stays -1 and previews stays 0 if
// build and preview were never called.
struct ListingCalls {
    velko::ui::DbGrid* grid = nullptr;
    int source = -1;
    QString title;
    int previews = 0;
    bool released = false;
};

class ListingStandIn final : public velko::EntryGridListing {
public:
    explicit ListingStandIn(ListingCalls* calls) : m_calls(calls) {}
    // Marks that the form destroyed the listing it was given, so the test can tell the listing was
    // released after use.
    ~ListingStandIn() override { m_calls->released = true; }
    void build(velko::ui::DbGrid* grid, Source source) override {
        m_calls->grid = grid;
        m_calls->source = static_cast<int>(source);
    }
    void setTitle(const QString& title) override { m_calls->title = title; }
    void preview() override { ++m_calls->previews; }

private:
    ListingCalls* m_calls;
};

} // namespace

// With neither cxGridTV nor cxGridBandTV set, printing must neither preview nor build and release
// a listing. With both set, the listing gets cxGridTV as TableView, a title of "Listagem "
// followed by the window title, and one preview.
void tst_C_EntryGrid5::printUsesTheFirstGridSetAndDoesNothingWithout() {
    Screen s;
    s.form.setWindowTitle(QStringLiteral("Espécies"));
    ListingCalls calls;
    TF_EntryGrid5::setListingFactory([&calls]() { return std::make_unique<ListingStandIn>(&calls); });
    s.form.B_PrintClick(nullptr);
    QCOMPARE(calls.previews, 0);
    QVERIFY(!calls.released);
    auto* other = new velko::ui::DbGrid(s.form.clientArea());
    s.form.cxGridBandTV = other;
    s.form.cxGridTV = s.grid;
    s.form.B_PrintClick(nullptr);
    QCOMPARE(calls.grid, s.grid);
    QCOMPARE(calls.source, int(velko::EntryGridListing::Source::TableView));
    QCOMPARE(calls.title, QStringLiteral("Listagem Espécies"));
    QCOMPARE(calls.previews, 1);
    QVERIFY(calls.released);
    TF_EntryGrid5::setListingFactory({});
}

// Without key preview, Return does nothing to the focus in the line edit. With key preview it
// moves the focus to the next control, the grid. Inside the grid, Return moves the selected index
// onward and wraps from 2 back to 0.
void tst_C_EntryGrid5::enterRuleOnlyWithKeyPreview() {
    addSpecies(1, QStringLiteral("BOVINO"), 1);
    Screen s;
    s.show();
    s.edit->setFocus();
    QTest::keyClick(s.edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.edit);
    s.form.setKeyPreview(true);
    QTest::keyClick(s.edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.grid);
    s.grid->setSelectedIndex(2);
    QTest::keyClick(s.grid, Qt::Key_Return);
    QCOMPARE(s.grid->selectedIndex(), 0);
    QTest::keyClick(s.grid, Qt::Key_Return);
    QCOMPARE(s.grid->selectedIndex(), 1);
}

QTEST_MAIN(tst_C_EntryGrid5)
#include "tst_C_EntryGrid5.moc"
