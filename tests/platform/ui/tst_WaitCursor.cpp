/*
 * Checks that velko::ui::WaitCursor sets a wait-shaped override cursor while it lives, that nested
 * instances keep that shape until the outer one ends, and that leaving its scope, normally or by
 * an exception, leaves no override cursor behind.
 */
#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>

class tst_WaitCursor : public QObject {
    Q_OBJECT
private slots:
    void waitShapeWhileItLives();
    void restoredWhenAnErrorLeavesTheScope();
};

void tst_WaitCursor::waitShapeWhileItLives() {
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    {
        velko::ui::WaitCursor outer;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            velko::ui::WaitCursor inner;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor); // still inside the outer one
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_WaitCursor::restoredWhenAnErrorLeavesTheScope() {
    try {
        velko::ui::WaitCursor busy;
        // The throw unwinds the scope before the catch, so the check below sees the state left by
        // busy's destructor.
        throw std::runtime_error("falhou");
    } catch (const std::exception&) {
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(tst_WaitCursor)
#include "tst_WaitCursor.moc"
