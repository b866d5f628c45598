// The station's scale settings: what the screen shows and stores, a connection that cannot be read
// refused with its reason, and "Testar" listing the readings of a scale as they arrive.
#include "platform/ui/ToolBarStrip.h"
#include "support/ModalAnswer.h"
#include "weighing/scale/ConfiguracaoBalanca.h"
#include "weighing/scale/ServidorSimulador.h"
#include "weighing/scale/U_ConfiguracaoBalanca.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Each test runs against a fresh station settings file in a temporary directory, drives the
// settings screen through its widgets, and reads back what was stored through
// ConfiguracaoBalanca::daEstacao.
class tst_U_ConfiguracaoBalanca : public QObject {
    Q_OBJECT
private slots:
    void init();
    // The variable is unset after each test so that no later code reads the temporary file.
    void cleanup() { qunsetenv("VELKO_STATION_SETTINGS"); }
    void storedAndReadBack();
    void badConnectionRefused();
    void testListsReadings();

private:
    // A single directory lives as long as the test object and is removed with it. init() deletes
    // only the file.
    QTemporaryDir m_dir;
};

void tst_U_ConfiguracaoBalanca::init() {
    const QString file = m_dir.filePath(QStringLiteral("estacao.ini"));
    // The file is deleted first so every test starts with no scale stored, which the first check
    // in storedAndReadBack relies on.
    QFile::remove(file);
    qputenv("VELKO_STATION_SETTINGS", file.toUtf8());
}

void tst_U_ConfiguracaoBalanca::storedAndReadBack() {
    QVERIFY(!velko::pesagem::ConfiguracaoBalanca::daEstacao()); // no scale yet
    velko::TF_ConfiguracaoBalanca screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // The screenshot is only saved to the build directory. Nothing compares it.
    screen.grab().save(QStringLiteral(VELKO_BINARY_DIR "/tests/configuracao-balanca.png"));
    screen.RB_Tcp->setChecked(true);
    screen.ED_Host->setText(QStringLiteral("10.0.0.7"));
    screen.SE_PortaTcp->setValue(4001);
    screen.CB_Formato->setCurrentIndex(screen.CB_Formato->findData(QStringLiteral("continuous")));
    screen.SE_Leituras->setValue(4);
    // The serial port box must be disabled while TCP is chosen.
    QVERIFY(!screen.CB_Porta->isEnabled());
    screen.bGravar->click();
    // Clicking Gravar must have stored the address in its tcp:host:port form, together with the
    // format and the reading count.
    const auto c = velko::pesagem::ConfiguracaoBalanca::daEstacao();
    QVERIFY(c);
    QCOMPARE(c->conexao, QStringLiteral("tcp:10.0.0.7:4001"));
    QCOMPARE(c->formato, QStringLiteral("continuous"));
    QCOMPARE(c->captura.leituras, 4);
    // Opened again, the screen shows what is stored.
    velko::TF_ConfiguracaoBalanca again(nullptr);
    QVERIFY(again.RB_Tcp->isChecked());
    QCOMPARE(again.ED_Host->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(again.CB_Formato->currentData().toString(), QStringLiteral("continuous"));
}

void tst_U_ConfiguracaoBalanca::badConnectionRefused() {
    velko::TF_ConfiguracaoBalanca screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.RB_Serial->setChecked(true);
    screen.CB_Porta->setEditText(QStringLiteral("/dev/ttyUSB0"));
    // A frame of 9Z1 cannot be parsed, so Gravar must refuse it with a message box instead of
    // storing anything.
    screen.ED_Quadro->setText(QStringLiteral("9Z1"));
    velko::test::SeenBox seen;
    // The message box is answered with Ok and recorded in seen, whose text is checked for the
    // reason.
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    screen.bGravar->click();
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.contains(QStringLiteral("quadro inválido")), qPrintable(seen.text));
    QVERIFY(!velko::pesagem::ConfiguracaoBalanca::daEstacao()); // nothing stored
}

void tst_U_ConfiguracaoBalanca::testListsReadings() {
    velko::pesagem::SimuladorBalanca::Opcoes o;
    o.formato = QStringLiteral("sics");
    velko::pesagem::ServidorSimulador sim(o, 100);
    // The screen is pointed at the port the simulator listens on, on the local host.
    const quint16 port = sim.escutaTcp();
    velko::TF_ConfiguracaoBalanca screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.RB_Tcp->setChecked(true);
    screen.ED_Host->setText(QStringLiteral("127.0.0.1"));
    screen.SE_PortaTcp->setValue(port);
    screen.CB_Formato->setCurrentIndex(screen.CB_Formato->findData(QStringLiteral("sics")));
    screen.bTestar->click();
    // Readings arrive asynchronously, so the test waits up to 5 s for five entries.
    QTRY_VERIFY_WITH_TIMEOUT(screen.LB_Leituras->count() >= 5, 5000);
    // The first entry reports the connection. Later entries are readings.
    QVERIFY(screen.LB_Leituras->item(0)->text().endsWith(QStringLiteral("conectada")));
    QVERIFY(screen.LB_Leituras->item(2)->text().contains(QStringLiteral(" kg ")));
    // Weights read as the list and the panel show them, with the decimal comma.
    static const QRegularExpression brazilian(
        QStringLiteral(R"( \d{1,3}(\.\d{3})*,\d{2} kg (estável|em movimento) )"));
    // A weight of 1.234,56 kg or 131,20 kg matches: dots group thousands, a comma precedes exactly
    // two decimals, and the stability word follows.
    QVERIFY2(brazilian.match(screen.LB_Leituras->item(2)->text()).hasMatch(),
             qPrintable(screen.LB_Leituras->item(2)->text()));
    QVERIFY(!velko::pesagem::ConfiguracaoBalanca::daEstacao()); // a test stores nothing
}

QTEST_MAIN(tst_U_ConfiguracaoBalanca)
#include "tst_U_ConfiguracaoBalanca.moc"
