/*
 * Exercises an edit and a label bound to the numeric SEQUENCIAL_PRODUTO field of a species query.
 * The edit shows the field's formatted display text while unfocused and its raw value while
 * focused. Typing starts an edit of the row, but nothing is written until the edit is left or a
 * navigator acts. Text that is no number is reported through the application's exception handler
 * and keeps the focus. The Fixture ends by focusing a plain line edit, so every test starts with
 * the bound edit unfocused.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/DbText.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using velko::db::Variant;

// Registers Variant with Qt's meta-type system, which the data tables need for their Variant
// columns.
Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

// The species catalogue of the demo plant in a query that can be edited (cached updates), an
// edit and a label on its SEQUENCIAL_PRODUTO, and a second field to move the focus to.
struct Fixture {
    velko::test::TestDatabase database;
    velko::ui::Application application;
    QStringList errors;
    velko::db::Query query{&database.connection()};
    QWidget window;
    velko::ui::DbEdit* edit;
    velko::ui::DbText* text;
    QLineEdit* other;

    // editable sets cached updates; without them the query cannot be edited, a case
    // readOnlyWhenTheFieldCannotChange uses.
    explicit Fixture(velko::db::EngineKind kind, bool editable = true) : database(kind) {
        application.setExceptionHandler(
            [this](const QString& message, const std::exception_ptr&) { errors << message; });
        // Ordered by id, so the tests find 101 in row 0 and 102 in row 1 for this field.
        query.setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, SEQUENCIAL_PRODUTO "
                                    "FROM VELKO_PEC.ESPECIE_GADO ORDER BY ID_ESPECIE_GADO"));
        query.setCachedUpdates(editable);
        query.open();
        // The format gives group separators and two decimals: 101 is shown as "101,00" and
        // 1234567.891 as "1.234.567,89".
        query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).displayFormat =
            QStringLiteral("##,###,##0.00");
        auto* layout = new QVBoxLayout(&window);
        edit = new velko::ui::DbEdit(&window);
        text = new velko::ui::DbText(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(text);
        layout->addWidget(other);
        edit->setField(&query, QStringLiteral("SEQUENCIAL_PRODUTO"));
        text->setField(&query, QStringLiteral("SEQUENCIAL_PRODUTO"));
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
        // Every test starts with the focus away from the bound edit, so the edit shows display
        // text.
        focus(other);
    }

    // processEvents delivers the focus-out and focus-in events, so any write done on leaving has
    // happened when this returns.
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Reads the field on the current row, whatever the edit shows.
    Variant value() const { return query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value(); }
};

} // namespace

class tst_DbEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init() {
        VELKO_FETCH_GLOBAL_ENGINE(kind);
        m_kind = kind;
    }
    void showsDisplayTextUntilFocused();
    void typedTextGoesIntoTheFieldOnExit_data();
    void typedTextGoesIntoTheFieldOnExit();
    void badTextKeepsTheFocus();
    void exitHandlerRunsAfterTheWrite();
    void typedTextGoesInBeforeTheNavigator_data();
    void typedTextGoesInBeforeTheNavigator();
    void followsTheCurrentRow();
    void readOnlyWhenTheFieldCannotChange_data();
    void readOnlyWhenTheFieldCannotChange();
    void labelShowsTheDisplayText();

private:
    velko::db::EngineKind m_kind = velko::db::EngineKind::Sqlite;
};

// Focusing only swaps the formatted text for the raw value "101"; the row is not put into an edit
// until a key is typed.
void tst_DbEdit::showsDisplayTextUntilFocused() {
    Fixture f(m_kind);
    QCOMPARE(f.edit->text(), QStringLiteral("101,00"));
    f.focus(f.edit);
    QCOMPARE(f.edit->text(), QStringLiteral("101"));
    QCOMPARE(f.query.state(), velko::db::DatasetState::Browse); // looking is no editing
    f.focus(f.other);
    QCOMPARE(f.edit->text(), QStringLiteral("101,00"));
}

// In every row the typed 55 ends up in row 0; only the row count and current row differ. Next
// moves to row 1, Post stays on row 0, and Insert adds a seventh row after the six others, at
// index 6.
void tst_DbEdit::typedTextGoesInBeforeTheNavigator_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("rows");  // afterwards
    QTest::addColumn<int>("recNo"); // afterwards
    QTest::newRow("next") << int(velko::ui::DbNavigator::Next) << 6 << 1;
    QTest::newRow("post") << int(velko::ui::DbNavigator::Post) << 6 << 0;
    QTest::newRow("new row after the others") << int(velko::ui::DbNavigator::Insert) << 7 << 6;
}

// The navigator's buttons take no focus, so the edit being typed in keeps it: what it holds goes into
// its row before the navigator moves, posts or adds, as leaving the edit would do.
void tst_DbEdit::typedTextGoesInBeforeTheNavigator() {
    QFETCH(int, button);
    QFETCH(int, rows);
    QFETCH(int, recNo);
    Fixture f(m_kind);
    auto* navigator = new velko::ui::DbNavigator(&f.window);
    f.window.layout()->addWidget(navigator);
    // New rows go after the last one, which gives the index 6 the data table expects.
    navigator->insertAppends = true;
    navigator->setQuery(&f.query);
    navigator->show();
    f.focus(f.edit);
    f.edit->selectAll();
    QTest::keyClicks(f.edit, QStringLiteral("55"));
    navigator->button(velko::ui::DbNavigator::Button(button))->click();
    // On failure, prints every message the handler collected.
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.query.recordCount(), rows);
    QCOMPARE(f.query.recNo(), recNo);
    const int column = f.query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).index();
    // valueAt reads row 0 from the cache, even after Next or Insert moved the current row away.
    QCOMPARE(f.query.valueAt(0, column), Variant(55));
}

void tst_DbEdit::typedTextGoesIntoTheFieldOnExit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Variant>("value");
    // "1234,5" is read with a decimal comma, a whole number comes back as an integer Variant, and
    // an empty text stores null.
    QTest::newRow("number with decimals") << "1234,5" << Variant(1234.5);
    QTest::newRow("whole number") << "7" << Variant(7);
    QTest::newRow("empty is null") << "" << Variant::null();
}

void tst_DbEdit::typedTextGoesIntoTheFieldOnExit() {
    QFETCH(QString, typed);
    QFETCH(Variant, value);
    Fixture f(m_kind);
    f.focus(f.edit);
    f.edit->selectAll();
    // Deleting the selection empties the edit, so the empty-text row really leaves it blank.
    QTest::keyClick(f.edit, Qt::Key_Delete);
    QTest::keyClicks(f.edit, typed);
    QCOMPARE(f.query.state(), velko::db::DatasetState::Edit); // the first keystroke started the edit
    QCOMPARE(f.value(), Variant(101));                        // nothing written while typing
    f.focus(f.other);
    QCOMPARE(f.value(), value);
    QVERIFY(f.errors.isEmpty());
}

// "12a" is no number: Tab tries to leave, the write fails with the message below, and the edit
// keeps the focus and its text while the field stays at 101 and OnExit is never called.
void tst_DbEdit::badTextKeepsTheFocus() {
    Fixture f(m_kind);
    int exits = 0;
    f.edit->OnExit = [&exits](QObject*) { ++exits; };
    f.focus(f.edit);
    f.edit->selectAll();
    QTest::keyClicks(f.edit, QStringLiteral("12a"));
    QTest::keyClick(f.edit, Qt::Key_Tab);
    QCOMPARE(f.errors, QStringList{QStringLiteral("'12a' não é um valor numérico válido")});
    QVERIFY(f.edit->hasFocus());
    QCOMPARE(f.edit->text(), QStringLiteral("12a"));
    QCOMPARE(f.value(), Variant(101));
    QCOMPARE(exits, 0);
}

void tst_DbEdit::exitHandlerRunsAfterTheWrite() {
    Fixture f(m_kind);
    Variant seen;
    // OnExit gets the edit as sender and sees the field already holding 55.
    f.edit->OnExit = [&f, &seen](QObject* sender) {
        // On failure QCOMPARE returns only from this lambda, leaving seen unset, so the check
        // after the focus change fails too.
        QCOMPARE(sender, f.edit);
        seen = f.value();
        throw velko::db::Abort(); // a silent stop stays silent
    };
    f.focus(f.edit);
    f.edit->selectAll();
    QTest::keyClicks(f.edit, QStringLiteral("55"));
    f.focus(f.other);
    QCOMPARE(seen, Variant(55));
    QVERIFY(f.errors.isEmpty());
}

// Both widgets follow the query: row 1 shows "102,00", and once the query is closed the edit is
// empty and read-only.
void tst_DbEdit::followsTheCurrentRow() {
    Fixture f(m_kind);
    f.query.next();
    QCOMPARE(f.edit->text(), QStringLiteral("102,00"));
    QCOMPARE(f.text->text(), QStringLiteral("102,00"));
    f.query.close();
    QCOMPARE(f.edit->text(), QString());
    QVERIFY(f.edit->isReadOnly());
}

// The edit is read-only when any one of three holds: the query has no cached updates, the field is
// read-only, or the edit was set read-only.
void tst_DbEdit::readOnlyWhenTheFieldCannotChange_data() {
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("fieldReadOnly");
    QTest::addColumn<bool>("userReadOnly");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("editable") << true << false << false << false;
    QTest::newRow("read-only field") << true << true << false << true;
    QTest::newRow("query that cannot be edited") << false << false << false << true;
    QTest::newRow("edit set read-only") << true << false << true << true;
}

void tst_DbEdit::readOnlyWhenTheFieldCannotChange() {
    QFETCH(bool, cached);
    QFETCH(bool, fieldReadOnly);
    QFETCH(bool, userReadOnly);
    QFETCH(bool, readOnly);
    Fixture f(m_kind, cached);
    f.query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).readOnly = fieldReadOnly;
    f.edit->setUserReadOnly(userReadOnly);
    f.query.next(); // the edit reads the flags again with the row
    QCOMPARE(f.edit->isReadOnly(), readOnly);
    f.focus(f.edit);
    // A keystroke starts an edit of the row only when the edit takes input; otherwise the query
    // stays in Browse.
    QTest::keyClicks(f.edit, QStringLiteral("9"));
    QCOMPARE(f.query.state(), readOnly ? velko::db::DatasetState::Browse : velko::db::DatasetState::Edit);
}

// The label follows field changes at once, here during an edit, always as display text; a cleared
// field shows an empty text.
void tst_DbEdit::labelShowsTheDisplayText() {
    Fixture f(m_kind);
    QCOMPARE(f.text->text(), QStringLiteral("101,00"));
    f.query.edit();
    f.query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Variant(1234567.891));
    QCOMPARE(f.text->text(), QStringLiteral("1.234.567,89"));
    f.query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).clear();
    QCOMPARE(f.text->text(), QString());
}

QTEST_MAIN(tst_DbEdit)
#include "tst_DbEdit.moc"
