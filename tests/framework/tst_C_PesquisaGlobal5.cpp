/*
 * Tests TF_PesquisaGlobal5, a search dialog that takes its statement, result column, search
 * column, operator and style as arguments to Open. searchCondition is checked on its own: it turns
 * a column, an operator, a case mode and the typed text into a WHERE line and a separate :PESQUISA
 * value. The other tests drive the open dialog through a whenModal callback that types text, picks
 * operators and case buttons, and records what the grid shows. Open's operator counts from 1 in
 * the order that searchCondition counts from 0.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using velko::TF_PesquisaGlobal5;
using velko::db::Variant;

namespace {

// The columns carry aliases, and both the searches and the column combo use them. Result column 1
// is Código and result column 2 is Descrição.
const QString kSpecies = QStringLiteral("SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" "
                                        "FROM VELKO_PEC.ESPECIE_GADO");

} // namespace

class tst_C_PesquisaGlobal5 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void searchCondition_data();
    void searchCondition();
    void wordSearch_data();
    void wordSearch();
    void exactSearchOnDatesAndSums_data();
    void exactSearchOnDatesAndSums();
    void oneMatchConfirmsAtOnce();
    void manyMatchesStayOpenAndSortKeepsTheCondition();
    void rowidIsHiddenButCounted();
    void cancelGivesNullAndTheTextIsKept();
    void singleStyleHidesTheSearch();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    std::unique_ptr<TF_PesquisaGlobal5> m_dialog;
    // Every species is inserted as active, so the rows differ only in id and name.
    void addSpecies(int id, const QString& name) {
        m_db->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) VALUES (:ID, :D, 1)"),
            velko::test::TestDatabase::params({{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}}));
    }
    // Column 1 is the description in every statement used here, so this lists the names in the
    // query's current order.
    QStringList shown() const {
        QStringList values;
        for (int r = 0; r < m_dialog->Query->recordCount(); ++r)
            values << m_dialog->Query->valueAt(r, 1).toString();
        return values;
    }
};

void tst_C_PesquisaGlobal5::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    // The mixed case of Bubalino exercises the case modes, and the quote in PE D'AGUA exercises
    // quoted text.
    addSpecies(1, QStringLiteral("BOVINO"));
    addSpecies(2, QStringLiteral("Bubalino"));
    addSpecies(3, QStringLiteral("PE D'AGUA"));
    addSpecies(4, QStringLiteral("CAPRINO"));
    m_dialog = std::make_unique<TF_PesquisaGlobal5>();
}

void tst_C_PesquisaGlobal5::cleanup() {
    m_dialog.reset();
    m_db.reset();
}

void tst_C_PesquisaGlobal5::searchCondition_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    // In these rows op is a 0-based operator and mode is 0 for upper, 1 for lower and 2 for
    // identical. The text "  bU " is trimmed to bU, cased by the mode, and wrapped in % only for
    // the LIKE operators: Iniciado gives BU%, Finalizado gives %bu and Contendo gives %bU%.
    // Identical mode leaves the column without a case function.
    QTest::newRow("Iniciado, upper") << 0 << 0 << "WHERE Upper(\"Descrição\") LIKE :PESQUISA"
                                     << "BU%";
    QTest::newRow("Finalizado, lower") << 1 << 1 << "WHERE Lower(\"Descrição\") LIKE :PESQUISA"
                                       << "%bu";
    QTest::newRow("Contendo, identical") << 2 << 2 << "WHERE \"Descrição\" LIKE :PESQUISA"
                                         << "%bU%";
    QTest::newRow("=") << 3 << 0 << "WHERE Upper(\"Descrição\") = :PESQUISA"
                       << "BU";
    QTest::newRow("<") << 4 << 2 << "WHERE \"Descrição\" < :PESQUISA"
                       << "bU";
    QTest::newRow("<=") << 5 << 1 << "WHERE Lower(\"Descrição\") <= :PESQUISA"
                        << "bu";
    QTest::newRow(">") << 6 << 0 << "WHERE Upper(\"Descrição\") > :PESQUISA"
                       << "BU";
    QTest::newRow(">=") << 7 << 0 << "WHERE Upper(\"Descrição\") >= :PESQUISA"
                        << "BU";
    QTest::newRow("<>") << 8 << 0 << "WHERE Upper(\"Descrição\") <> :PESQUISA"
                        << "BU";
}

void tst_C_PesquisaGlobal5::searchCondition() {
    QFETCH(int, op);
    QFETCH(int, mode);
    // searchCondition is static, so it runs without a database or an open dialog.
    const auto c =
        TF_PesquisaGlobal5::searchCondition(QStringLiteral("Descrição"), op, mode, QStringLiteral("  bU "));
    QTEST(c.line, "line");
    QTEST(c.value, "value");
}

// Searches inside the open dialog, records what it shows, then cancels it.
void tst_C_PesquisaGlobal5::wordSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("rows");
    // Open's operator is 1-based here: 1 is starting, 2 ending, 3 containing and 7 greater. For >
    // in upper case, BOVINO and BUBALINO are below C, and CAPRINO passes because it is longer than
    // C. The quoted text becomes only the bound value, so no row matches it. Empty text with
    // Contendo becomes %% and lists all four rows.
    QTest::newRow("starting") << "b" << 1 << "RadioMaiuscula" << QStringList{"BOVINO", "Bubalino"};
    QTest::newRow("ending") << "NO" << 2 << "RadioMaiuscula" << QStringList{"BOVINO", "Bubalino", "CAPRINO"};
    QTest::newRow("containing, lower")
        << "ino" << 3 << "RadioMinuscula" << QStringList{"BOVINO", "Bubalino", "CAPRINO"};
    QTest::newRow("greater") << "c" << 7 << "RadioMaiuscula" << QStringList{"PE D'AGUA", "CAPRINO"};
    QTest::newRow("injection finds nothing") << "x' OR '1'='1" << 3 << "RadioIdentico" << QStringList{};
    QTest::newRow("empty with Contendo lists all")
        << "" << 3 << "RadioMaiuscula" << QStringList{"BOVINO", "Bubalino", "PE D'AGUA", "CAPRINO"};
}

void tst_C_PesquisaGlobal5::wordSearch() {
    QFETCH(QString, text);
    QFETCH(int, op);
    QFETCH(QString, mode);
    QStringList seen;
    bool stayedOpen = false;
    velko::test::whenModal([&](QWidget*) {
        m_dialog->Word_Search->setText(text);
        m_dialog->findChild<QRadioButton*>(mode)->setChecked(true);
        // Return in the search field runs the search. With several matches the dialog stays open,
        // and Escape in the grid then cancels it.
        QTest::keyClick(m_dialog->Word_Search, Qt::Key_Return);
        seen = shown();
        stayedOpen = m_dialog->isVisible();
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Escape);
    });
    const Variant result = m_dialog->Open(kSpecies, 1, 2, op, velko::pgWordSearch);
    QTEST(seen, "rows");
    QVERIFY(stayedOpen);
    QVERIFY(result.isNull());
}

// "=" on a date or a computed number: the typed text is compared as Oracle compares it, read as a
// date in the session's format or as a number.
void tst_C_PesquisaGlobal5::exactSearchOnDatesAndSums_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("rows");
    // Data is 15/12/2026 plus the id, so Bubalino, with id 2, has 17/12/2026. Soma is the id times
    // 1.5, so PE D'AGUA, id 3, has 4.5 and CAPRINO, id 4, has 6, which the text 6 matches. The
    // upper-case row shows that the case mode does not stop the date match.
    QTest::newRow("date, identical") << "Data"
                                     << "17/12/2026"
                                     << "RadioIdentico" << QStringList{"Bubalino"};
    QTest::newRow("date, upper case") << "Data"
                                      << "17/12/2026"
                                      << "RadioMaiuscula" << QStringList{"Bubalino"};
    QTest::newRow("sum, identical") << "Soma"
                                    << "4.5"
                                    << "RadioIdentico" << QStringList{"PE D'AGUA"};
    QTest::newRow("sum as a whole number") << "Soma"
                                           << "6"
                                           << "RadioIdentico" << QStringList{"CAPRINO"};
    QTest::newRow("date on no row") << "Data"
                                    << "01/01/2020"
                                    << "RadioIdentico" << QStringList{};
}

void tst_C_PesquisaGlobal5::exactSearchOnDatesAndSums() {
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, mode);
    QStringList seen;
    velko::test::whenModal([&](QWidget*) {
        // The search column is picked by its alias, and Open's operator 4 selects =.
        m_dialog->ComboBox1->setCurrentText(column);
        m_dialog->Word_Search->setText(text);
        m_dialog->findChild<QRadioButton*>(mode)->setChecked(true);
        QTest::keyClick(m_dialog->Word_Search, Qt::Key_Return);
        seen = shown();
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Escape);
    });
    m_dialog->Open(QStringLiteral("SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\", "
                                  "TO_DATE('15/12/2026', 'dd/mm/yyyy') + ID_ESPECIE_GADO \"Data\", "
                                  "ID_ESPECIE_GADO * 1.5 \"Soma\" FROM VELKO_PEC.ESPECIE_GADO"),
                   1, 2, 4, velko::pgWordSearch);
    QTEST(seen, "rows");
}

void tst_C_PesquisaGlobal5::oneMatchConfirmsAtOnce() {
    bool searchHadFocus = false;
    // The text d'ag with Contendo matches only PE D'AGUA, so F3 searches and confirms at once, and
    // Open returns its Código 3 with the query closed.
    velko::test::whenModal([this, &searchHadFocus](QWidget*) {
        // The check is recorded, not asserted here: a failed assertion would leave the dialog open.
        searchHadFocus =
            QTest::qWaitFor([this] { return QApplication::focusWidget() == m_dialog->Word_Search; }, 5000);
        m_dialog->Word_Search->setText(QStringLiteral("d'ag"));
        QTest::keyClick(m_dialog->Word_Search, Qt::Key_F3);
    });
    QCOMPARE(m_dialog->Open(kSpecies, 1, 2, 3, velko::pgWordSearch), Variant(3));
    QVERIFY(searchHadFocus);
    QVERIFY(!m_dialog->Query->active());
}

// INO matches three rows, so the dialog stays open. The title sort keeps the word condition, so PE
// D'AGUA stays out. The second search, C with operator index 0, matches only CAPRINO and confirms,
// so Open returns its Descrição.
void tst_C_PesquisaGlobal5::manyMatchesStayOpenAndSortKeepsTheCondition() {
    QStringList afterSort;
    QStringList afterSecondSearch;
    velko::test::whenModal([&](QWidget*) {
        m_dialog->Word_Search->setText(QStringLiteral("INO"));
        m_dialog->B_Localiza->click();
        m_dialog->DBGrid1TitleClick(1);
        afterSort = shown();
        m_dialog->Word_Search->setText(QStringLiteral("C"));
        m_dialog->ComboBox2->setCurrentIndex(0);
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Down);
        m_dialog->B_Localiza->click(); // one row: confirms
        afterSecondSearch = shown();
    });
    QCOMPARE(m_dialog->Open(kSpecies, 2, 2, 3, velko::pgWordSearch), Variant(QStringLiteral("CAPRINO")));
    QCOMPARE(afterSort, (QStringList{"BOVINO", "Bubalino", "CAPRINO"}));
}

// ROWID is fetched and counted by fieldCount, but it is hidden in the grid and left out of the
// combo. Result column 2 still counts it, so CAPRINO returns its id 4. CAP with operator 1 matches
// one row and closes the dialog, which is why the second hidden check applies only while the query
// is active.
void tst_C_PesquisaGlobal5::rowidIsHiddenButCounted() {
    QStringList entries;
    QString current;
    bool hidden = false;
    int columns = 0;
    velko::test::whenModal([&](QWidget*) {
        for (int i = 0; i < m_dialog->ComboBox1->count(); ++i)
            entries << m_dialog->ComboBox1->itemText(i);
        current = m_dialog->ComboBox1->currentText();
        columns = m_dialog->Query->fieldCount();
        hidden = m_dialog->DBGrid1->isColumnHidden(0);
        m_dialog->Word_Search->setText(QStringLiteral("CAP"));
        m_dialog->B_Localiza->click();
        hidden = hidden && (!m_dialog->Query->active() || m_dialog->DBGrid1->isColumnHidden(0));
    });
    const Variant result =
        m_dialog->Open(QStringLiteral("SELECT ROWID, ID_ESPECIE_GADO, DESCRICAO FROM VELKO_PEC.ESPECIE_GADO"),
                       2, 3, 1, velko::pgWordSearch);
    QCOMPARE(columns, 3);
    QCOMPARE(entries, (QStringList{"ID_ESPECIE_GADO", "DESCRICAO"}));
    QCOMPARE(current, QStringLiteral("DESCRICAO"));
    QVERIFY(hidden);
    QCOMPARE(result, Variant(4));
}

// The first Open cancels after changing the text and the case mode. The second Open shows that
// both survive: the text comes back selected, the search button is enabled and Identico stays
// checked. Escape in the search field also cancels.
void tst_C_PesquisaGlobal5::cancelGivesNullAndTheTextIsKept() {
    velko::test::whenModal([this](QWidget*) {
        m_dialog->Word_Search->setText(QStringLiteral("bov"));
        m_dialog->RadioIdentico->setChecked(true);
        m_dialog->B_Cancela->click();
    });
    QVERIFY(m_dialog->Open(kSpecies, 1, 2, 1, velko::pgWordSearch).isNull());
    bool enabled = false;
    QString selected;
    velko::test::whenModal([&](QWidget*) {
        enabled = m_dialog->B_Localiza->isEnabled();
        selected = m_dialog->Word_Search->selectedText();
        QTest::keyClick(m_dialog->Word_Search, Qt::Key_Escape);
    });
    QVERIFY(m_dialog->Open(kSpecies, 1, 2, 1, velko::pgWordSearch).isNull());
    QVERIFY(enabled);
    QCOMPARE(selected, QStringLiteral("bov"));
    QVERIFY(m_dialog->RadioIdentico->isChecked());
}

// The pgSingle style hides the search panel and button, so F3 in the grid does nothing. Down then
// Return picks the second row, which is returned from column 2.
void tst_C_PesquisaGlobal5::singleStyleHidesTheSearch() {
    bool panel = true;
    velko::test::whenModal([&](QWidget*) {
        panel = m_dialog->Panel1->isVisible() || m_dialog->B_Localiza->isVisible();
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_F3); // no search without the panel
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Down);
        QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Return);
    });
    QCOMPARE(m_dialog->Open(kSpecies, 2, 2, 1, velko::pgSingle, QStringLiteral("Descrição")),
             Variant(QStringLiteral("Bubalino")));
    QVERIFY(!panel);
}

QTEST_MAIN(tst_C_PesquisaGlobal5)
#include "tst_C_PesquisaGlobal5.moc"
