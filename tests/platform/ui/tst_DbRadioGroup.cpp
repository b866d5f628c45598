/*
 * Exercises a radio group and a check box bound to fields of a species query with cached updates.
 * The radio group maps the field's value to an item through a values list parallel to its captions
 * and checks the matching button. Choosing an item writes its value back and starts an edit.
 * OnClick runs on every click and OnChange only when the value changes, and postOnChange posts the
 * edit into the cache at once. The check box stores 1 and 0 in ATIVO.
 */
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbRadioGroup.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

using velko::db::Variant;

// Registers Variant with Qt's meta-type system, which the data table needs for its Variant column.
Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

// The species catalogue with its one-letter SEXO code and its ATIVO flag.
struct Fixture {
    velko::test::TestDatabase database;
    velko::ui::Application application;
    QStringList errors;
    velko::db::Query species{&database.connection()};

    explicit Fixture(velko::db::EngineKind kind) : database(kind) {
        application.setExceptionHandler(
            [this](const QString& message, const std::exception_ptr&) { errors << message; });
        // Ordered by id, so the last row is BUFALO, an inactive species the check-box test uses.
        species.setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, SEXO, ATIVO FROM VELKO_PEC.ESPECIE_GADO "
                                      "ORDER BY ID_ESPECIE_GADO"));
        species.setCachedUpdates(true);
        species.open();
    }
};

} // namespace

class tst_DbRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init() {
        VELKO_FETCH_GLOBAL_ENGINE(kind);
        m_kind = kind;
    }
    void itemFollowsTheStoredValue_data();
    void itemFollowsTheStoredValue();
    void choosingWritesTheValue();
    void postOnChangePostsAtOnce();
    void checkBoxStoresItsValues();

private:
    velko::db::EngineKind m_kind = velko::db::EngineKind::Sqlite;
};

// A stored value found in the values list selects its item; any other value, and null, gives -1
// and no checked button.
void tst_DbRadioGroup::itemFollowsTheStoredValue_data() {
    QTest::addColumn<Variant>("stored");
    QTest::addColumn<int>("item");
    QTest::newRow("first value") << Variant(QStringLiteral("M")) << 0;
    QTest::newRow("second value") << Variant(QStringLiteral("F")) << 1;
    QTest::newRow("unknown value") << Variant(QStringLiteral("X")) << -1;
    QTest::newRow("null") << Variant::null() << -1;
}

void tst_DbRadioGroup::itemFollowsTheStoredValue() {
    QFETCH(Variant, stored);
    QFETCH(int, item);
    Fixture f(m_kind);
    velko::ui::DbRadioGroup group;
    // Captions and values are parallel: Macho stores M and Fêmea stores F.
    group.setItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")},
                   {QStringLiteral("M"), QStringLiteral("F")});
    group.setColumns(2);
    group.setField(&f.species, QStringLiteral("SEXO"));
    // The group follows the field as it changes, without being shown.
    f.species.edit();
    f.species.fieldByName(QStringLiteral("SEXO")).setValue(stored);
    QCOMPARE(group.itemIndex(), item);
    // Only the button at item is checked, and none when item is -1.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(group.button(i)->isChecked(), i == item);
}

void tst_DbRadioGroup::choosingWritesTheValue() {
    Fixture f(m_kind);
    velko::ui::DbRadioGroup group;
    group.setItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")},
                   {QStringLiteral("M"), QStringLiteral("F")});
    group.setField(&f.species, QStringLiteral("SEXO"));
    int clicks = 0;
    int changes = 0;
    group.OnClick = [&clicks](QObject*) { ++clicks; };
    group.OnChange = [&changes](QObject*) { ++changes; };
    group.show();
    // Choosing Fêmea writes F and puts the query in Edit.
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    QCOMPARE(f.species.fieldByName(QStringLiteral("SEXO")).value(), Variant(QStringLiteral("F")));
    QCOMPARE(f.species.state(), velko::db::DatasetState::Edit);
    QVERIFY(group.button(1)->isChecked());
    QVERIFY(!group.button(0)->isChecked());
    QTest::mouseClick(group.button(1), Qt::LeftButton); // the chosen item again: a click, no change
    QVERIFY(group.button(1)->isChecked());
    QCOMPARE(clicks, 2);
    QCOMPARE(changes, 1);
}

// With postOnChange the choice is posted at once: the query is back in Browse with the change
// pending in the cache.
void tst_DbRadioGroup::postOnChangePostsAtOnce() {
    Fixture f(m_kind);
    velko::ui::DbRadioGroup group;
    group.setItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")},
                   {QStringLiteral("M"), QStringLiteral("F")});
    group.setField(&f.species, QStringLiteral("SEXO"));
    group.postOnChange = true;
    group.show();
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    QCOMPARE(f.species.state(), velko::db::DatasetState::Browse);
    QVERIFY(f.species.updatesPending());
}

// Row 0 is active, so the box starts ticked, and on the last row it does not; each click toggles
// the box and writes 1 or 0.
void tst_DbRadioGroup::checkBoxStoresItsValues() {
    Fixture f(m_kind);
    velko::ui::DbCheckBox box(QStringLiteral("Ativo"));
    box.setField(&f.species, QStringLiteral("ATIVO"));
    QVERIFY(box.isChecked());
    f.species.last(); // BUFALO is inactive
    QVERIFY(!box.isChecked());
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.isChecked());
    QCOMPARE(f.species.fieldByName(QStringLiteral("ATIVO")).value(), Variant(1));
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(f.species.fieldByName(QStringLiteral("ATIVO")).value(), Variant(0));
    f.species.fieldByName(QStringLiteral("ATIVO")).clear();
    QVERIFY(!box.isChecked()); // no value reads as unticked
}

QTEST_MAIN(tst_DbRadioGroup)
#include "tst_DbRadioGroup.moc"
