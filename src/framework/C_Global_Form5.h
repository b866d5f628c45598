#pragma once

#include <QDialog>

class QFrame;

namespace velko {

namespace ui {
class ToolBarStrip;
}

// The bare look every screen shares: the white toolbar strip across the top and the working area
// below it. No behaviour of its own.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    // Where a derived screen puts its fields.
    QWidget* clientArea() const { return m_client; }

    ui::ToolBarStrip* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Panel_Separator_1;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Sets the captions of the active language; called again whenever the language changes.
    virtual void retranslateUi() {}

private:
    QWidget* m_client;
    bool m_placed = false;
};

} // namespace velko
