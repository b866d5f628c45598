/*
 * Renders the gallery into a temporary folder and checks the pictures. Their base names must come
 * back in exactly the listed order, every file must load as an image, the first must measure 398
 * by 210, and the two numeric-edit pictures must differ.
 */
#include "gallery/Gallery.h"
#include "platform/ui/Application.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class tst_Gallery : public QObject {
    Q_OBJECT
private slots:
    void writesEveryPicture();
};

void tst_Gallery::writesEveryPicture() {
    velko::ui::Application application;
    QTemporaryDir dir;
    const QStringList files = velko::renderGallery(dir.path());
    QStringList names;
    for (const QString& f : files)
        names << QFileInfo(f).completeBaseName();
    const QStringList expected{QStringLiteral("TF_Global_Form5"),
                               QStringLiteral("TF_Single_Form5"),
                               QStringLiteral("TNumEdit_unfocused"),
                               QStringLiteral("TNumEdit_focused"),
                               QStringLiteral("MessageBox_information"),
                               QStringLiteral("MessageBox_warning"),
                               QStringLiteral("MessageBox_error"),
                               QStringLiteral("MessageBox_confirmation"),
                               QStringLiteral("MessageBox_confirmation_cancel"),
                               QStringLiteral("MessageBox_own_caption")};
    QCOMPARE(names, expected);
    for (const QString& f : files) {
        const QImage image(f);
        QVERIFY2(!image.isNull(), qPrintable(f));
    }
    // A failed QCOMPARE ends the test, so indices 0, 2 and 3 are known here to be the global form
    // and the unfocused and focused edits.
    QCOMPARE(QImage(files[0]).size(), QSize(398, 210));
    // The focused numeric edit shows its typed form, the unfocused one its display form.
    QVERIFY(QImage(files[2]) != QImage(files[3]));
}

QTEST_MAIN(tst_Gallery)
#include "tst_Gallery.moc"
