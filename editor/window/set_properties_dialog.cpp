/*
 * Edits a set's name, author and text in three line edits that start from the description given.
 * The dialog changes nothing itself: Description() builds a new value from the fields, and the
 * caller decides what to do with it. OK can be pressed only while the name holds more than white
 * space.
 */
#include "editor/window/set_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace munchy::editor::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SetPropertiesDialog::SetPropertiesDialog(const level::SetDescription& now, QWidget* parent) : QDialog(parent) {
  setObjectName("SetPropertiesDialog");
  setWindowTitle("Set Properties");
  auto* form = new QFormLayout(this);
  auto field = [&](const char* name, const QString& label, const std::string& value) {
    auto* edit = new QLineEdit(Q(value), this);
    edit->setObjectName(name);
    edit->setMinimumWidth(320);
    form->addRow(label, edit);
    return edit;
  };
  name_ = field("SetName", "&Name:", now.name);
  author_ = field("SetAuthor", "&Author:", now.author);
  text_ = field("SetText", "&Text:", now.text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  connect(name_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
  // textChanged comes only with a later edit, so the starting name is checked here; otherwise a
  // set with no name would open with OK enabled.
  ok->setEnabled(!name_->text().trimmed().isEmpty());
}

// Trims as the check on OK does, so an accepted name is never empty: "  Caves " gives "Caves". The
// author and the text may be empty.
level::SetDescription SetPropertiesDialog::Description() const {
  return {name_->text().trimmed().toStdString(), author_->text().trimmed().toStdString(),
          text_->text().trimmed().toStdString()};
}

}  // namespace munchy::editor::ui
