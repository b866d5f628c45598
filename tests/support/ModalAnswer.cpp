#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace velko::test {

namespace {

QByteArray testNow() {
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

} // namespace

void whenModal(std::function<void(QWidget* modal)> answer) {
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    // Guarded: a box that follows a deleted one may be allocated at the very same address, and a
    // plain pointer would then take the new box for the old one and never answer it.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // An answer whose window never came belongs to the test that asked for it: it must not answer
    // the next test's window in its own way.
    const QByteArray askedIn = testNow();
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, tries, before, askedIn, answer = std::move(answer)]() {
                         if (testNow() != askedIn) {
                             poll->stop();
                             poll->deleteLater();
                             return;
                         }
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal && modal != before.data() && modal->isVisible()) {
                             poll->stop();
                             poll->deleteLater();
                             // Keys reach shortcuts only in the active window; on a loaded machine the
                             // activation may still be on its way when the window shows.
                             QPointer<QWidget> guard(modal);
                             (void)QTest::qWaitForWindowActive(modal, 5000);
                             QCoreApplication::processEvents(); // what the activation set in motion
                             if (guard)
                                 answer(modal);
                         } else if (++*tries > 1000) {
                             poll->stop();
                             poll->deleteLater();
                         }
                     });
    poll->start(5);
}

void answerMessageBox(QMessageBox::StandardButton button, SeenBox* seen) {
    whenModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons.clear();
            for (QAbstractButton* b : box->buttons())
                seen->buttons << b->text();
        }
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->close();
    });
}

BoxWatch::BoxWatch(QMessageBox::StandardButton answer) {
    auto* poll = new QTimer(&m_context);
    QObject::connect(poll, &QTimer::timeout, &m_context, [this, answer]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        titles << box->windowTitle();
        if (QAbstractButton* b = box->button(answer))
            b->click();
        else
            box->close();
    });
    poll->start(5);
}

} // namespace velko::test
