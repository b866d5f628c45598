/*
 * Checks the Application object. A static instance points at it only while it lives, and the
 * objects it adopts are destroyed with it in the reverse of their adoption order. An adopted
 * object deleted earlier is skipped, and the application owns the current language dispatcher.
 */
#include "platform/ui/Application.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QPointer>
#include <QTest>

using velko::ui::Application;

class tst_Application : public QObject {
    Q_OBJECT
private slots:
    void instanceLivesWithTheObject();
    void globalObjectsGoInReverseOrder();
    void objectsFreedEarlierAreSkipped();
    void languagesBelongToTheApplication();
};

void tst_Application::instanceLivesWithTheObject() {
    QCOMPARE(Application::instance(), nullptr);
    {
        Application application;
        QCOMPARE(Application::instance(), &application);
        QVERIFY(!application.hasExceptionHandler());
    }
    QCOMPARE(Application::instance(), nullptr);
}

void tst_Application::globalObjectsGoInReverseOrder() {
    QStringList gone;
    {
        Application application;
        for (const char* name : {"TF_PesquisaGlobal", "TF_Erro", "TDataModule_Library"}) {
            auto* o = application.adopt(new QObject);
            o->setObjectName(QString::fromLatin1(name));
            // Each object records its name as it is destroyed; the name is captured by value when
            // the connection is made.
            connect(o, &QObject::destroyed, o, [&gone, n = o->objectName()]() { gone << n; });
        }
        QVERIFY(gone.isEmpty());
    }
    // Adopted first, destroyed last.
    QCOMPARE(gone, (QStringList{QStringLiteral("TDataModule_Library"), QStringLiteral("TF_Erro"),
                                QStringLiteral("TF_PesquisaGlobal")}));
}

void tst_Application::objectsFreedEarlierAreSkipped() {
    // Released on their own before the application goes (as the library's exit does).
    Application application;
    QPointer<QObject> early = application.adopt(new QObject);
    QPointer<QObject> late = application.adopt(new QObject);
    // The early object is freed by hand; late still lives, and the application's destruction at
    // the end of the test must pass over the freed one.
    delete early.data();
    QVERIFY(late);
}

void tst_Application::languagesBelongToTheApplication() {
    Application application;
    QCOMPARE(&velko::ui::LanguageDispatcher::current(), &application.languages());
    QCOMPARE(application.languages().activeLanguage(), 1);
    QCOMPARE(application.languages().objectName(), QStringLiteral("siLangDispatcher_Main"));
}

QTEST_MAIN(tst_Application)
#include "tst_Application.moc"
