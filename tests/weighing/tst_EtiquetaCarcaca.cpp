// Half-carcass labels: what each label says for a carcass of the demo lot 2, the barcode read back
// from the printed label with a barcode reader, a carcass without weight or class, and printing from
// the weighing screen (its keys, and a label for each weighed half on a station set for it).
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/EtiquetaCarcaca.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_EtiquetaCarcaca.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velko::pesagem::EtiquetaMeiaCarcaca;
using velko::test::TestDatabase;

class tst_EtiquetaCarcaca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void labelsOfACarcass();
    void barcodeReadBack_data();
    void barcodeReadBack();
    void carcassWithoutWeightOrClass();
    void weightTheBarcodeCannotHold();
    void lotThatDoesNotExist();
    void fromTheWeighingScreen();
    void labelAfterEachStoredWeight();

private:
    TestDatabase& db() { return m_library->database(); }
    // Finds the id of the carcass of lot 2 whose number is given, so carcass(1) is the carcass
    // whose halves are numbered 1 and 2, and carcass(3) the next one.
    double carcass(double number) { return velko::pesagem::carcacaPorNumero(db().connection(), 2, number); }
    // Starts a program, waits for it, and returns only its standard output; standard error is
    // dropped, so callers check the exit code to see whether it failed.
    static QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    // Lives as long as the test object, so its file names are reused from one test to the next and
    // each export overwrites the file before it.
    QTemporaryDir m_dir;
};

QString tst_EtiquetaCarcaca::run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.start(program, args);
    // The wait is capped at 60 seconds and its result is not checked; the exit code read next is
    // what the callers compare.
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A fresh library database for every test function and data row, so the updates one test makes
// never reach another.
void tst_EtiquetaCarcaca::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
}

// The station settings variable is set only by labelAfterEachStoredWeight; clearing it here keeps
// the next test's screens on their default settings.
void tst_EtiquetaCarcaca::cleanup() {
    m_library.reset();
    qunsetenv("VELKO_STATION_SETTINGS");
}

// Carcass 001/002 of lot 2: half A weighs 131,20 and half B 129,80, BOI MEDIO, NORMAL, PRIMEIRA,
// CONVEXA.
void tst_EtiquetaCarcaca::labelsOfACarcass() {
    // Passing a list of carcass ids limits the labels to those carcasses, with two labels per
    // carcass, half A first.
    const auto labels = velko::pesagem::leEtiquetas(db().connection(), 2, {carcass(1)});
    QCOMPARE(labels.size(), size_t(2));
    const EtiquetaMeiaCarcaca& a = labels[0];
    const EtiquetaMeiaCarcaca& b = labels[1];
    QCOMPARE(a.banda, QLatin1Char('A'));
    QCOMPARE(b.banda, QLatin1Char('B'));
    // numero is the half-carcass number, not the carcass's: carcass 1 gives 1 for half A and 2 for
    // half B.
    QCOMPARE(a.numero, 1.0);
    QCOMPARE(b.numero, 2.0);
    QCOMPARE(a.peso, 131.2);
    QCOMPARE(b.peso, 129.8);
    // The slaughter date on the label is expected to be today's date, in day/month/year order.
    const QString day = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Eight lines in a fixed order; the weight uses a decimal comma and always two decimals.
    QCOMPARE(a.linhas(), (QStringList{QStringLiteral("Frigorífico Vale do Rio Claro Ltda"),
                                      QStringLiteral("Linha: ABATE BOVINOS"),
                                      QStringLiteral("Abate: %1   Lote: 2 (seq. 2)").arg(day),
                                      QStringLiteral("Carcaça 001 — Banda A"), QStringLiteral("131,20 kg"),
                                      QStringLiteral("Classe: BOI MEDIO"),
                                      QStringLiteral("Destino: NORMAL   Qualidade: PRIMEIRA"),
                                      QStringLiteral("Tipificação: CONVEXA")}));
    QCOMPARE(b.linhas().value(3), QStringLiteral("Carcaça 002 — Banda B"));
    QCOMPARE(b.linhas().value(4), QStringLiteral("129,80 kg"));
    const QString yymmdd = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    // The [3102] element holds six digits with two implied decimals, so 131,20 kg becomes 013120;
    // [21] is the three-digit half number followed by the half letter.
    QCOMPARE(a.elementosGs1(), QStringLiteral("[11]%1[3102]013120[10]2[21]001A").arg(yymmdd));
    QCOMPARE(b.elementosGs1(), QStringLiteral("[11]%1[3102]012980[10]2[21]002B").arg(yymmdd));

    // The report: a page per half, the texts of the label and the human-readable line of the code.
    velko::TF_EtiquetaCarcaca report(labels);
    // Laying out the report gives one page per label, so two labels give two pages.
    const auto pages = report.layOut();
    QCOMPARE(pages.size(), size_t(2));
    const QStringList page2 = pages[1].texts(velko::ui::ReportBandKind::Detail);
    QVERIFY(page2.contains(QStringLiteral("Carcaça 002 — Banda B")));
    // The human-readable line shows the same elements with parentheses where the element string
    // has brackets.
    QVERIFY(page2.contains(QStringLiteral("(11)%1(3102)012980(10)2(21)002B").arg(yymmdd)));
    // The whole lot: half A then half B of each of its twelve carcasses.
    QCOMPARE(velko::pesagem::leEtiquetas(db().connection(), 2).size(), size_t(24));
}

