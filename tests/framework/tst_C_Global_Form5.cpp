#include "framework/C_Global_Form5.h"
#include "platform/ui/ToolBarStrip.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QTest>

using velko::TF_Global_Form5;

class tst_C_Global_Form5 : public QObject {
    Q_OBJECT
private slots:
    void bareLayout();
    void toolbarButtonLook();
    void centredOnTheScreen();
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

QTEST_MAIN(tst_C_Global_Form5)
#include "tst_C_Global_Form5.moc"
