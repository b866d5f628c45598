/*
 * Checks how velko::ui reports exceptions raised in UI code. runGuarded runs a body and returns
 * whether it finished, and guarded wraps a slot for a connection. click presses a button so that
 * an error from its guarded slot stops the caller too. Most tests build an Application through
 * Recording, whose exception handler collects each message and the exception itself, and Abort is
 * expected to stop work with no report. When no handler is set, or the handler itself throws, the
 * tests expect a critical message box instead, which answerMessageBox answers and records in a
 * SeenBox.
 */
#include "platform/db/core/DbError.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExceptionGuard.h"
#include "support/ModalAnswer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using velko::ui::Application;

namespace {

// Holds every message the handler got, in order, and the last exception, so a test can rethrow it
// and check its type.
struct Reported {
    QStringList messages;
    std::exception_ptr last;
};

// An application object whose handler records what reaches it.
struct Recording {
    Application application;
    Reported reported;
    // The handler captures this, so a Recording must stay where it was built and outlive every
    // guarded call it is meant to record.
    Recording() {
        application.setExceptionHandler([this](const QString& message, const std::exception_ptr& error) {
            reported.messages << message;
            reported.last = error;
        });
    }
};

} // namespace

class tst_ExceptionGuard : public QObject {
    Q_OBJECT
private slots:
    void exceptionsReachTheHandler_data();
    void exceptionsReachTheHandler();
    void abortIsSilent();
    void guardedSlotKeepsTheEventLoopAlive();
    void guardedSlotTakesOrIgnoresTheSignalArguments();
    void guardedSlotDoesNothingOnceItsContextIsGone();
    void nestedClickStopsTheOuterHandler();
    void nestedAbortStopsTheOuterHandlerSilently();
    void parkedErrorIsReportedWhenNobodyRethrowsIt();
    void failingHandlerFallsBackToTheErrorBox();
    void withoutHandlerTheErrorBoxShowsTheText();
};

void tst_ExceptionGuard::exceptionsReachTheHandler_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("database error") << 0 << "ORA-00001: unique constraint violated";
    QTest::newRow("application error") << 1 << "Lote não encontrado!";
    QTest::newRow("standard exception") << 2 << "bad thing";
    // Anything that is not an exception class, here an int, reaches the handler with a fixed text
    // instead of a message of its own.
    QTest::newRow("anything else") << 3 << "Erro desconhecido";
}

void tst_ExceptionGuard::exceptionsReachTheHandler() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    Recording r;
    const bool completed = velko::ui::runGuarded([kind, &message]() {
        switch (kind) {
        case 0:
            throw velko::db::DbError(message, velko::db::DbError::Category::Constraint);
        case 1:
            throw velko::db::AppError(message);
        case 2:
            throw std::runtime_error(message.toStdString());
        default:
            throw 42;
        }
    });
    QVERIFY(!completed);
    QCOMPARE(r.reported.messages, QStringList{message});
    // For a database error the exception pointer is rethrown, to show the handler gets the
    // original object with its category, not just its text.
    if (kind == 0) {
        try {
            std::rethrow_exception(r.reported.last);
        } catch (const velko::db::DbError& e) {
            QCOMPARE(e.category(), velko::db::DbError::Category::Constraint);
        }
    }
}

void tst_ExceptionGuard::abortIsSilent() {
    Recording r;
    QVERIFY(!velko::ui::runGuarded([]() { throw velko::db::Abort(); }));
    QVERIFY(r.reported.messages.isEmpty());
    // A body that throws nothing completes and returns true.
    QVERIFY(velko::ui::runGuarded([]() {}));
}

void tst_ExceptionGuard::guardedSlotKeepsTheEventLoopAlive() {
    Recording r;
    QPushButton button;
    int after = 0;
    connect(&button, &QPushButton::clicked, &button,
            velko::ui::guarded(&button, []() { throw velko::db::AppError(QStringLiteral("falhou")); }));
    // Connected second, this counter shows that the exception stopped inside the guarded slot and
    // did not end the signal's emission.
    connect(&button, &QPushButton::clicked, &button, [&after]() { ++after; });
    // The click is posted so that it runs from the event loop, which QTRY_COMPARE spins until the
    // message arrives or the wait ends.
    QTimer::singleShot(0, &button, [&button]() { button.click(); });
    QTRY_COMPARE(r.reported.messages, QStringList{QStringLiteral("falhou")});
    QCOMPARE(after, 1); // the next handler of the same click still ran
}

