#pragma once

namespace velko::host {

// Once the weighing screen is shown, types the lot number into its lot field and leaves the field
// with Tab, as an operator does, so that the screen checks and loads the lot itself.
void enterLotWhenShown(int lot);

} // namespace velko::host
