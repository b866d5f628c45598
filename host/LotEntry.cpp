/*
 * Waits for the weighing screen to open and then types the lot number into its lot field as an
 * operator would. A timer owned by the application polls every 50 ms, and the lambda's copies
 * share one wait counter through a shared_ptr. Once a visible weighing screen is also the active
 * window, the digits are sent as synthetic key events. The timer deletes itself on that tick, or
 * after 30 seconds with a message on stderr.
 */
#include "LotEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace velko::host {

namespace {

constexpr int kPollMs = 50;
constexpr int kGiveUpMs = 30000;

// Only a visible top-level widget with that object name counts, and the first one found in the
// list is returned.
QWidget* weighingScreen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_CarcacaPesagem"))
            return w;
    return nullptr;
}

// sendEvent delivers synchronously, so the field has handled both the press and the release before
// this returns.
void key(QWidget* target, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void type(QLineEdit* field, int lot) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    // Backspace over the selection clears any earlier text, so the new number replaces it instead
    // of joining it.
    key(field, Qt::Key_Backspace);
    // Each digit becomes Key_0 plus its value; lot 42 sends Key_4 with text "4", then Key_2 with
    // text "2".
    for (QChar c : QString::number(lot))
        key(field, Qt::Key_0 + c.digitValue(), QString(c));
    key(field, Qt::Key_Tab); // leaving the field checks the lot and loads it
}

} // namespace

void enterLotWhenShown(int lot) {
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, lot]() {
        *waited += kPollMs;
        QWidget* screen = weighingScreen();
        if (!screen || !screen->isActiveWindow()) {
            // 30000 ms is 600 ticks of 50 ms.
            if (*waited >= kGiveUpMs) {
                QTextStream(stderr) << "velko-host: the weighing screen did not open; lot " << lot
                                    << " not entered\n";
                timer->deleteLater();
            }
            return;
        }
        // Deleting the timer first makes this the last tick; without a NumEdit1 field nothing is
        // typed and nothing is reported.
        timer->deleteLater();
        if (auto* field = screen->findChild<QLineEdit*>(QStringLiteral("NumEdit1")))
            type(field, lot);
    });
    timer->start();
}

} // namespace velko::host
