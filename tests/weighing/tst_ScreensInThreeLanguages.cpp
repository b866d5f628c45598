/*
 * Opens the weighing screen, its companion dialogs and its reports in Portuguese, Spanish and
 * English, and collects captions missing from the translation table, captions wider than their
 * control, column titles wider than their section and Alt letters answered by several controls.
 * Each test gathers all of these and fails once with the whole list. init builds a library
 * database, the global search form, the language dispatcher and a simulated scale listening on
 * TCP, whose address goes into a temporary station settings file named by VELKO_STATION_SETTINGS.
 * cleanup restores Portuguese, then tears all of it down. Each window's picture is saved under the
 * build directory for inspection.
 */
#include "data/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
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
#include "support/ScreenTexts.h"
#include "weighing/EtiquetaCarcaca.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_DemonstrativoProdutor.h"
#include "weighing/U_EtiquetaCarcaca.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"
#include "weighing/U_ResumoLote.h"
#include "weighing/import/U_VerificacaoArquivo.h"
#include "weighing/import/VerificacaoArquivo.h"
#include "weighing/scale/CapturaPesagem.h"
#include "weighing/scale/ConexaoBalanca.h"
#include "weighing/scale/ServidorSimulador.h"
#include "weighing/scale/U_ConfiguracaoBalanca.h"
#include "weighing/scale/U_PainelBalanca.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMultiMap>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using velko::TF_CarcacaPesagem;

namespace {

// Captions of buttons and labels that do not fit the control that shows them.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    const auto check = [&cut, window](QWidget* w, QString text, int room) {
        // Ampersands mark the Alt letter and take no room when drawn, so they are removed before
        // measuring.
        text.remove(QLatin1Char('&'));
        const int needs = w->fontMetrics().horizontalAdvance(text);
        // A caption is reported only when it is non-empty, shown and wider than its room.
        if (!text.isEmpty() && w->isVisibleTo(window) && needs > room)
            cut << QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                       .arg(w->objectName(), text)
                       .arg(needs)
                       .arg(room);
    };
    // Wrapped, rich-text and multi-line labels lay out their own text, so a single-line width
    // check does not apply to them.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().contains(QLatin1Char('\n')))
            check(l, l->text(), l->contentsRect().width());
    // Only the toolbar's own buttons are measured, against their whole width.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty() && qobject_cast<velko::ui::ToolButton*>(b))
            check(b, b->text(), b->width());
    // Column titles of the lists, with the room their section leaves beside the title's margins.
    for (QTableView* t : window->findChildren<QTableView*>()) {
        QHeaderView* h = t->horizontalHeader();
        if (!t->isVisibleTo(window) || !t->model())
            continue;
        for (int c = 0; c < t->model()->columnCount(); ++c)
            if (!t->isColumnHidden(c) && h->sectionSize(c) > 0) {
                const QString title = t->model()->headerData(c, Qt::Horizontal).toString();
                // Six pixels are added for the section's title margins, so a 60-pixel title needs
                // a 66-pixel section.
                const int needs = h->fontMetrics().horizontalAdvance(title) + 6;
                if (needs > h->sectionSize(c))
                    cut << QStringLiteral("%1 column \"%2\" needs %3 pixels, has %4")
                               .arg(t->objectName(), title)
                               .arg(needs)
                               .arg(h->sectionSize(c));
            }
    }
    return cut;
}

