#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;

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
    ~TF_Global_Form5() override;

    // Key preview: the screen sees a key typed in its focused control before the control does
    // (previewKey). One application filter serves every screen that has it on.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // Where a derived screen puts its fields.
    QWidget* clientArea() const { return m_client; }

    ui::ToolBarStrip* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Panel_Separator_1;

protected:
    // A key typed in the control previewedControl() names (in the screen itself when that is none)
    // while key preview is on; true keeps it from the control.
    virtual bool previewKey(QKeyEvent*) { return false; }
    // The control whose keys the preview sees: the application's focused control, so that a key
    // is seen once, at its first stop, however many widgets it travels through.
    virtual QWidget* previewedControl() const;

    // What keeps Enter for itself instead of passing the focus on.
    enum EnterKeeper { TextEdits = 0x1, ItemViews = 0x2, EveryDataGrid = 0x4 };
    // The Enter rule the screens share: Enter moves the focus to the next control of the screen. A
    // data grid goes to its next column instead and still gets the key (when it takes Enter so,
    // or always with EveryDataGrid), and so do the keepers given. Returns whether the focus moved,
    // the key then being used up.
    bool moveFocusOnEnter(int keepers);

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Sets the captions of the active language; called again whenever the language changes.
    virtual void retranslateUi() {}

private:
    friend class KeyPreviewFilter;
    QWidget* m_client;
    bool m_placed = false;
    bool m_keyPreview = false;
};

} // namespace velko
