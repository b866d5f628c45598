#include "framework/C_Global_Form5.h"
#include "platform/ui/ToolBarStrip.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using velko::TF_Global_Form5;

namespace {

// A screen that swallows the keys its preview sees and counts them.
class PreviewingForm : public TF_Global_Form5 {
public:
    PreviewingForm() {
        auto* layout = new QVBoxLayout(clientArea());
        first = new QLineEdit(clientArea());
        second = new QLineEdit(clientArea());
        layout->addWidget(first);
        layout->addWidget(second);
    }
    QLineEdit* first;
    QLineEdit* second;
    QString seen;

protected:
    bool previewKey(QKeyEvent* key) override {
        seen += key->text();
        return true;
    }
};

} // namespace

class tst_C_Global_Form5 : public QObject {
    Q_OBJECT
private slots:
    void bareLayout();
    void toolbarButtonLook();
    void centredOnTheScreen();
    void keyPreview_data();
    void keyPreview();
};

void tst_C_Global_Form5::bareLayout() {
    TF_Global_Form5 form;
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("<Inserir um Título>"));
    QCOMPARE(form.size(), QSize(398, 210));
    QCOMPARE(form.minimumSize(), form.maximumSize()); // fixed size
    QCOMPARE(form.Panel_ToolBar->geometry(), QRect(0, 0, 398, velko::ui::ToolBarStrip::stripHeight()));
    QVERIFY(velko::ui::ToolBarStrip::stripHeight() >= 37);
    QCOMPARE(form.Panel_TopToolBar->height(), 5);
    QCOMPARE(form.Bevel_Panel->height(), 3);
    QCOMPARE(form.Bevel_Panel->geometry().bottom(),
             velko::ui::ToolBarStrip::stripHeight() - 1); // along the lower edge of the strip
    QCOMPARE(form.Panel_ToolBar->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.ToolBar1->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.Panel_Separator_1->width(), 1);
    QCOMPARE(form.clientArea()->geometry().top(), velko::ui::ToolBarStrip::stripHeight());
}

void tst_C_Global_Form5::toolbarButtonLook() {
    TF_Global_Form5 form;
    auto* b = form.Panel_ToolBar->addButton(QStringLiteral("B_Teste"), QStringLiteral("&Teste"),
                                            QStringLiteral("Uma dica"));
    QCOMPARE(b->objectName(), QStringLiteral("B_Teste"));
    // 65 by 26, taller when the caption needs it: glyph and caption both whole, the underline too.
    QCOMPARE(b->width(), 65);
    QVERIFY(b->height() >= 26);
    QVERIFY(b->height() >= b->iconSize().height() + b->fontMetrics().height() + 2);
    QVERIFY(b->parentWidget()->height() >= b->height());
    QVERIFY(b->font().bold());
    QCOMPARE(b->font().pointSize(), 8);
    QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(b->autoRaise());
    QCOMPARE(b->toolTip(), QStringLiteral("Uma dica"));
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    // Separator and divider come after the first item, in order.
    QWidget* gap = form.Panel_ToolBar->addDivider(QStringLiteral("Template_Separator2"), 8);
    QCOMPARE(gap->width(), 8);
    form.show();
    QVERIFY(form.Panel_Separator_1->x() < b->x());
    QVERIFY(b->x() < gap->x());
}

void tst_C_Global_Form5::centredOnTheScreen() {
    TF_Global_Form5 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint centre = form.screen()->availableGeometry().center();
    QVERIFY((form.frameGeometry().center() - centre).manhattanLength() <= 2);
}

// One application filter serves every screen: a key goes to the preview of the screen it is typed
// in, once, and only while that screen has it on; a swallowed key never reaches the control.
void tst_C_Global_Form5::keyPreview_data() {
    QTest::addColumn<bool>("firstOn");
    QTest::addColumn<bool>("secondOn");
    QTest::addColumn<int>("typedIn"); // 1: the first screen, 2: the second
    QTest::addColumn<QString>("firstSaw");
    QTest::addColumn<QString>("secondSaw");
    QTest::addColumn<QString>("controlGot");
    QTest::newRow("both on, typed in the first") << true << true << 1 << "ab"
                                                 << ""
                                                 << "";
    QTest::newRow("both on, typed in the second") << true << true << 2 << ""
                                                  << "ab"
                                                  << "";
    QTest::newRow("only the other on") << false << true << 1 << ""
                                       << ""
                                       << "ab";
    QTest::newRow("both off") << false << false << 2 << ""
                              << ""
                              << "ab";
}

void tst_C_Global_Form5::keyPreview() {
    QFETCH(bool, firstOn);
    QFETCH(bool, secondOn);
    QFETCH(int, typedIn);
    QFETCH(QString, firstSaw);
    QFETCH(QString, secondSaw);
    QFETCH(QString, controlGot);
    PreviewingForm one;
    PreviewingForm two;
    one.setKeyPreview(firstOn);
    two.setKeyPreview(secondOn);
    QCOMPARE(one.keyPreview(), firstOn);
    PreviewingForm& form = typedIn == 1 ? one : two;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.second);
    QTest::keyClicks(form.second, QStringLiteral("ab"));
    QCOMPARE(one.seen, firstSaw);
    QCOMPARE(two.seen, secondSaw);
    QCOMPARE(form.second->text(), controlGot);
    // A key sent to a control that does not have the focus is not the key's first stop.
    QTest::keyClicks(form.first, QStringLiteral("c"));
    QCOMPARE(form.first->text(), QStringLiteral("c"));
    QCOMPARE(one.seen + two.seen, firstSaw + secondSaw);
}

QTEST_MAIN(tst_C_Global_Form5)
#include "tst_C_Global_Form5.moc"