// Alt letters that more than one visible button or labelled field of the window answers: Alt then
// only moves between them and none of them is pressed.
QStringList clashingMnemonics(QWidget* window) {
    QMultiMap<QChar, QString> owners;
    const auto letter = [](const QString& text) {
        // The loop stops one short of the end, so a trailing ampersand marks nothing.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
            ++i; // "&&" is an ampersand
        }
        // No marked letter: the control takes no part in the clash check.
        return QChar();
    };
    const auto add = [&](QWidget* w, const QString& text) {
        if (const QChar c = letter(text); !c.isNull() && w->isVisibleTo(window))
            owners.insert(c, QStringLiteral("%1 \"%2\"").arg(w->objectName(), text));
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        add(b, b->text());
    // A label counts only with a buddy, since its Alt letter then moves focus to that field.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            add(l, l->text());
    QStringList clashes;
    // Each key is looked at once, and one with two or more owners is reported with all of them.
    for (const QChar c : owners.uniqueKeys())
        if (owners.count(c) > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(c, owners.values(c).join(QStringLiteral(", ")));
    return clashes;
}

// The pictures are kept next to the build, one per screen and language.
void keepPicture(QWidget* window, int language, const QString& name) {
    // VELKO_BINARY_DIR is fixed at build time; the directory is created when absent.
    const QString dir = QStringLiteral(VELKO_BINARY_DIR "/artefacts/languages");
    QDir().mkpath(dir);
    // Named "<language>-<screen>.png", so the three languages of a screen sort together.
    window->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(language).arg(name)));
}

QString tablePath(int language) {
    // Any language other than 2 maps to the English table, so Portuguese must be filtered out
    // before this is called.
    return QStringLiteral(VELKO_SOURCE_DIR "/src/translations/velko_%1.ts")
        .arg(language == 2 ? QStringLiteral("es") : QStringLiteral("en"));
}

// The captions of a window that are not in its language: none in Portuguese, the sources' own.
QStringList untranslatedIn(int language, QWidget* window, const QStringList& data = {}) {
    // Portuguese is the sources' language and has no table to check against.
    if (language == velko::ui::LanguageDispatcher::Portuguese)
        return {};
    const velko::test::TranslationTable table(tablePath(language));
    // A table that fails to load is reported as a problem itself instead of letting the window
    // pass unchecked.
    if (!table.error().isEmpty())
        return {table.error()};
    // data lists the object names of controls that show data, passed to shownCaptions together
    // with the window.
    return velko::test::untranslated(table, velko::test::shownCaptions(window, data));
}

// After a language change: the new texts' layouts are worked out through posted events too.
void settle() {
    // Three rounds, because handling posted events can post more, such as the layout work that
    // follows new texts.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What the scale panel shows as data: the weight.
const QStringList kPanelData{QStringLiteral("lbPeso")};

} // namespace

// Every screen of the weighing module in each language: its caption in that language, no caption
// left in Portuguese or outside the translators, no caption of a button or a label cut, and no
// Alt letter that two of its controls answer.
class tst_ScreensInThreeLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    // Registers the filter dialog with the entry grid for the whole run, so Ctrl+F on a list opens
    // TF_FiltroGlobal2; cleanupTestCase removes the factory again.
    void initTestCase() { velko::TF_FiltroGlobal2::registerWithEntryGrid(); }
    void cleanupTestCase() { velko::TF_EntryGrid5::setFilterDialogFactory({}); }
    void init();
    void cleanup();
    void screensInTheLanguage_data();
    void screensInTheLanguage();
    void reportsInTheLanguage_data();
    void reportsInTheLanguage();
    void languageChangedWhileOpen_data();
    void languageChangedWhileOpen();
    void fileCheckInTheLanguage_data();
    void fileCheckInTheLanguage();
    void auditNamesTheActionInPortuguese_data();
    void auditNamesTheActionInPortuguese();

private:
    std::unique_ptr<TF_CarcacaPesagem> openLot2();

    // Lives as long as the test object, so the station settings file it holds stays valid across
    // tests.
    QTemporaryDir m_dir;
    std::unique_ptr<velko::pesagem::ServidorSimulador> m_scale;
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<velko::ui::LanguageDispatcher> m_languages;
};

void tst_ScreensInThreeLanguages::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    // The screens reach the search form through this global, so it is set before any screen is
    // built.
    velko::F_PesquisaGlobal5 = m_search.get();
    m_languages = std::make_unique<velko::ui::LanguageDispatcher>();
    // A station with its scale, which reads zero: the panel shows, nothing is captured.
    velko::pesagem::SimuladorBalanca::Opcoes zero;
    zero.formato = QStringLiteral("continuous");
    zero.zeroInicial = 1000000;
    // The simulator listens on TCP; its port is written into the station settings below so the
    // weighing screen connects to it.
    m_scale = std::make_unique<velko::pesagem::ServidorSimulador>(zero, 20);
    const QString settings = m_dir.filePath(QStringLiteral("estacao.ini"));
    QSettings s(settings, QSettings::IniFormat);
    s.setValue(QStringLiteral("balanca/conexao"),
               QStringLiteral("tcp:127.0.0.1:%1").arg(m_scale->escutaTcp()));
    s.setValue(QStringLiteral("balanca/formato"), QStringLiteral("continuous"));
    s.sync();
    // The screens read their station settings from the file this variable names; cleanup unsets
    // it.
    qputenv("VELKO_STATION_SETTINGS", settings.toUtf8());
}

