#include "framework/C_Global_Form5.h"

#include "platform/ui/ToolBarStrip.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace velko {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar = new ui::ToolBarStrip(this);
    Panel_TopToolBar = Panel_ToolBar->topBand();
    ToolBar1 = Panel_ToolBar->buttonRow();
    Bevel_Panel = Panel_ToolBar->findChild<QFrame*>(QStringLiteral("Bevel_Panel"));
    Panel_Separator_1 = Panel_ToolBar->addSeparator(QStringLiteral("Panel_Separator_1"), 1);
    layout->addWidget(Panel_ToolBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(m_client, 1);
    setFixedSize(398, 210);
}

void TF_Global_Form5::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the screen the first time it shows; afterwards where the user left it.
    if (!m_placed) {
        m_placed = true;
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

void TF_Global_Form5::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

} // namespace velko
