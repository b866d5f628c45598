#include "framework/C_Global_Form5.h"

#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velko {

// The one application-wide key filter: a key press goes to the screen whose window it is typed
// in, when that screen has key preview on and the key is at its first stop.
class KeyPreviewFilter : public QObject {
public:
    using QObject::QObject;

    // The filter lives while some screen has key preview on: a library that is unloaded leaves
    // no filter of its own behind in the host's application.
    static void screenTurned(bool on) {
        static KeyPreviewFilter* filter = nullptr;
        static int screens = 0;
        screens += on ? 1 : -1;
        if (screens > 0 && !filter) {
            filter = new KeyPreviewFilter;
            qApp->installEventFilter(filter);
        } else if (screens == 0 && filter) {
            delete filter; // (Qt drops it from the application's filters)
            filter = nullptr;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* target = static_cast<QWidget*>(watched);
        auto* form = qobject_cast<TF_Global_Form5*>(target->window());
        if (!form || !form->m_keyPreview)
            return false;
        QWidget* focused = form->previewedControl();
        if (focused ? target != focused : target != form)
            return false;
        return form->previewKey(static_cast<QKeyEvent*>(event));
    }
};

namespace {

template <typename T> T* enclosing(QWidget* w, QWidget* stop) {
    for (; w && w != stop; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

} // namespace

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

TF_Global_Form5::~TF_Global_Form5() {
    setKeyPreview(false);
}

void TF_Global_Form5::setKeyPreview(bool on) {
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    KeyPreviewFilter::screenTurned(on);
}

QWidget* TF_Global_Form5::previewedControl() const {
    return QApplication::focusWidget();
}

bool TF_Global_Form5::moveFocusOnEnter(int keepers) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return false;
    if (auto* grid = enclosing<ui::DbGrid>(focused, this)) {
        if ((keepers & EveryDataGrid) || grid->enterMovesColumn())
            grid->selectNextColumn();
        return false;
    }
    if ((keepers & TextEdits) &&
        (enclosing<QTextEdit>(focused, this) || enclosing<QPlainTextEdit>(focused, this)))
        return false;
    if ((keepers & ItemViews) && enclosing<QAbstractItemView>(focused, this))
        return false;
    focusNextPrevChild(true);
    return true;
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
