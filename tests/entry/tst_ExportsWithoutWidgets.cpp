// A host that loads the module without a QApplication is told so by the entry points.
#include "entry/VelkoModule.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <dlfcn.h>

using velko::test::TestDatabase;

class tst_ExportsWithoutWidgets : public QObject {
    Q_OBJECT
private slots:
    void entryPointsTellWhyTheyCannotWork();
};

// QTEST_GUILESS_MAIN runs with only a QCoreApplication. Each entry point is therefore expected to
// throw a std::exception carrying this exact message; returning normally fails the test.
void tst_ExportsWithoutWidgets::entryPointsTellWhyTheyCannotWork() {
    void* module = dlopen(VELKO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(module, dlerror());
    auto dbSync = reinterpret_cast<velko::module::DBSyncFunction>(dlsym(module, "DBSync"));
    auto exF =
        reinterpret_cast<velko::module::ExFCarcacaPesagemFunction>(dlsym(module, "Ex_F_CarcacaPesagem"));
    TestDatabase db;
    // call 0 tries DBSync, and call 1 tries Ex_F_CarcacaPesagem.
    for (int call = 0; call < 2; ++call) {
        try {
            if (call == 0)
                dbSync(nullptr, &db.connection().engine(), nullptr);
            else
                exF(nullptr, false);
            QFAIL("an entry point worked without a QApplication");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("velko_carcaca could not start: no QApplication is running"));
        }
    }
    // Even after both refusals, the module must still unload cleanly.
    QCOMPARE(dlclose(module), 0);
}

QTEST_GUILESS_MAIN(tst_ExportsWithoutWidgets)
#include "tst_ExportsWithoutWidgets.moc"
