#include "framework/C_Single_Form5.h"

#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/ToolBarStrip.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velko {

namespace {

// The character a key press types, as the screen's key handler sees it.
QChar typedCharacter(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    default:
        return e->text().isEmpty() ? QChar() : e->text().at(0);
    }
}

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Resizable, with system menu and minimise box, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QString(), QString(),
                                      ui::standardGlyph(QStyle::SP_DialogCloseButton));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new QAction(this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu3->addAction(Sair1);
    addAction(Sair1); // its shortcut works wherever the focus is in the screen
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    connect(B_Sair, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_SairClick(B_Sair); }));
    connect(Sair1, &QAction::triggered, this, ui::guarded(this, [this]() { Sair1Click(Sair1); }));

    // Key preview: the screen sees keys before the focused control does.
    setKeyPreview(true);
    retranslateUi();
    FormCreate();
}

void TF_Single_Form5::FormCreate() {
    // Let the screen below repaint before this one goes on building.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Single_Form5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(QCoreApplication::translate("TF_Single_Form5", "&Sair"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela")); // hints are Portuguese only
    Sair1->setText(QCoreApplication::translate("TF_Single_Form5", "&Sair"));
}

void TF_Single_Form5::B_SairClick(QObject*) {
    close();
}

void TF_Single_Form5::Sair1Click(QObject*) {
    ui::click(B_Sair);
}

void TF_Single_Form5::FormKeyPress(QObject*, QChar& key) {
    // Text editors and lists keep Enter for themselves.
    if (key == QChar(13) && moveFocusOnEnter(TextEdits | ItemViews))
        key = QChar();
}

bool TF_Single_Form5::previewKey(QKeyEvent* event) {
    const QChar typed = typedCharacter(event);
    if (typed.isNull())
        return false;
    bool consumed = false;
    ui::runGuarded([this, typed, &consumed]() {
        QChar key = typed;
        FormKeyPress(this, key);
        consumed = key.isNull();
    });
    return consumed;
}

} // namespace velko
