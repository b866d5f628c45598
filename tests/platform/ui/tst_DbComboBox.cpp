/*
 * Checks the data-aware combo boxes against a cached query of VELKO_PEC.ESPECIE_GADO. DbComboBox
 * shows a field's value among fixed items and writes a picked item back into that field.
 * DbLookupComboBox lists one field of a list query, keyed by another, and either writes the picked
 * key into a record's field or keeps the key itself. Each test builds its own Fixture and picks
 * items through pick, so the boxes react as they would to a user.
 */
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbLookupComboBox.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

using velko::db::Variant;

Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

struct Fixture {
    velko::test::TestDatabase database;
    velko::ui::Application application;
    QStringList errors;
    // Declared after database because members are built in declaration order, so the connection it
    // takes already exists.
    velko::db::Query species{&database.connection()};

    explicit Fixture(velko::db::EngineKind kind) : database(kind) {
        // Messages the application reports are collected into errors.
        application.setExceptionHandler(
            [this](const QString& message, const std::exception_ptr&) { errors << message; });
        species.setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, SEXO FROM VELKO_PEC.ESPECIE_GADO "
                                      "ORDER BY ID_ESPECIE_GADO"));
        species.setCachedUpdates(true);
        species.open();
    }
};

// Picks an item the way a user does: the list's activation.
void pick(QComboBox& box, int index) {
    box.setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // choice would emit it.
    emit box.activated(index);
}

} // namespace

class tst_DbComboBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init() {
        VELKO_FETCH_GLOBAL_ENGINE(kind);
        m_kind = kind;
    }
    void fixedItemsShowTheField();
    void pickingWritesTheField();
    void lookupShowsTheListField();
    void lookupPickMovesTheListAndWritesTheKey();
    void lookupWithoutFieldKeepsItsKey();

private:
    velko::db::EngineKind m_kind = velko::db::EngineKind::Sqlite;
};

void tst_DbComboBox::fixedItemsShowTheField() {
    Fixture f(m_kind);
    velko::ui::DbComboBox box;
    box.setItems({QStringLiteral("F"), QStringLiteral("M")});
    box.setField(&f.species, QStringLiteral("SEXO"));
    // The box follows the current record: the first species has SEXO M, the next one F.
    QCOMPARE(box.currentText(), QStringLiteral("M"));
    f.species.next();
    QCOMPARE(box.currentText(), QStringLiteral("F"));
    f.species.edit();
    f.species.fieldByName(QStringLiteral("SEXO")).setValue(Variant(QStringLiteral("X")));
    QCOMPARE(box.currentIndex(), -1); // a value outside the list shows nothing
    QVERIFY(!box.isEditable());
}

void tst_DbComboBox::pickingWritesTheField() {
    Fixture f(m_kind);
    velko::ui::DbComboBox box;
    box.setItems({QStringLiteral("F"), QStringLiteral("M")});
    box.setField(&f.species, QStringLiteral("SEXO"));
    int changes = 0;
    box.OnChange = [&changes](QObject*) { ++changes; };
    pick(box, 1); // the value it already has: no edit
    QCOMPARE(f.species.state(), velko::db::DatasetState::Browse);
    QCOMPARE(changes, 0);
    pick(box, 0);
    // Picking another item puts the dataset in Edit, writes F and fires OnChange once.
    QCOMPARE(f.species.state(), velko::db::DatasetState::Edit);
    QCOMPARE(f.species.fieldByName(QStringLiteral("SEXO")).value(), Variant(QStringLiteral("F")));
    QCOMPARE(changes, 1);
}

void tst_DbComboBox::lookupShowsTheListField() {
    Fixture f(m_kind);
    velko::ui::DbLookupComboBox box;
    box.setListSource(&f.species, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    // All six species are listed by DESCRICAO, and nothing is chosen until a key is set.
    QCOMPARE(box.count(), 6);
    QCOMPARE(box.itemText(1), QStringLiteral("VACA"));
    QCOMPARE(box.currentIndex(), -1);
    box.setKeyValue(Variant(4));
    QCOMPARE(box.currentText(), QStringLiteral("TOURO"));
    // A key absent from the list shows no item.
    box.setKeyValue(Variant(99));
    QCOMPARE(box.currentIndex(), -1);
}

void tst_DbComboBox::lookupPickMovesTheListAndWritesTheKey() {
    Fixture f(m_kind);
    velko::db::Query record(&f.database.connection());
    record.setSql(QStringLiteral(
        "SELECT ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO FROM VELKO_PEC.CLASSIFICACAO_PESAGEM "
        "ORDER BY ID_CLASSIFICACAO_PESAGEM"));
    record.setCachedUpdates(true);
    record.open();
    velko::ui::DbLookupComboBox box;
    box.setListSource(&f.species, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    box.setField(&record, QStringLiteral("ID_ESPECIE_GADO"));
    // Before any pick, the box shows the key already in the record's field.
    const Variant shown = record.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value();
    QCOMPARE(box.keyValue(), shown);
    int closeUps = 0;
    box.OnCloseUp = [&closeUps](QObject*) { ++closeUps; };
    // Picking item 2 moves the list to record 2, writes its key 3 into the record and fires
    // OnCloseUp once.
    pick(box, 2);
    QCOMPARE(closeUps, 1);
    QCOMPARE(f.species.recNo(), 2);
    QCOMPARE(record.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value(), Variant(3));
    QCOMPARE(box.currentText(), QStringLiteral("NOVILHA"));
}

void tst_DbComboBox::lookupWithoutFieldKeepsItsKey() {
    Fixture f(m_kind);
    velko::ui::DbLookupComboBox box;
    box.setListSource(&f.species, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    box.setKeyValue(Variant(1));
    // With no field, the pick only sets the box's own key, 5 for item 4, and moves the list
    // without editing it.
    pick(box, 4);
    QCOMPARE(box.keyValue(), Variant(5));
    QCOMPARE(f.species.recNo(), 4);
    QCOMPARE(f.species.state(), velko::db::DatasetState::Browse);
    // A reopened list keeps showing the chosen key.
    f.species.close();
    f.species.open();
    QCOMPARE(box.currentText(), QStringLiteral("NOVILHO"));
}

QTEST_MAIN(tst_DbComboBox)
#include "tst_DbComboBox.moc"
