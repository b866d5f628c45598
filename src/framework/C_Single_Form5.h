#pragma once

#include "framework/C_Global_Form5.h"

class QAction;
class QMenu;

namespace velko {

namespace ui {
class ToolButton;
}

// The plain screen: the toolbar look plus the exit button, Esc to close from anywhere, and Enter
// moving to the next field. The screen sees every key before the focused control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::ToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Enter rule. key is the typed character; clearing it keeps it from the focused control.
    // A derived screen that handles the key calls this first.
    virtual void FormKeyPress(QObject* sender, QChar& key);
    virtual void B_SairClick(QObject* sender);
    virtual void Sair1Click(QObject* sender);

protected:
    void FormCreate();
    void retranslateUi() override;
    bool previewKey(QKeyEvent* event) override;
};

} // namespace velko
