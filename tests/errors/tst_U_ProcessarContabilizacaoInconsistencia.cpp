/*
 * Tests the accounting inconsistency list screen against each engine given by initTestCase_data.
 * The tests cover the order of its query, the cutting of long descriptions, the footer count and
 * its place under the company column, and the printed report's header, column titles and detail.
 * init opens a fresh database and empties the inconsistency table, so each test sees only the rows
 * it adds through addInconsistency. A test must open the screen's query Q_Inconsistencia before it
 * reads rows, the grid, the footer or the report.
 */
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "data/U_RotinasBanco.h"
#include "framework/C_Listagem5.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ScratchDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QtTest>

using velko::TF_ProcessarContabilizacaoInconsistencia;
using velko::db::Variant;
using velko::test::LibraryDatabase;
using velko::test::TestDatabase;

class tst_U_ProcessarContabilizacaoInconsistencia : public QObject {
    Q_OBJECT
private slots:
    // Each test runs once per engine row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void listsByDateAndKind();
    void footerCountsUnderTheCompanyColumn();
    void printedListHasCompanyAndPeriod();

private:
    // Binds each argument to a named parameter; the date is passed as Variant(day).
    void addInconsistency(int empresa, QDate day, const QString& chave, const QString& especie,
                          const QString& documento, const QString& erro) {
        m_library->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (:E, :D, :C, :K, :N, :T)"),
            TestDatabase::params({{QStringLiteral("E"), empresa},
                                  {QStringLiteral("D"), Variant(day)},
                                  {QStringLiteral("C"), chave},
                                  {QStringLiteral("K"), especie},
                                  {QStringLiteral("N"), documento},
                                  {QStringLiteral("T"), erro}}));
    }

    std::unique_ptr<LibraryDatabase> m_library;
};

void tst_U_ProcessarContabilizacaoInconsistencia::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<LibraryDatabase>(kind);
    m_library->database().exec(QStringLiteral("DELETE FROM VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO"));
}

void tst_U_ProcessarContabilizacaoInconsistencia::cleanup() {
    m_library.reset();
}

void tst_U_ProcessarContabilizacaoInconsistencia::listsByDateAndKind() {
    // Rows are inserted out of order: keys C, B and A, dated the 15th, 14th and 14th, with kinds
    // NFE, NFS and CTE.
    addInconsistency(1, QDate(2026, 12, 15), QStringLiteral("C"), QStringLiteral("NFE"), QStringLiteral("3"),
                     QStringLiteral("curta"));
    addInconsistency(2, QDate(2026, 12, 14), QStringLiteral("B"), QStringLiteral("NFS"), QStringLiteral("2"),
                     QString(300, QLatin1Char('x')));
    addInconsistency(1, QDate(2026, 12, 14), QStringLiteral("A"), QStringLiteral("CTE"), QStringLiteral("1"),
                     QStringLiteral("outra"));
    TF_ProcessarContabilizacaoInconsistencia screen;
    screen.Q_Inconsistencia->open();
    QCOMPARE(screen.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    QCOMPARE(screen.B_Imprime->text(), QStringLiteral("&Imprime"));
    QStringList keys;
    QList<int> descriptionLengths;
    for (screen.Q_Inconsistencia->first(); !screen.Q_Inconsistencia->eof(); screen.Q_Inconsistencia->next()) {
        keys << screen.Q_Inconsistencia->fieldByName(QStringLiteral("CHAVE")).asString();
        descriptionLengths
            << screen.Q_Inconsistencia->fieldByName(QStringLiteral("DESCRICAO")).asString().size();
    }
    // The two rows of the 14th come before the row of the 15th, and on the same day A (CTE) comes
    // before B (NFS).
    QCOMPARE(keys, QStringList({"A", "B", "C"}));
    // The 300-character description comes back as 250 characters, while the short ones come back
    // whole.
    QCOMPARE(descriptionLengths, QList<int>({5, 250, 5}));
    // The grid's description column (column 5) shows the same cut text for the second row.
    QCOMPARE(screen.DBGrid1->model()->index(1, 5).data().toString(), QString(250, QLatin1Char('x')));
}

void tst_U_ProcessarContabilizacaoInconsistencia::footerCountsUnderTheCompanyColumn() {
    {
        // All 1234 inserts run in one transaction, committed before the screen is built so its
        // query sees them.
        velko::db::Transaction rows(m_library->database().connection());
        for (int i = 1; i <= 1234; ++i)
            addInconsistency(1, QDate(2026, 12, 15), QStringLiteral("K%1").arg(i), QStringLiteral("NFE"),
                             QString::number(i), QStringLiteral("erro"));
        rows.commit();
    }
    TF_ProcessarContabilizacaoInconsistencia screen;
    // Before the query is opened the footer reads Total:0.
    QCOMPARE(screen.Rodape->text(), QStringLiteral("Total:0"));
    screen.Q_Inconsistencia->open();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // The count is shown with a dot as the thousands separator: 1234 appears as 1.234.
    QCOMPARE(screen.Rodape->text(), QStringLiteral("Total:1.234"));
    // Widens the company column to 140 so the checks below prove that the footer follows that
    // column's position and width.
    screen.DBGrid1->horizontalHeader()->resizeSection(0, 140);
    const QRect company = screen.DBGrid1->visualRect(screen.DBGrid1->model()->index(0, 0));
    const QPoint left = screen.DBGrid1->viewport()->mapTo(&screen, company.topLeft());
    // The company cell's left edge, mapped into screen coordinates, equals the footer's left edge.
    QCOMPARE(screen.Rodape->mapTo(&screen, QPoint(0, 0)).x(), left.x());
    QCOMPARE(screen.Rodape->width(), 140);
    // The footer sits at or below the grid's bottom edge.
    QVERIFY(screen.Rodape->mapTo(&screen, QPoint(0, 0)).y() >=
            screen.DBGrid1->mapTo(&screen, QPoint(0, screen.DBGrid1->height())).y());
}

void tst_U_ProcessarContabilizacaoInconsistencia::printedListHasCompanyAndPeriod() {
    addInconsistency(1, QDate(2026, 12, 15), QStringLiteral("C"), QStringLiteral("NFE"), QStringLiteral("3"),
                     QStringLiteral("conta sem contrapartida"));
    // Makes company 1 the current one, whose name the report header is expected to carry.
    m_library->database().exec(QStringLiteral("SELECT VELKO.PKG_VELKO.SET_EMPRESA(1) FROM DUAL"));
    const QString company = velko::NomeEmpresa(1);
    QVERIFY(!company.isEmpty());
    // The server's date formatted dd/MM/yyyy; the header shows the period as "day a day".
    const QString day = velko::DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
    TF_ProcessarContabilizacaoInconsistencia screen;
    screen.Q_Inconsistencia->open();
    QVERIFY(screen.B_Imprime->isEnabled());
    const auto report = screen.criaRelatorio();
    // One detail row fits on one page.
    const auto pages = report->layOut();
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].texts(velko::ui::ReportBandKind::PageHeader),
             (QStringList{company, day + " a " + day}));
    QCOMPARE(pages[0].texts(velko::ui::ReportBandKind::ColumnHeader),
             (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    QCOMPARE(pages[0].texts(velko::ui::ReportBandKind::Detail).last(),
             QStringLiteral("conta sem contrapartida"));
}

QTEST_MAIN(tst_U_ProcessarContabilizacaoInconsistencia)
#include "tst_U_ProcessarContabilizacaoInconsistencia.moc"
