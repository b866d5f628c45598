#include "data/U_Datamodule_Library.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMultiMap>
#include <QtTest>

using velko::TF_CarcacaPesagem;

namespace {

// Captions of buttons and labels that do not fit the control that shows them.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    const auto check = [&cut, window](QWidget* w, QString text, int room) {
        text.remove(QLatin1Char('&'));
        const int needs = w->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && w->isVisibleTo(window) && needs > room)
            cut << QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                       .arg(w->objectName(), text)
                       .arg(needs)
                       .arg(room);
    };
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().contains(QLatin1Char('\n')))
            check(l, l->text(), l->contentsRect().width());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty() && qobject_cast<velko::ui::ToolButton*>(b))
            check(b, b->text(), b->width());
    return cut;
}

// Alt letters that more than one visible button or labelled field of the window answers: Alt then
// only moves between them and none of them is pressed.
QStringList clashingMnemonics(QWidget* window) {
    QMultiMap<QChar, QString> owners;
    const auto letter = [](const QString& text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
            ++i; // "&&" is an ampersand
        }
        return QChar();
    };
    const auto add = [&](QWidget* w, const QString& text) {
        if (const QChar c = letter(text); !c.isNull() && w->isVisibleTo(window))
            owners.insert(c, QStringLiteral("%1 \"%2\"").arg(w->objectName(), text));
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        add(b, b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            add(l, l->text());
    QStringList clashes;
    for (const QChar c : owners.uniqueKeys())
        if (owners.count(c) > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(c, owners.values(c).join(QStringLiteral(", ")));
    return clashes;
}

// The pictures are kept next to the build, one per screen and language.
void keepPicture(QWidget* window, int language, const QString& name) {
    const QString dir = QStringLiteral(VELKO_BINARY_DIR "/artefacts/languages");
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(language).arg(name)));
}

} // namespace

// Every screen of the weighing module in each language: its caption in that language, no caption
// of a button or a label cut, and no Alt letter that two of its controls answer.
class tst_ScreensInThreeLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void initTestCase() { velko::TF_FiltroGlobal2::registerWithEntryGrid(); }
    void cleanupTestCase() { velko::TF_EntryGrid5::setFilterDialogFactory({}); }
    void init();
    void cleanup();
    void screensInTheLanguage_data();
    void screensInTheLanguage();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<velko::ui::LanguageDispatcher> m_languages;
};

void tst_ScreensInThreeLanguages::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
    m_languages = std::make_unique<velko::ui::LanguageDispatcher>();
}

void tst_ScreensInThreeLanguages::cleanup() {
    m_languages->setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    m_languages.reset();
    m_search.reset();
    m_library.reset();
}

void tst_ScreensInThreeLanguages::screensInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("titles"); // weighing, generation, import, detail
    QTest::newRow("Portuguese") << 1
                                << QStringList{"Carcaça Pesagem", "Carcaça Pesagem - Gerar",
                                               "Importar Pesagens de Abate", "Detalhes Carcaça Pesagem"};
    QTest::newRow("Spanish") << 2
                             << QStringList{"Pesaje de Canales", "Pesaje de Canales - Generar",
                                            "Importar Pesajes de Faena", "Detalles Pesaje de Canal"};
    QTest::newRow("English") << 3
                             << QStringList{"Carcass Weighing", "Carcass Weighing - Generate",
                                            "Import Slaughter Weighings", "Carcass Weighing Details"};
}

void tst_ScreensInThreeLanguages::screensInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, titles);
    m_languages->setActiveLanguage(language);
    m_library->dataModule().SetEmpresa(1);
    TF_CarcacaPesagem screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.NumEdit1->setFocus();
    screen.NumEdit1->selectAll();
    QTest::keyClicks(screen.NumEdit1, QStringLiteral("2"));
    screen.DBGrid1->setFocus();
    QCOMPARE(screen.loteCarregado(), 2.0);

    QStringList seenTitles{screen.windowTitle()};
    QStringList cut = cutTexts(&screen);
    QStringList clashes = clashingMnemonics(&screen);
    keepPicture(&screen, language, QStringLiteral("F_CarcacaPesagem"));

    // Each companion screen, as the operator opens it.
    const auto open = [&](const std::function<void()>& how, const QString& name) {
        velko::test::whenModal([&, name](QWidget* modal) {
            seenTitles << modal->windowTitle();
            cut << cutTexts(modal);
            clashes << clashingMnemonics(modal);
            keepPicture(modal, language, name);
            modal->close();
        });
        how();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    };
    open([&] { screen.bGerarCarcacas->click(); }, QStringLiteral("F_CarcacaPesagemGerar"));
    open([&] { screen.bImportarCarcaca->click(); }, QStringLiteral("F_CarcacaPesagemImportarArquivo"));
    open(
        [&] {
            screen.DBGrid1->setFocus();
            screen.DBGrid1->setCurrentIndex(screen.DBGrid1->model()->index(0, 0));
            QTest::keyClick(screen.DBGrid1, Qt::Key_Return, Qt::AltModifier);
        },
        QStringLiteral("F_CarcacaPesagemDetalhe"));
    QCOMPARE(seenTitles, titles);
    open([&] { screen.SpeedButton1->click(); }, QStringLiteral("F_PesquisaGlobal5"));

    // The list filtered, with its mark.
    velko::test::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<velko::TF_FiltroGlobal2*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        cut << cutTexts(dialog);
        dialog->Q_Criterio->append();
        dialog->Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("PESO1"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("MAIOR"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("140,5"));
        dialog->Q_Criterio->post();
        keepPicture(dialog, language, QStringLiteral("F_FiltroGlobal2"));
        dialog->B_OK->click();
    });
    QTest::keyClick(screen.DBGrid1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!screen.Panel_Filtro->isHidden());
    cut << cutTexts(&screen);
    clashes << clashingMnemonics(&screen);
    keepPicture(&screen, language, QStringLiteral("F_CarcacaPesagem-filtro"));
    // The captions that follow the lot: an imported lot's undo, a closed lot's reopening.
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    for (const char* lot : {"3", "7"}) {
        screen.NumEdit1->setFocus();
        screen.NumEdit1->selectAll();
        QTest::keyClicks(screen.NumEdit1, QLatin1String(lot));
        screen.DBGrid1->setFocus();
        QCOMPARE(screen.loteCarregado(), QByteArray(lot).toDouble());
        clashes << clashingMnemonics(&screen);
    }
    clashes.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_ScreensInThreeLanguages)
#include "tst_ScreensInThreeLanguages.moc"
