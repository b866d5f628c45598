/*
 * Tests the TF_PesquisaGlobal2 search dialog, which takes its statement and its columns as
 * arguments to Open, against two species rows for each engine. A whenModal callback drives the
 * open dialog and stores its findings, which are asserted after Open returns. A single match keeps
 * this dialog open, ROWID is listed in the column combo and shown in the grid, and the toolbar
 * search button is hidden. Its operator list starts with Contendo.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using velko::TF_PesquisaGlobal2;
using velko::db::Variant;

class tst_C_PesquisaGlobal2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void oneMatchStaysOpenAndRowidIsShown();
    void operatorsStartWithContendo();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    std::unique_ptr<TF_PesquisaGlobal2> m_dialog;
};

void tst_C_PesquisaGlobal2::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    for (const auto& [id, name] : {std::pair{1, "BOVINO"}, std::pair{2, "CAPRINO"}})
        m_db->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) VALUES (:ID, :D, 1)"),
            velko::test::TestDatabase::params({{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}}));
    m_dialog = std::make_unique<TF_PesquisaGlobal2>();
}

void tst_C_PesquisaGlobal2::cleanup() {
    m_dialog.reset();
    m_db.reset();
}

// A search with one match does not confirm this dialog, so the callback checks that it is still
// visible before pressing OK.
void tst_C_PesquisaGlobal2::oneMatchStaysOpenAndRowidIsShown() {
    bool open = false;
    bool rowidShown = false;
    QStringList entries;
    bool toolbarSearch = true;
    velko::test::whenModal([&](QWidget*) {
        for (int i = 0; i < m_dialog->ComboBox1->count(); ++i)
            entries << m_dialog->ComboBox1->itemText(i);
        toolbarSearch = m_dialog->B_Localiza->isVisible();
        m_dialog->Word_Search->setText(QStringLiteral("cap"));
        m_dialog->B_Pesquisa->click();
        open = m_dialog->isVisible() && m_dialog->Query->recordCount() == 1;
        rowidShown = !m_dialog->DBGrid1->isColumnHidden(0);
        m_dialog->B_OK->click();
    });
    // The returned 2 is CAPRINO's ID_ESPECIE_GADO, which is the second column of the statement
    // once ROWID is counted as the first.
    const Variant result =
        m_dialog->Open(QStringLiteral("SELECT ROWID, ID_ESPECIE_GADO, DESCRICAO FROM VELKO_PEC.ESPECIE_GADO"),
                       2, 3, 1, velko::pgWordSearch);
    QVERIFY(open);
    QVERIFY(rowidShown);
    QVERIFY(!toolbarSearch);
    QCOMPARE(entries, (QStringList{"ROWID", "ID_ESPECIE_GADO", "DESCRICAO"}));
    QCOMPARE(result, Variant(2));
}

void tst_C_PesquisaGlobal2::operatorsStartWithContendo() {
    QStringList seen;
    velko::test::whenModal([&](QWidget*) {
        m_dialog->Word_Search->setText(QStringLiteral("INO"));
        m_dialog->B_Pesquisa->click(); // position 1: "Contendo"
        for (int r = 0; r < m_dialog->Query->recordCount(); ++r)
            seen << m_dialog->Query->valueAt(r, 1).toString();
        m_dialog->B_Cancela->click();
    });
    // Cancel gives a null Variant. With operator position 1 the text INO is matched anywhere in
    // the name, so both rows come back.
    QVERIFY(m_dialog
                ->Open(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM VELKO_PEC.ESPECIE_GADO"), 1, 2,
                       1, velko::pgWordSearch)
                .isNull());
    QCOMPARE(m_dialog->ComboBox2->itemText(0), QStringLiteral("Contendo"));
    QCOMPARE(seen, (QStringList{"BOVINO", "CAPRINO"}));
}

QTEST_MAIN(tst_C_PesquisaGlobal2)
#include "tst_C_PesquisaGlobal2.moc"
