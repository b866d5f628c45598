#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

namespace velko::ui {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };

// Title of a box of this kind in the active language ("Informação", "Advertência", "Erro",
// "Confirmação" in Portuguese).
QString messageTitle(MessageKind kind);

// Modal box of a kind; returns the button the user chose (QMessageBox::Ok, Yes, No, Cancel). Closing
// the box without a button answers Cancel, or No when there is no Cancel, or Ok.
QMessageBox::StandardButton messageBox(const QString& text, MessageKind kind,
                                       MessageButtons buttons = MessageButtons::Ok);

// Modal box with its own caption and icon.
QMessageBox::StandardButton messageBox(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                       MessageButtons buttons = MessageButtons::Ok);

// The box messageBox() shows, built but not shown (for pictures of the screens).
std::unique_ptr<QMessageBox> createMessageBox(const QString& text, const QString& caption,
                                              QMessageBox::Icon icon, MessageButtons buttons,
                                              QWidget* parent = nullptr);

} // namespace velko::ui
