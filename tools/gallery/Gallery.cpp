/*
 * Renders sample windows to PNG files in a directory: the two framework forms, a panel of number
 * edits with and without the focus, and the message box kinds. Each widget is shown, its pending
 * events are processed so it lays out and paints, and then it is grabbed into a file named after
 * the sample. The returned list holds only the paths that were saved; a failed save is left out
 * without a message.
 */
#include "gallery/Gallery.h"

#include "framework/C_Global_Form5.h"
#include "framework/C_Single_Form5.h"
#include "framework/NumEdit.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>

namespace velko {

namespace {

// Shows a window, lets it lay itself out and paint, and keeps its picture.
QString save(QWidget* w, const QString& dir, const QString& name) {
    // Processing events after show gives the window its layout and first paint before the grab.
    w->show();
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // An empty string marks a failed save, and keep skips it.
    return w->grab().save(path) ? path : QString();
}

// Activates the window and sets the field's focus, then processes events so the change of focus is
// painted before the next grab.
void focus(QWidget* window, QWidget* field) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

} // namespace

QStringList renderGallery(const QString& dir) {
    QDir().mkpath(dir);
    QStringList written;
    auto keep = [&written](const QString& path) {
        if (!path.isEmpty())
            written << path;
    };

    {
        // Each sample lives in its own block, so it is destroyed before the next one is built.
        TF_Global_Form5 form;
        keep(save(&form, dir, QStringLiteral("TF_Global_Form5")));
    }
    {
        TF_Single_Form5 form;
        form.setWindowTitle(QStringLiteral("TF_Single_Form5"));
        // The layout and its fields belong to the form's client area, so they are deleted with the
        // form.
        auto* fields = new QFormLayout(form.clientArea());
        fields->addRow(QStringLiteral("Código"), new QLineEdit(QStringLiteral("123"), form.clientArea()));
        fields->addRow(QStringLiteral("Descrição"),
                       new QLineEdit(QStringLiteral("Carcaça"), form.clientArea()));
        keep(save(&form, dir, QStringLiteral("TF_Single_Form5")));
    }
    {
        // The same value with and without the focus: typed form and display form.
        QWidget window;
        window.setWindowTitle(QStringLiteral("TNumEdit"));
        auto* fields = new QFormLayout(&window);
        // Keeps the default settings, which its row label gives as 2 decimals with separator.
        auto* withSeparator = new TNumEdit(&window);
        withSeparator->setValue(1234567.891);
        auto* plain = new TNumEdit(&window);
        plain->setDecimals(0);
        plain->setShowSeparator(false);
        plain->setValue(4711);
        auto* centred = new TNumEdit(&window);
        centred->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        centred->setValue(-0.5);
        auto* disabled = new TNumEdit(&window);
        disabled->setValue(98.76);
        disabled->setEnabled(false);
        fields->addRow(QStringLiteral("2 decimais, separador"), withSeparator);
        fields->addRow(QStringLiteral("0 decimais, sem separador"), plain);
        fields->addRow(QStringLiteral("centralizado"), centred);
        fields->addRow(QStringLiteral("desabilitado"), disabled);
        auto* other = new QLineEdit(&window);
        fields->addRow(QStringLiteral("outro campo"), other);
        window.resize(360, 170);
        window.show();
        // The focus goes to the plain line edit first so the first picture shows every number edit
        // in display form; the second picture moves the focus to withSeparator.
        focus(&window, other);
        keep(save(&window, dir, QStringLiteral("TNumEdit_unfocused")));
        focus(&window, withSeparator);
        keep(save(&window, dir, QStringLiteral("TNumEdit_focused")));
    }
    // One row per sample message box: the file name, the text, the kind that picks the title and
    // icon, and the buttons.
    struct Box {
        const char* name;
        QString text;
        ui::MessageKind kind;
        ui::MessageButtons buttons;
    };
    const Box boxes[] = {
        {"MessageBox_information", QStringLiteral("Importação concluída."), ui::MessageKind::Information,
         ui::MessageButtons::Ok},
        {"MessageBox_warning", QStringLiteral("Atenção! Lote não selecionado!"), ui::MessageKind::Warning,
         ui::MessageButtons::Ok},
        {"MessageBox_error", QStringLiteral("Erro no Critério de Seleção!"), ui::MessageKind::Error,
         ui::MessageButtons::Ok},
        {"MessageBox_confirmation", QStringLiteral("Deseja excluir registro?"), ui::MessageKind::Confirmation,
         ui::MessageButtons::YesNo},
        {"MessageBox_confirmation_cancel", QStringLiteral("Dados alterados. Deseja gravar o registro?"),
         ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel},
    };
    for (const Box& b : boxes) {
        // Maps each kind to a QMessageBox icon; Confirmation, the only other kind in the table,
        // falls through to Question.
        auto box = ui::createMessageBox(b.text, ui::messageTitle(b.kind),
                                        b.kind == ui::MessageKind::Information ? QMessageBox::Information
                                        : b.kind == ui::MessageKind::Warning   ? QMessageBox::Warning
                                        : b.kind == ui::MessageKind::Error     ? QMessageBox::Critical
                                                                               : QMessageBox::Question,
                                        b.buttons);
        keep(save(box.get(), dir, QString::fromLatin1(b.name)));
    }
    {
        // Passes its own caption instead of messageTitle, with a two-line text.
        auto box =
            ui::createMessageBox(QStringLiteral("Atenção!\nEste Lote já está encerrado."),
                                 QStringLiteral("Atenção"), QMessageBox::Warning, ui::MessageButtons::Ok);
        keep(save(box.get(), dir, QStringLiteral("MessageBox_own_caption")));
    }
    return written;
}

} // namespace velko