void tst_ScreensInThreeLanguages::cleanup() {
    // Restored while the dispatcher still exists, so later tests start from Portuguese.
    m_languages->setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    m_languages.reset();
    m_search.reset();
    m_library.reset();
    m_scale.reset();
    qunsetenv("VELKO_STATION_SETTINGS");
}

std::unique_ptr<TF_CarcacaPesagem> tst_ScreensInThreeLanguages::openLot2() {
    // Company 1 owns lot 2.
    m_library->dataModule().SetEmpresa(1);
    auto screen = std::make_unique<TF_CarcacaPesagem>();
    screen->show();
    if (!QTest::qWaitForWindowActive(screen.get()))
        return nullptr;
    screen->NumEdit1->setFocus();
    // Selecting all before typing replaces any number already there.
    screen->NumEdit1->selectAll();
    QTest::keyClicks(screen->NumEdit1, QStringLiteral("2"));
    // Focus leaving the number edit loads the lot; the check below confirms lot 2 and a capture
    // are present.
    screen->DBGrid1->setFocus();
    // Each failure returns null, and every caller wraps the result in QVERIFY.
    if (screen->loteCarregado() != 2 || !screen->Captura)
        return nullptr;
    // The panel as the operator sees it at work: the scale connected.
    if (!QTest::qWaitFor([&screen]() {
            return screen->Captura->conexao().estado() == velko::pesagem::ConexaoBalanca::Estado::Conectada;
        }))
        return nullptr;
    settle();
    return screen;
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
    const std::unique_ptr<TF_CarcacaPesagem> opened = openLot2();
    QVERIFY(opened);
    TF_CarcacaPesagem& screen = *opened;
    // The panel must show, as the station settings name a scale.
    QVERIFY(screen.PainelBalanca1->isVisible());

    // The main title comes first; each companion's title is appended as it opens, so the next
    // entries follow the order of the open calls.
    QStringList seenTitles{screen.windowTitle()};
    QStringList cut = cutTexts(&screen);
    QStringList untranslated = untranslatedIn(language, &screen, kPanelData);
    QStringList clashes = clashingMnemonics(&screen);
    keepPicture(&screen, language, QStringLiteral("F_CarcacaPesagem"));

    // Each companion screen, as the operator opens it.
    const auto open = [&](const std::function<void()>& how, const QString& name) {
        velko::test::whenModal([&, name](QWidget* modal) {
            seenTitles << modal->windowTitle();
            cut << cutTexts(modal);
            untranslated << untranslatedIn(language, modal);
            clashes << clashingMnemonics(modal);
            keepPicture(modal, language, name);
            modal->close();
        });
        how();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    };
    // Generation, import and detail open first, matching the four titles the row expects.
    open([&] { screen.bGerarCarcacas->click(); }, QStringLiteral("F_CarcacaPesagemGerar"));
    open([&] { screen.bImportarCarcaca->click(); }, QStringLiteral("F_CarcacaPesagemImportarArquivo"));
    open(
        [&] {
            screen.DBGrid1->setFocus();
            screen.DBGrid1->setCurrentIndex(screen.DBGrid1->model()->index(0, 0));
            // Alt+Return on the first row opens that carcass's detail dialog.
            QTest::keyClick(screen.DBGrid1, Qt::Key_Return, Qt::AltModifier);
        },
        QStringLiteral("F_CarcacaPesagemDetalhe"));
    open([&] { screen.PainelBalanca1->bConfigurar->click(); }, QStringLiteral("F_ConfiguracaoBalanca"));
    open([&] { screen.bConfigurarImportacao->click(); }, QStringLiteral("F_CarcacaPesagemConfigurar"));
    // The label and the statement in their preview, with the preview's own action.
    const auto preview = [&](const std::function<void()>& how, const QString& name) {
        velko::test::whenModal([&, name](QWidget* modal) {
            seenTitles << modal->windowTitle();
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(modal));
            QAction* pdf = modal->findChild<QAction*>(QStringLiteral("ExportaPDF"));
            // Portuguese needs no check; a preview without the action counts as a problem.
            if (language == velko::ui::LanguageDispatcher::Portuguese)
                ;
            else if (pdf)
                untranslated << velko::test::untranslated(velko::test::TranslationTable(tablePath(language)),
                                                          {{pdf->objectName(), pdf->text()}});
            else
                untranslated << QStringLiteral("ExportaPDF: missing");
            keepPicture(modal, language, name);
            modal->close();
        });
        how();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    };
    // A row is made current so the label menu has a carcass to print.
    screen.DBGrid1->setCurrentIndex(screen.DBGrid1->model()->index(0, 0));
    preview([&] { screen.mnEtiquetaCarcaca->trigger(); }, QStringLiteral("F_EtiquetaCarcaca"));
    preview([&] { screen.bDemonstrativoProdutor->click(); }, QStringLiteral("F_DemonstrativoProdutor"));
    // Every seen title is looked up in the table under its own key, so a failure tells which one
    // was missing.
    if (language != velko::ui::LanguageDispatcher::Portuguese)
        for (int i = 0; i < seenTitles.size(); ++i)
            untranslated << velko::test::untranslated(velko::test::TranslationTable(tablePath(language)),
                                                      {{QStringLiteral("title %1").arg(i), seenTitles[i]}});
    // Only the first four titles are fixed by the row; the others were just checked for
    // translation.
    QCOMPARE(seenTitles.mid(0, 4), titles);
    open([&] { screen.SpeedButton1->click(); }, QStringLiteral("F_PesquisaGlobal5"));

    // The list filtered, with its mark.
    velko::test::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<velko::TF_FiltroGlobal2*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        cut << cutTexts(dialog);
        untranslated << untranslatedIn(language, dialog);
        // Adds and posts the criterion PESO1 greater than 140,5 before OK, so the list comes back
        // filtered and shows its filter panel.
        dialog->Q_Criterio->append();
        dialog->Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("PESO1"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("MAIOR"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("140,5"));
        dialog->Q_Criterio->post();
        keepPicture(dialog, language, QStringLiteral("F_FiltroGlobal2"));
        dialog->B_OK->click();
    });
    // Ctrl+F on the grid opens the filter dialog registered in initTestCase.
    QTest::keyClick(screen.DBGrid1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!screen.Panel_Filtro->isHidden());
    settle();
    cut << cutTexts(&screen);
    // Label_Filtro joins the data names because it shows the criterion itself.
    untranslated << untranslatedIn(language, &screen,
                                   kPanelData + QStringList{QStringLiteral("Label_Filtro")});
    clashes << clashingMnemonics(&screen);
    keepPicture(&screen, language, QStringLiteral("F_CarcacaPesagem-filtro"));
    // The captions that follow the lot: an imported lot's undo, a closed lot's reopening.
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // Lots 3 and 7 are loaded in turn; buttons change caption with the lot's state, so mnemonics
    // and translations are checked again for each.
    for (const char* lot : {"3", "7"}) {
        screen.NumEdit1->setFocus();
        screen.NumEdit1->selectAll();
        QTest::keyClicks(screen.NumEdit1, QLatin1String(lot));
        screen.DBGrid1->setFocus();
        // loteCarregado is compared as a number, so the typed text is converted to a double.
        QCOMPARE(screen.loteCarregado(), QByteArray(lot).toDouble());
        clashes << clashingMnemonics(&screen);
        untranslated << untranslatedIn(language, &screen,
                                       kPanelData + QStringList{QStringLiteral("Label_Filtro")});
    }
    // The screens reached on the way: the dead count of a closing, the error form and the
    // accounting inconsistencies it may lead to.
    const auto alone = [&](QWidget& other, const QString& name, const QStringList& data) {
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        settle();
        cut << cutTexts(&other);
        clashes << clashingMnemonics(&other);
        untranslated << untranslatedIn(language, &other, data);
        keepPicture(&other, language, name);
    };
    {
        velko::TF_LoteAbateQuantidadeMortos dead;
        alone(dead, QStringLiteral("F_LoteAbateQuantidadeMortos"), {});
    }
    {
        velko::TF_Erro error;
        alone(error, QStringLiteral("F_Erro"), {});
    }
    {
        velko::TF_ProcessarContabilizacaoInconsistencia inconsistencies;
        alone(inconsistencies, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"),
              {QStringLiteral("Rodape")});
    }
    // The same screen, checked several times, repeats the same clashes, so each is kept once.
    clashes.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void tst_ScreensInThreeLanguages::reportsInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page"); // the page number's text on a one-page report
    QTest::newRow("Portuguese") << 1 << QStringLiteral("1 de 1");
    QTest::newRow("Spanish") << 2 << QStringLiteral("1 de 1");
    QTest::newRow("English") << 3 << QStringLiteral("1 of 1");
}

