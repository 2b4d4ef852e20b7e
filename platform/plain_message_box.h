#pragma once
// A message box whose text is shown as it is, never taken for rich text: the names and reasons in
// it come from files, archives and settings that strangers wrote, and Qt would draw a text that
// looks like HTML as HTML. Used by both programs' windows, the game's level set install and its
// start-up.

#include <QMessageBox>

namespace munchy::platform {

// Shows text in a modal box over parent (none when null) and returns the button chosen, as
// QMessageBox::information and its kin do, Escape giving the escape button.
QMessageBox::StandardButton ShowPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The same box with an OK button, opened modal to parent's window and returned at once: its
// finished() comes when it is closed, and it deletes itself then. No event loop of its own runs.
QMessageBox* OpenPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace munchy::platform
