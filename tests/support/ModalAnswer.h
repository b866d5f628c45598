#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velko::test {

// Runs `answer` on the next modal window that opens, from the event loop of that window, so a test
// can answer what the code under test shows with exec(). Gives up after a generous while, so a box
// that never comes fails the test instead of hanging it.
void whenModal(std::function<void(QWidget* modal)> answer);

// What a message box showed.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // button texts, in the box's order
};

// Clicks `button` of the next message box and records it in *seen.
void answerMessageBox(QMessageBox::StandardButton button, SeenBox* seen = nullptr);

// Answers every message box shown while it lives with `answer` (a box without that button is
// closed) and records what each said, in order.
class BoxWatch {
public:
    explicit BoxWatch(QMessageBox::StandardButton answer);
    QStringList texts;
    QStringList titles;

private:
    QObject m_context;
};

} // namespace velko::test
