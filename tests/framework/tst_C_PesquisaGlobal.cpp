/*
 * Tests the TF_PesquisaGlobal search dialog against a scratch database that holds three species
 * rows, once for each engine row in the global data. Each test registers a whenModal callback that
 * drives the open dialog, stores what it sees in locals and closes the dialog. The assertions run
 * only after Open returns, so a failing check never leaves the dialog waiting. The dialog's
 * statement filters on a :WordSearch parameter, which the mode buttons and the typed text fill.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using velko::TF_PesquisaGlobal;
using velko::db::Variant;

class tst_C_PesquisaGlobal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void modesFillTheParameter_data();
    void modesFillTheParameter();
    void titleClickTogglesTheDirection();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    std::unique_ptr<TF_PesquisaGlobal> m_dialog;
};

// Each test gets a fresh schema and a fresh dialog, so the three rows below are the whole table,
// and the search statement is in place before Open runs it.
void tst_C_PesquisaGlobal::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    for (const auto& [id, name] :
         {std::pair{1, "BOVINO"}, std::pair{2, "CAPRINO"}, std::pair{3, "OVINO DA SERRA"}})
        m_db->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) VALUES (:ID, :D, 1)"),
            velko::test::TestDatabase::params({{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}}));
    m_dialog = std::make_unique<TF_PesquisaGlobal>();
    m_dialog->Query->setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM VELKO_PEC.ESPECIE_GADO\n"
                                           "WHERE DESCRICAO LIKE :WordSearch"));
}

void tst_C_PesquisaGlobal::cleanup() {
    m_dialog.reset();
    m_db.reset();
}

void tst_C_PesquisaGlobal::modesFillTheParameter_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // Three names contain INO, but this text is lower case and padded, so a count of 3 means the
    // text is trimmed and matched regardless of case. The text ovi starts only OVINO DA SERRA. The
    // text ino ends BOVINO and CAPRINO but not OVINO DA SERRA.
    QTest::newRow("contents") << "RadioConteudo"
                              << " ino " << 3;
    QTest::newRow("starting") << "RadioIniciado"
                              << "ovi" << 1;
    QTest::newRow("ending") << "RadioFinalizado"
                            << "ino" << 2;
}

void tst_C_PesquisaGlobal::modesFillTheParameter() {
    QFETCH(QString, mode);
    QFETCH(QString, text);
    int onShow = 0;
    int found = 0;
    // The callback runs while Open blocks: it reads the row count before any search, then searches
    // and confirms with OK.
    velko::test::whenModal([&](QWidget*) {
        onShow = m_dialog->Query->recordCount();
        m_dialog->findChild<QRadioButton*>(mode)->setChecked(true);
        m_dialog->Edit1->setText(text);
        m_dialog->B_Pesquisa->click();
        found = m_dialog->Query->recordCount();
        m_dialog->B_OK->click();
    });
    // ResultField picks the column that Open returns. Here 2 gives DESCRICAO, a text, while
    // GetResults(1) gives the numeric id of the same row.
    m_dialog->ResultField = 2;
    const Variant result = m_dialog->Open();
    QCOMPARE(onShow, 3);
    QTEST(found, "rows");
    QVERIFY(result.isText());
    QCOMPARE(m_dialog->GetResults(2), result);
    QVERIFY(m_dialog->GetResults(1).isNumber());
}

void tst_C_PesquisaGlobal::titleClickTogglesTheDirection() {
    QStringList firsts;
    QString statement;
    velko::test::whenModal([&](QWidget*) {
        for (int i = 0; i < 2; ++i) {
            // Clicking the same title twice flips the order: the first click puts BOVINO first and
            // the second puts OVINO DA SERRA first.
            m_dialog->DBGrid1TitleClick(1);
            firsts << m_dialog->Query->valueAt(0, 1).toString();
        }
        statement = m_dialog->Query->sqlText();
        m_dialog->B_Cancela->click();
    });
    QVERIFY(m_dialog->Open().isNull());
    QCOMPARE(firsts, (QStringList{"BOVINO", "OVINO DA SERRA"}));
    // The rebuilt statement keeps its filter, now with a lower-case where, and ends with the
    // descending order on the quoted column.
    QVERIFY(statement.endsWith(QStringLiteral(" order by \"DESCRICAO\" DESC /* ORDER DESC */")));
    QVERIFY(statement.contains(QStringLiteral(" where DESCRICAO LIKE :WordSearch")));
}

QTEST_MAIN(tst_C_PesquisaGlobal)
#include "tst_C_PesquisaGlobal.moc"
