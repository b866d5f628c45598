/*
 * Checks LanguageDispatcher, which holds the active language, emits languageChanged when it
 * changes and makes open widgets receive a LanguageChange event; it also checks the message titles
 * that follow that language. Languages are numbered from 1 in the order languageNames gives, so 1
 * is Portuguese, 2 Spanish and 3 English.
 */
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using velko::ui::LanguageDispatcher;

namespace {

// A screen that counts its language-change events.
class Screen : public QWidget {
public:
    int changes = 0;

protected:
    // Calling QWidget::changeEvent afterwards keeps the widget's own handling of every change
    // event.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(e);
    }
};

} // namespace

class tst_LanguageDispatcher : public QObject {
    Q_OBJECT
private slots:
    void languagesInOrder();
    void switchingTellsEveryScreen_data();
    void switchingTellsEveryScreen();
    void sameLanguageAgainChangesNothing();
};

void tst_LanguageDispatcher::languagesInOrder() {
    QCOMPARE(
        LanguageDispatcher::languageNames(),
        (QStringList{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));
    LanguageDispatcher languages;
    QCOMPARE(languages.activeLanguage(), int(LanguageDispatcher::Portuguese));
}

void tst_LanguageDispatcher::switchingTellsEveryScreen_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("errorTitle");
    QTest::addColumn<QString>("warningTitle");
    QTest::newRow("Spanish") << 2 << "Error"
                             << "Advertencia";
    QTest::newRow("English") << 3 << "Error"
                             << "Warning";
    // Outside 1 to 3 the value is kept and the texts are the Portuguese ones.
    QTest::newRow("unknown") << 9 << "Erro"
                             << "Advertência";
}

void tst_LanguageDispatcher::switchingTellsEveryScreen() {
    QFETCH(int, language);
    QFETCH(QString, errorTitle);
    QFETCH(QString, warningTitle);
    LanguageDispatcher languages;
    Screen screen;
    screen.show();
    QSignalSpy changed(&languages, &LanguageDispatcher::languageChanged);
    languages.setActiveLanguage(language);
    QCOMPARE(languages.activeLanguage(), language);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), language);
    // QTRY_VERIFY lets the event loop run, so the check passes whether the event is delivered at
    // once or later.
    QTRY_VERIFY(screen.changes > 0);
    // messageTitle takes no dispatcher, so the titles follow whichever language was set last.
    QCOMPARE(velko::ui::messageTitle(velko::ui::MessageKind::Error), errorTitle);
    QCOMPARE(velko::ui::messageTitle(velko::ui::MessageKind::Warning), warningTitle);
    screen.changes = 0;
    // Switching back restores the Portuguese texts for the tests that run afterwards.
    languages.setActiveLanguage(LanguageDispatcher::Portuguese);
    QTRY_VERIFY(screen.changes > 0);
    QCOMPARE(velko::ui::messageTitle(velko::ui::MessageKind::Warning), QStringLiteral("Advertência"));
}

void tst_LanguageDispatcher::sameLanguageAgainChangesNothing() {
    LanguageDispatcher languages;
    languages.setActiveLanguage(2);
    // The spy is attached after the first switch, so it counts only the repeat.
    QSignalSpy changed(&languages, &LanguageDispatcher::languageChanged);
    languages.setActiveLanguage(2);
    QCOMPARE(changed.count(), 0);
    // Returns to Portuguese so later tests start from the default.
    languages.setActiveLanguage(1);
}

QTEST_MAIN(tst_LanguageDispatcher)
#include "tst_LanguageDispatcher.moc"
