#pragma once

namespace velko::ui {

// The short system beep of a refused keystroke.
void beep();
// How many beeps sounded since the process started (the offscreen platform has no sound).
int beepCount();

} // namespace velko::ui
