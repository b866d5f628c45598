/*
 * Rings the system bell and counts each ring for beepCount.
 */
#include "platform/ui/Beep.h"

#include <QApplication>

namespace velko::ui {

namespace {
int beeps = 0;
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

} // namespace velko::ui