void tst_ExceptionGuard::guardedSlotTakesOrIgnoresTheSignalArguments() {
    Recording r;
    QPushButton button;
    // A checkable button sends clicked(true) on its first click, which the one-argument slot
    // stores; the slot that takes no argument is still called.
    button.setCheckable(true);
    bool flag = false;
    int plain = 0;
    connect(&button, &QPushButton::clicked, &button,
            velko::ui::guarded(&button, [&flag](bool on) { flag = on; }));
    connect(&button, &QPushButton::clicked, &button, velko::ui::guarded(&button, [&plain]() { ++plain; }));
    button.click();
    QVERIFY(flag);
    QCOMPARE(plain, 1);
}

void tst_ExceptionGuard::guardedSlotDoesNothingOnceItsContextIsGone() {
    int calls = 0;
    auto context = std::make_unique<QObject>();
    // The slot is called directly, with no connection; once its context object is deleted the
    // second call does nothing.
    auto slot = velko::ui::guarded(context.get(), [&calls]() { ++calls; });
    slot();
    context.reset();
    slot();
    QCOMPARE(calls, 1);
}

void tst_ExceptionGuard::nestedClickStopsTheOuterHandler() {
    Recording r;
    QPushButton inner;
    connect(&inner, &QPushButton::clicked, &inner,
            velko::ui::guarded(&inner, []() { throw velko::db::AppError(QStringLiteral("interno")); }));
    bool continued = false;
    velko::ui::runGuarded([&]() {
        // Unlike QPushButton::click, velko::ui::click passes the slot's error on to the guard
        // around it, so the line after it never runs.
        velko::ui::click(&inner);
        continued = true;
    });
    QVERIFY(!continued);
    QCOMPARE(r.reported.messages, QStringList{QStringLiteral("interno")}); // once, by the outer guard
}

void tst_ExceptionGuard::nestedAbortStopsTheOuterHandlerSilently() {
    Recording r;
    QPushButton inner;
    connect(&inner, &QPushButton::clicked, &inner,
            velko::ui::guarded(&inner, []() { throw velko::db::Abort(); }));
    bool continued = false;
    velko::ui::runGuarded([&]() {
        velko::ui::click(&inner);
        continued = true;
    });
    QVERIFY(!continued);
    QVERIFY(r.reported.messages.isEmpty());
}

void tst_ExceptionGuard::parkedErrorIsReportedWhenNobodyRethrowsIt() {
    Recording r;
    QPushButton inner;
    connect(&inner, &QPushButton::clicked, &inner,
            velko::ui::guarded(&inner, []() { throw velko::db::AppError(QStringLiteral("esquecido")); }));
    bool continued = false;
    velko::ui::runGuarded([&]() {
        inner.click(); // a plain click does not rethrow
        continued = true;
    });
    // The body ran to the end, and the error was reported by the time runGuarded returned.
    QVERIFY(continued);
    QCOMPARE(r.reported.messages, QStringList{QStringLiteral("esquecido")});
    // Outside any handler a click reports at once.
    inner.click();
    QCOMPARE(r.reported.messages.size(), 2);
}

void tst_ExceptionGuard::failingHandlerFallsBackToTheErrorBox() {
    Application application;
    // This handler throws while reporting, so the box is expected to show the handler's own error
    // with the Erro title, not the original text.
    application.setExceptionHandler([](const QString&, const std::exception_ptr&) {
        throw velko::db::DbError(QStringLiteral("conexão perdida"), velko::db::DbError::Category::Connection);
    });
    velko::test::SeenBox seen;
    // The answer is set up before runGuarded because the box opens and closes inside that call.
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    velko::ui::runGuarded([]() { throw velko::db::AppError(QStringLiteral("original")); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("conexão perdida"));
    QCOMPARE(seen.title, QStringLiteral("Erro"));
}

void tst_ExceptionGuard::withoutHandlerTheErrorBoxShowsTheText() {
    // No Application is made here, so no handler exists and the error box is the only report.
    velko::test::SeenBox seen;
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    velko::ui::runGuarded([]() { throw velko::db::AppError(QStringLiteral("sem tratador")); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("sem tratador"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

QTEST_MAIN(tst_ExceptionGuard)
#include "tst_ExceptionGuard.moc"