// The half-carcass labels and the producer's statement of lot 2: their captions in the language,
// every text within its item.
void tst_ScreensInThreeLanguages::reportsInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, page);
    m_languages->setActiveLanguage(language);
    m_library->dataModule().SetEmpresa(1);
    velko::db::Connection& connection = *m_library->dataModule().Database1;
    // The labels are built from lot 2's label rows; an empty list would leave nothing to check.
    velko::TF_EtiquetaCarcaca labels(velko::pesagem::leEtiquetas(connection, 2));
    QVERIFY(!labels.etiquetas().empty());
    velko::TF_DemonstrativoProdutor statement(connection, 2);
    velko::TF_ResumoLote summary(connection, 2);

    // Cut texts are checked in every language, Portuguese included.
    QStringList problems = velko::test::cutReportTexts(labels) + velko::test::cutReportTexts(statement) +
                           velko::test::cutReportTexts(summary);
    if (language != velko::ui::LanguageDispatcher::Portuguese) {
        const velko::test::TranslationTable table(tablePath(language));
        QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));
        // The plant's name heads the label; the suite's name signs every page.
        problems << velko::test::untranslated(
            table, velko::test::reportCaptions(labels, {QStringLiteral("QRLabelEtiqueta0")}));
        problems << velko::test::untranslated(
            table, velko::test::reportCaptions(statement, {QStringLiteral("QRLabel4")}));
        problems << velko::test::untranslated(table, {{QStringLiteral("labels' title"), labels.title}});
        problems << velko::test::untranslated(
            table, velko::test::reportCaptions(
                       summary, {QStringLiteral("QRLabel4"), QStringLiteral("QRDBTextDESCRICAO")}));
    }
    QStringList pages;
    // Only the statement's page numbers are gathered; one page gives one entry, such as "1 de 1"
    // or "1 of 1".
    for (const velko::ui::Report::Page& p : statement.layOut())
        for (const velko::ui::Report::PlacedItem& item : p.items)
            if (item.kind == velko::ui::ReportItemKind::PageNumber)
                pages << item.text;
    QCOMPARE(pages, QStringList{page});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_ScreensInThreeLanguages::languageChangedWhileOpen_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("resume"); // the pause button of a paused capture
    QTest::newRow("Portuguese to English")
        << 1 << 3 << QStringLiteral("Carcass Weighing") << QStringLiteral("Resume F9");
    QTest::newRow("English to Spanish")
        << 3 << 2 << QStringLiteral("Pesaje de Canales") << QStringLiteral("Reanudar F9");
    QTest::newRow("Spanish to Portuguese")
        << 2 << 1 << QStringLiteral("Carcaça Pesagem") << QStringLiteral("Retomar F9");
}

