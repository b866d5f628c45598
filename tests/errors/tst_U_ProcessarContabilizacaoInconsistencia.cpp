#include "errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QtTest>

using velko::TF_ProcessarContabilizacaoInconsistencia;
using velko::test::LibraryDatabase;

class tst_U_ProcessarContabilizacaoInconsistencia : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsByDateAndKind();
    void footerCountsUnderTheCompanyColumn();

private:
    std::unique_ptr<LibraryDatabase> m_library;
};

void tst_U_ProcessarContabilizacaoInconsistencia::init() {
    m_library = std::make_unique<LibraryDatabase>();
    m_library->engine().executeScript(QStringLiteral("DELETE FROM VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO"));
}

void tst_U_ProcessarContabilizacaoInconsistencia::cleanup() {
    m_library.reset();
}

void tst_U_ProcessarContabilizacaoInconsistencia::listsByDateAndKind() {
    m_library->engine().executeScript(
        QStringLiteral("INSERT INTO VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                       "ESPECIE, DOCUMENTO, "
                       "DESCRICAO_ERRO) VALUES "
                       "(1, '2026-12-15 00:00:00', 'C', 'NFE', '3', 'curta'),"
                       "(2, '2026-12-14 00:00:00', 'B', 'NFS', '2', printf('%.300c', 'x')),"
                       "(1, '2026-12-14 00:00:00', 'A', 'CTE', '1', 'outra')"));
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
    QCOMPARE(keys, QStringList({"A", "B", "C"}));
    QCOMPARE(descriptionLengths, QList<int>({5, 250, 5}));
    QCOMPARE(screen.DBGrid1->model()->index(1, 5).data().toString(), QString(250, QLatin1Char('x')));
}

void tst_U_ProcessarContabilizacaoInconsistencia::footerCountsUnderTheCompanyColumn() {
    m_library->engine().executeScript(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1234) "
                       "INSERT INTO VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                       "ESPECIE, DOCUMENTO, "
                       "DESCRICAO_ERRO) SELECT 1, '2026-12-15 00:00:00', 'K' || i, 'NFE', i, 'erro' FROM n"));
    TF_ProcessarContabilizacaoInconsistencia screen;
    QCOMPARE(screen.Rodape->text(), QStringLiteral("Total:0"));
    screen.Q_Inconsistencia->open();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.Rodape->text(), QStringLiteral("Total:1.234"));
    screen.DBGrid1->horizontalHeader()->resizeSection(0, 140);
    const QRect company = screen.DBGrid1->visualRect(screen.DBGrid1->model()->index(0, 0));
    const QPoint left = screen.DBGrid1->viewport()->mapTo(&screen, company.topLeft());
    QCOMPARE(screen.Rodape->mapTo(&screen, QPoint(0, 0)).x(), left.x());
    QCOMPARE(screen.Rodape->width(), 140);
    QVERIFY(screen.Rodape->mapTo(&screen, QPoint(0, 0)).y() >=
            screen.DBGrid1->mapTo(&screen, QPoint(0, screen.DBGrid1->height())).y());
}

QTEST_MAIN(tst_U_ProcessarContabilizacaoInconsistencia)
#include "tst_U_ProcessarContabilizacaoInconsistencia.moc"
