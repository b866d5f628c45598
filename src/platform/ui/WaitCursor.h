#pragma once

namespace velko::ui {

// The database-wait cursor while it lives; the previous cursor comes back when it goes, also when
// an exception leaves the scope.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace velko::ui