// A host that sets another language while the weighing screen is open: the screen, its scale panel
// and the scale's settings screen say everything again in the new language.
void tst_ScreensInThreeLanguages::languageChangedWhileOpen() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, title);
    QFETCH(QString, resume);
    m_languages->setActiveLanguage(from);
    const std::unique_ptr<TF_CarcacaPesagem> screen = openLot2();
    QVERIFY(screen);
    // A paused capture: its captions follow its state in the new language.
    QTest::keyClick(screen.get(), Qt::Key_F9);
    const QString before = screen->PainelBalanca1->lbProxima->text();
    // The translators announce the change through posted events.
    m_languages->setActiveLanguage(to);
    // QTRY_COMPARE retries, because the title changes only once the posted events are handled.
    QTRY_COMPARE(screen->windowTitle(), title);
    settle();
    // The next-carcass text must differ, showing the panel redid its captions for the paused state
    // in the new language.
    QVERIFY(screen->PainelBalanca1->lbProxima->text() != before);
    QCOMPARE(screen->PainelBalanca1->bPausa->text(), resume);
    QStringList problems = untranslatedIn(to, screen.get(), kPanelData);
    problems << cutTexts(screen.get());
    keepPicture(screen.get(), to, QStringLiteral("F_CarcacaPesagem-changed"));

    // The settings screen opened in the first language, and the language set while it is open.
    m_languages->setActiveLanguage(from);
    QString settingsTitle;
    velko::test::whenModal([&](QWidget* modal) {
        m_languages->setActiveLanguage(to);
        settle();
        settingsTitle = modal->windowTitle();
        problems << untranslatedIn(to, modal) << cutTexts(modal);
        modal->close();
    });
    screen->PainelBalanca1->bConfigurar->click();
    // An empty title means the handler never ran.
    QVERIFY(!settingsTitle.isEmpty());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_ScreensInThreeLanguages::fileCheckInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// The check of a scale file before its import: the demo file of lot 1 checked against lot 2, so
