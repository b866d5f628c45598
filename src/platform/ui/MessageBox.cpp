/*
 * Builds and runs modal message boxes. A kind maps to a translated title and a standard icon. A
 * button set maps to standard buttons with a fixed default and escape button. messageBox() builds
 * the box with createMessageBox over the active window, runs it with exec, and turns the clicked
 * button into a StandardButton, using the escape button's answer when nothing was clicked.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>

namespace velko::ui {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum's named cases.
    return QMessageBox::NoIcon;
}

} // namespace

QString messageTitle(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        // Every title uses the same translation context, so the translation files must list them
        // under "velko::ui::MessageBox".
        return QCoreApplication::translate("velko::ui::MessageBox", "Informação");
    case MessageKind::Warning:
        return QCoreApplication::translate("velko::ui::MessageBox", "Advertência");
    case MessageKind::Error:
        return QCoreApplication::translate("velko::ui::MessageBox", "Erro");
    case MessageKind::Confirmation:
        return QCoreApplication::translate("velko::ui::MessageBox", "Confirmação");
    }
    return {};
}

QMessageBox::StandardButton messageBox(const QString& text, MessageKind kind, MessageButtons buttons) {
    return messageBox(text, messageTitle(kind), iconOf(kind), buttons);
}

std::unique_ptr<QMessageBox> createMessageBox(const QString& text, const QString& caption,
                                              QMessageBox::Icon icon, MessageButtons buttons,
                                              QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setWindowTitle(caption);
    box->setIcon(icon);
    box->setText(text);
    // Plain text shows characters that look like markup exactly as written in the message.
    box->setTextFormat(Qt::PlainText);
    switch (buttons) {
    case MessageButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        // Escape on an Ok box also answers Ok, so every way out of it gives the same result.
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter confirms with Yes, while Escape answers No.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    return box;
}

QMessageBox::StandardButton messageBox(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                       MessageButtons buttons) {
    // The parent is null when no window is active. The unique_ptr deletes the box when this
    // function returns.
    auto box = createMessageBox(text, caption, icon, buttons, QApplication::activeWindow());
    box->exec();
    // clickedButton is null when the box was closed without pressing a button.
    QAbstractButton* chosen = box->clickedButton();
    const auto answer = chosen ? box->standardButton(chosen) : QMessageBox::NoButton;
    if (answer != QMessageBox::NoButton)
        return answer;
    // Closed without a button: the answer of the escape button.
    if (buttons == MessageButtons::YesNoCancel)
        return QMessageBox::Cancel;
    // Example: a YesNo box closed from its title bar returns No, and an Ok box returns Ok.
    return buttons == MessageButtons::YesNo ? QMessageBox::No : QMessageBox::Ok;
}

} // namespace velko::ui
