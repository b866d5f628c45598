/*
 * Takes a PNG picture of whichever window the module shows, preferring the active modal widget and
 * then the visible weighing screen. A timer polls every 100 ms and keeps two values shared across
 * ticks: the total wait and a QPointer to the last window seen, which reads as null if that window
 * is destroyed. A newly seen window restarts the wait at zero, so each replacement window gets its
 * own settling time. If no window is there after 30 seconds, the timer gives up with a message.
 */
#include "Screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace velko::host {

namespace {

constexpr int kPollMs = 100;
// Time for the screen to lay itself out and load its first data before the picture.
constexpr int kSettleMs = 500;
constexpr int kGiveUpMs = 30000;

QWidget* shownWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_CarcacaPesagem"))
            return w;
    return nullptr;
}

// The window is closed whether or not the file could be written.
void take(QWidget* window, const QString& fileName) {
    QTextStream err(stderr);
    if (window->grab().save(fileName, "PNG"))
        err << "velko-host: saved a picture of \"" << window->windowTitle() << "\" in " << fileName << "\n";
    else
        err << "velko-host: cannot write " << fileName << "\n";
    window->close();
}

} // namespace

void screenshotWhenShown(const QString& fileName) {
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    auto found = std::make_shared<QPointer<QWidget>>();
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, found, fileName]() {
        *waited += kPollMs;
        QWidget* window = shownWindow();
        if (!window) {
            *found = nullptr;
            if (*waited >= kGiveUpMs) {
                QTextStream(stderr) << "velko-host: no screen opened; no picture taken\n";
                timer->deleteLater();
            }
            return;
        }
        // A window differing from the last tick's is only remembered here; for example, a message
        // box followed by the screen makes the wait restart at 0.
        if (*found != window) {
            *found = window;
            *waited = 0;
            return;
        }
        // The window is first seen at 0 and the wait grows 100 per tick, so the picture comes on
        // the fifth tick after that, at 500.
        if (*waited < kSettleMs)
            return;
        // Setting the timer for deletion first ensures that only one picture is taken.
        timer->deleteLater();
        take(window, fileName);
    });
    timer->start();
}

} // namespace velko::host