// that the screen lists what it refuses, in the language.
void tst_ScreensInThreeLanguages::fileCheckInTheLanguage() {
    QFETCH(int, language);
    m_languages->setActiveLanguage(language);
    velko::db::Connection& connection = *m_library->dataModule().Database1;
    // Reads import layout 1 from the database; a null result means it was not found.
    const auto layout = velko::LayoutImportacao::le(connection, 1);
    QVERIFY(layout);
    velko::LoteImportacao lot;
    lot.id = 2;
    lot.numero = 2;
    lot.empresa = 1;
    lot.data = m_library->database()
                   .value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = 2"))
                   .toDateTime();
    // The demo file of lot 1 checked against lot 2 yields problems for the screen to list.
    const QString path = QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv");
    velko::VerificacaoArquivo check = velko::VerificaArquivoPesagem(connection, *layout, lot, path);
    QVERIFY(!check.problemas.empty());
    // The check result is moved into the screen, which lists its problems.
    velko::TF_VerificacaoArquivo screen(std::move(check), path);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    settle();
    QStringList problems = untranslatedIn(language, &screen) + cutTexts(&screen) + clashingMnemonics(&screen);
    keepPicture(&screen, language, QStringLiteral("F_VerificacaoArquivo"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_ScreensInThreeLanguages::auditNamesTheActionInPortuguese_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// The audit entry of the closing button is read by the suite's other stations: it names the
// action as they do, whatever the language of the station that clicked.
void tst_ScreensInThreeLanguages::auditNamesTheActionInPortuguese() {
    QFETCH(int, language);
    m_languages->setActiveLanguage(language);
    const std::unique_ptr<TF_CarcacaPesagem> screen = openLot2();
    QVERIFY(screen);
    {
        // The question raised by the closing button is answered No, and BoxWatch keeps the texts
        // it showed.
        velko::test::BoxWatch no(QMessageBox::No);
        screen->SpeedButton3->click();
        QVERIFY(!no.texts.isEmpty());
    }
    // Even answered No, the click leaves its audit text, which must start with the Portuguese
    // action name and the lot number.
    QVERIFY2(screen->Log_Velko.startsWith(QStringLiteral("(Encerrar) - Lote: 2 - ")),
             qPrintable(screen->Log_Velko));
}

QTEST_MAIN(tst_ScreensInThreeLanguages)
#include "tst_ScreensInThreeLanguages.moc"