// weight 0 keeps the demo's weight, a positive weight is stored first, and a negative one stores 0
// to stand for a half not weighed yet.
void tst_EtiquetaCarcaca::barcodeReadBack_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("weight"); // 0: as the demo has it
    QTest::addColumn<int>("half");      // 0 for A, 1 for B
    QTest::newRow("half A as weighed") << 1.0 << 0.0 << 0;
    QTest::newRow("half B as weighed") << 2.0 << 0.0 << 1;
    QTest::newRow("a weight with two decimals") << 5.0 << 98.75 << 0;
    QTest::newRow("not weighed yet") << 24.0 << -1.0 << 1;
}

// The label printed to PDF, rasterised as a scanner sees it, and read by a barcode reader: the
// lot, the carcass and half, the weight and the date come back.
void tst_EtiquetaCarcaca::barcodeReadBack() {
    QFETCH(double, number);
    QFETCH(double, weight);
    QFETCH(int, half);
    // A missing tool fails the test instead of skipping it, so the read-back check cannot pass
    // unnoticed.
    for (const char* tool : {"zbarimg", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: run scripts/setup").arg(QLatin1String(tool))));
    const double id = carcass(number);
    const char* column = half == 0 ? "PESO1" : "PESO2";
    if (weight != 0)
        db().exec(
            QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set %1 = :P where ID_CARCACA_PESAGEM = :ID")
                .arg(QLatin1String(column)),
            TestDatabase::params({{"P", std::max(weight, 0.0)}, {"ID", id}}));
    const auto labels = velko::pesagem::leEtiquetas(db().connection(), 2, {id});
    const EtiquetaMeiaCarcaca& label = labels.at(size_t(half));
    const QString pdf = m_dir.filePath(QStringLiteral("etiqueta.pdf"));
    // The whole report is exported, one page per half, and pdftoppm then keeps only the page of
    // the half under test (pages count from 1).
    velko::TF_EtiquetaCarcaca(labels).exportPdf(pdf);
    const QString png = m_dir.filePath(QStringLiteral("etiqueta"));
    int code = -1;
    // -f and -l select one page at 200 dpi, and -singlefile writes png plus ".png" without a page
    // suffix, which is the name zbarimg reads next.
    run(QStringLiteral("pdftoppm"),
        {"-png", "-r", "200", "-f", QString::number(half + 1), "-l", QString::number(half + 1), "-singlefile",
         pdf, png},
        &code);
    QCOMPARE(code, 0);
    const QString read =
        run(QStringLiteral("zbarimg"), {"--quiet", "--raw", png + QStringLiteral(".png")}, &code);
    QCOMPARE(code, 0);
    // GS1-128 as read: 11 and 3102 are fixed-length, 10 ends at the group separator, 21 runs to the end.
    QString data = read.trimmed();
    QVERIFY2(data.startsWith(QStringLiteral("11")), qPrintable(data));
    // Fixed offsets: "11" at 0, the yyMMdd date at 2, "3102" at 8, the six weight digits at 12,
    // and "10" at 18, with the lot starting at 20.
    const QString date = data.mid(2, 6);
    QCOMPARE(data.mid(8, 4), QStringLiteral("3102"));
    // Six digits with two implied decimals, for example 013120 / 100 = 131.2.
    const double kg = data.mid(12, 6).toDouble() / 100;
    QVERIFY2(data.mid(18, 2) == QStringLiteral("10"), qPrintable(data));
    const QString rest = data.mid(20);
    // The lot has no fixed length, so it ends at the group separator (0x1d); gs > 0 also rules out
    // an empty lot.
    const int gs = rest.indexOf(QChar(0x1d));
    QVERIFY2(gs > 0, qPrintable(data));
    const QString lot = rest.left(gs);
    QCOMPARE(rest.mid(gs + 1, 2), QStringLiteral("21"));
    const QString serial = rest.mid(gs + 3);
    // The barcode's two-digit year is read in the 2000s by prefixing "20".
    QCOMPARE(QDate::fromString(QStringLiteral("20") + date, QStringLiteral("yyyyMMdd")),
             QDate::currentDate());
    QCOMPARE(lot, QStringLiteral("2"));
    // Pads the half number to three digits and adds the letter, for example 1 and half A give
    // "001A".
    QCOMPARE(serial,
             QStringLiteral("%1%2").arg(int(label.numero), 3, 10, QLatin1Char('0')).arg(half ? 'B' : 'A'));
    // The decoded weight matches the label whatever the demo holds; the next checks also pin it to
    // the weight the row stored.
    QCOMPARE(kg, label.peso);
    if (weight > 0)
        QCOMPARE(kg, weight);
    if (weight < 0)
        QCOMPARE(kg, 0.0);
}

// A carcass not weighed yet and without a weight class prints what it holds: 0,00 kg and no class,
// never the values of the carcass printed before it.
void tst_EtiquetaCarcaca::carcassWithoutWeightOrClass() {
    // carcass(3) is the second carcass of the lot, the one whose halves are numbered 3 and 4.
    const double second = carcass(3);
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 0, PESO2 = 0, "
                             "ID_CLASSIFICACAO_PESAGEM = null where ID_CARCACA_PESAGEM = :ID"),
              TestDatabase::params({{"ID", second}}));
    // The weighed carcass comes first, so its values are laid out just before those of the cleared
    // one; four labels give four pages.
    velko::TF_EtiquetaCarcaca report(velko::pesagem::leEtiquetas(db().connection(), 2, {carcass(1), second}));
    const auto pages = report.layOut();
    QCOMPARE(pages.size(), size_t(4));
    // Pages 2 and 3 are halves A and B of the cleared carcass.
    for (int p : {2, 3}) {
        const QStringList texts = pages[size_t(p)].texts(velko::ui::ReportBandKind::Detail);
        QVERIFY2(texts.contains(QStringLiteral("0,00 kg")), qPrintable(texts.join(QLatin1Char('|'))));
        // "Classe: " with nothing after it shows an empty class rather than the BOI MEDIO of the
        // page before.
        QVERIFY2(texts.contains(QStringLiteral("Classe: ")), qPrintable(texts.join(QLatin1Char('|'))));
        // Exactly one text holds the zero weight, the human-readable line of the code.
        QVERIFY(texts.filter(QStringLiteral("(3102)000000")).size() == 1);
    }
    // Clearing the second carcass leaves the first carcass's own class in place.
    QVERIFY(pages[0].texts(velko::ui::ReportBandKind::Detail).contains(QStringLiteral("Classe: BOI MEDIO")));
}

