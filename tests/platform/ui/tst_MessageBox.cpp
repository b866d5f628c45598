/*
 * Checks velko::ui::messageBox: the title and icon each MessageKind gives, the buttons each
 * MessageButtons set shows, and the answer returned for a click or for Escape. It also checks how
 * titles and captions change with the active language. Every test answers the modal box through
 * the support helpers, mostly answerMessageBox, which clicks a given button and records what the
 * box showed in a SeenBox. A single Application lives for the whole run in m_application, so its
 * language setting is shared by all tests and is set back to Portuguese after use.
 */
#include "platform/ui/Application.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageBox.h"
#include "support/ModalAnswer.h"

#include <QApplication>
#include <QTest>

using velko::ui::MessageButtons;
using velko::ui::MessageKind;

// These types become test-data columns, which Qt requires to be registered metatypes.
Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class tst_MessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void answers_data();
    void answers();
    void closingWithoutAButton_data();
    void closingWithoutAButton();
    void ownCaptionAndIcon();
    void titlesFollowTheLanguage_data();
    void titlesFollowTheLanguage();

private:
    // Kept in a member rather than a local so the Application and its loaded texts outlast every
    // test function.
    std::unique_ptr<velko::ui::Application> m_application;
};

void tst_MessageBox::initTestCase() {
    // The application object loads the Portuguese texts of Qt's own buttons.
    m_application = std::make_unique<velko::ui::Application>();
}

void tst_MessageBox::kinds_data() {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("information") << MessageKind::Information << "Informação" << QMessageBox::Information;
    QTest::newRow("warning") << MessageKind::Warning << "Advertência" << QMessageBox::Warning;
    QTest::newRow("error") << MessageKind::Error << "Erro" << QMessageBox::Critical;
    QTest::newRow("confirmation") << MessageKind::Confirmation << "Confirmação" << QMessageBox::Question;
}

void tst_MessageBox::kinds() {
    QFETCH(MessageKind, kind);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    velko::test::SeenBox seen;
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    // The text holds a line break and accented letters, and the box is expected to show it
    // unchanged.
    velko::ui::messageBox(QStringLiteral("Operação não permitida!\nÉ necessário fazer a escala."), kind);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.text, QStringLiteral("Operação não permitida!\nÉ necessário fazer a escala."));
    // Without a buttons argument the box shows a single OK button.
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
}

void tst_MessageBox::answers_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<QStringList>("captions");
    // Captions carry & for the keyboard shortcut; Cancel has none.
    const QStringList yesNo{QStringLiteral("&Sim"), QStringLiteral("&Não")};
    const QStringList yesNoCancel{QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("Cancelar")};
    QTest::newRow("OK") << MessageButtons::Ok << QMessageBox::Ok << QStringList{QStringLiteral("OK")};
    QTest::newRow("Yes of Yes/No") << MessageButtons::YesNo << QMessageBox::Yes << yesNo;
    QTest::newRow("No of Yes/No") << MessageButtons::YesNo << QMessageBox::No << yesNo;
    QTest::newRow("Yes of Yes/No/Cancel") << MessageButtons::YesNoCancel << QMessageBox::Yes << yesNoCancel;
    QTest::newRow("No of Yes/No/Cancel") << MessageButtons::YesNoCancel << QMessageBox::No << yesNoCancel;
    QTest::newRow("Cancel of Yes/No/Cancel")
        << MessageButtons::YesNoCancel << QMessageBox::Cancel << yesNoCancel;
}

void tst_MessageBox::answers() {
    QFETCH(MessageButtons, buttons);
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(QStringList, captions);
    velko::test::SeenBox seen;
    // The helper clicks the button named by click, and messageBox must return that same button.
    velko::test::answerMessageBox(click, &seen);
    const auto answer =
        velko::ui::messageBox(QStringLiteral("Deseja excluir registro?"), MessageKind::Confirmation, buttons);
    QCOMPARE(answer, click);
    QStringList shown = seen.buttons;
    // Both lists are sorted so the check ignores the order in which the box lays out its buttons.
    std::sort(shown.begin(), shown.end());
    std::sort(captions.begin(), captions.end());
    QCOMPARE(shown, captions);
}

void tst_MessageBox::closingWithoutAButton_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("OK") << MessageButtons::Ok << QMessageBox::Ok;
    QTest::newRow("Yes/No") << MessageButtons::YesNo << QMessageBox::No;
    QTest::newRow("Yes/No/Cancel") << MessageButtons::YesNoCancel << QMessageBox::Cancel;
}

void tst_MessageBox::closingWithoutAButton() {
    QFETCH(MessageButtons, buttons);
    QFETCH(QMessageBox::StandardButton, answer);
    // Escape closes the box without a button. The rows expect Ok for a lone OK, No for Yes/No, and
    // Cancel when Cancel is offered.
    velko::test::whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(velko::ui::messageBox(QStringLiteral("?"), MessageKind::Confirmation, buttons), answer);
}

void tst_MessageBox::ownCaptionAndIcon() {
    velko::test::SeenBox seen;
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    // This overload takes the title and icon directly instead of a MessageKind.
    velko::ui::messageBox(QStringLiteral("Atenção!"), QStringLiteral("Atenção"), QMessageBox::Warning);
    QCOMPARE(seen.title, QStringLiteral("Atenção"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
}

void tst_MessageBox::titlesFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("yes");
    QTest::newRow("Spanish warning") << 2 << MessageKind::Warning << "Advertencia"
                                     << "&Sí";
    QTest::newRow("Spanish confirmation") << 2 << MessageKind::Confirmation << "Confirmación"
                                          << "&Sí";
    QTest::newRow("English error") << 3 << MessageKind::Error << "Error"
                                   << "&Yes";
    QTest::newRow("English information") << 3 << MessageKind::Information << "Information"
                                         << "&Yes";
    QTest::newRow("Portuguese confirmation") << 1 << MessageKind::Confirmation << "Confirmação"
                                             << "&Sim";
}

void tst_MessageBox::titlesFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(MessageKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, yes);
    m_application->languages().setActiveLanguage(language);
    velko::test::SeenBox seen;
    velko::test::answerMessageBox(QMessageBox::Yes, &seen);
    velko::ui::messageBox(QStringLiteral("?"), kind, MessageButtons::YesNo);
    // The language is reset before any comparison, since a failing QCOMPARE returns at once and
    // would otherwise leave later rows in another language.
    m_application->languages().setActiveLanguage(1);
    QCOMPARE(seen.title, title);
    // On failure the message lists every caption shown, joined with a bar.
    QVERIFY2(seen.buttons.contains(yes), qPrintable(seen.buttons.join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_MessageBox)
#include "tst_MessageBox.moc"