// [3102] holds six digits with two decimals, so 9999.99 kg (999999) is the largest weight it can
// hold and 10000 kg, which needs seven digits, makes elementosGs1 throw.
void tst_EtiquetaCarcaca::weightTheBarcodeCannotHold() {
    EtiquetaMeiaCarcaca label;
    // A fixed slaughter date makes the [11] digits known in advance, as yyMMdd.
    label.dataAbate = QDate(2026, 12, 17);
    label.lote = 2;
    label.numero = 1;
    label.banda = QLatin1Char('A');
    label.peso = 10000;
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError, label.elementosGs1());
    label.peso = 9999.99;
    QCOMPARE(label.elementosGs1(), QStringLiteral("[11]261217[3102]999999[10]2[21]001A"));
}

void tst_EtiquetaCarcaca::lotThatDoesNotExist() {
    try {
        // Asking for a lot that does not exist throws an AppError instead of returning an empty
        // list.
        velko::pesagem::leEtiquetas(db().connection(), 99);
        QFAIL("no error");
    } catch (const velko::db::AppError& e) {
        QCOMPARE(e.message(), QStringLiteral("O lote 99 não existe."));
    }
}

// Ctrl+E previews the labels of the current carcass, Ctrl+Shift+E those of the whole list.
void tst_EtiquetaCarcaca::fromTheWeighingScreen() {
    velko::TF_PesquisaGlobal5 search;
    // The screen uses the global search form through this pointer, so it is set before the screen
    // is built and cleared at the end.
    velko::F_PesquisaGlobal5 = &search;
    m_library->dataModule().SetEmpresa(1);
    velko::TF_CarcacaPesagem screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // The label menu stays off until a lot is loaded.
    QVERIFY(!screen.mnEtiquetaCarcaca->isEnabled());
    screen.NumEdit1->setFocus();
    // Typing the lot number and then moving the focus out of the edit loads lot 2, which turns the
    // label menu and the producer report button on.
    QTest::keyClicks(screen.NumEdit1, QStringLiteral("2"));
    screen.E_HorarioInicio->setFocus();
    QVERIFY(screen.mnEtiquetaCarcaca->isEnabled());
    QVERIFY(screen.bDemonstrativoProdutor->isEnabled());
    // Record numbers count from 0, so record 2 is the lot's third carcass, halves 005 and 006.
    screen.MainTable->setRecNo(2); // carcass 005/006
    screen.DBGrid1->setFocus();
    QString title;
    // The handler records the preview's title and closes it, so the key click below returns
    // instead of waiting on a modal window.
    velko::test::whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    QTest::keyClick(screen.DBGrid1, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Etiquetas"));
    velko::F_PesquisaGlobal5 = nullptr;
}

// A station set to label each weighed half prints the half whose weight the operator stored, as it
// was stored.
void tst_EtiquetaCarcaca::labelAfterEachStoredWeight() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/setup");
    // Both files live in the temporary directory, so the station settings and the automatic PDF
    // never touch the user's own files.
    const QString settings = m_dir.filePath(QStringLiteral("estacao.ini"));
    const QString pdf = m_dir.filePath(QStringLiteral("automatica.pdf"));
    {
        // The inner block makes QSettings write the file when it is destroyed, before the variable
        // below points the station at it.
        QSettings s(settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("etiqueta/automatica"), true);
        s.setValue(QStringLiteral("etiqueta/arquivo_pdf"), pdf);
    }
    qputenv("VELKO_STATION_SETTINGS", settings.toUtf8());
    velko::TF_PesquisaGlobal5 search;
    velko::F_PesquisaGlobal5 = &search;
    m_library->dataModule().SetEmpresa(1);
    velko::TF_CarcacaPesagem screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.NumEdit1->setFocus();
    QTest::keyClicks(screen.NumEdit1, QStringLiteral("2"));
    screen.E_HorarioInicio->setFocus();
    // Record 0 is carcass 001, whose half B is number 002; storing PESO2 is what should print that
    // half alone.
    screen.MainTable->setRecNo(0);
    screen.MainTable->edit();
    screen.MainTable->fieldByName(QStringLiteral("PESO2")).setAsFloat(130.4);
    screen.MainTable->post();
    // Posting the stored weight is what writes the automatic PDF; no print call is made here.
    QVERIFY(QFile::exists(pdf));
    QProcess p;
    // -layout keeps the label's lines together, and "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Carcaça 002 — Banda B")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("130,40 kg")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Banda A")), qPrintable(text)); // only the half weighed
    // Nothing weighed, nothing printed.
    QFile::remove(pdf);
    screen.MainTable->setRecNo(1);
    screen.MainTable->edit();
    screen.MainTable->post();
    QVERIFY(!QFile::exists(pdf));
    velko::F_PesquisaGlobal5 = nullptr;
}

QTEST_MAIN(tst_EtiquetaCarcaca)
#include "tst_EtiquetaCarcaca.moc"
