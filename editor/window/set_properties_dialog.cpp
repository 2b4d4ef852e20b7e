#include "editor/window/set_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <functional>

namespace munchy::editor::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Holds one field to what the description file has room for, the other fields as they are: of
// what was just typed or pasted, which lies before the cursor, as much is kept as fits, as a line
// edit's own maximum length keeps.
class FitsTheFile : public QValidator {
 public:
  // `with` gives the description the dialog would write with this field's text.
  FitsTheFile(std::function<level::SetDescription(const QString&)> with, QObject* parent)
      : QValidator(parent), with_(std::move(with)) {}

  State validate(QString& input, int& pos) const override {
    for (;;) {
      const std::size_t bytes = level::FormatSetDescription(with_(input)).size();
      if (bytes <= level::kSetDescriptionCap) return Acceptable;
      if (pos <= 0) return Invalid;
      // Back from the cursor, whole characters worth at least the bytes too many.
      std::size_t over = bytes - level::kSetDescriptionCap;
      int from = pos;
      while (from > 0 && over > 0) {
        const int width = from >= 2 && input[from - 1].isLowSurrogate() && input[from - 2].isHighSurrogate() ? 2 : 1;
        const std::size_t size = static_cast<std::size_t>(input.mid(from - width, width).toUtf8().size());
        over -= std::min(over, size);
        from -= width;
      }
      input.remove(from, pos - from);
      pos = from;
    }
  }

 private:
  std::function<level::SetDescription(const QString&)> with_;
};

}  // namespace

SetPropertiesDialog::SetPropertiesDialog(const level::SetDescription& now, QWidget* parent) : QDialog(parent) {
  setObjectName("SetPropertiesDialog");
  setWindowTitle(tr("Set Properties"));
  auto* form = new QFormLayout(this);
  auto field = [&](const char* name, const QString& label, const std::string& value) {
    auto* edit = new QLineEdit(Q(value), this);
    edit->setObjectName(name);
    edit->setMinimumWidth(320);
    form->addRow(label, edit);
    return edit;
  };
  name_ = field("SetName", tr("&Name:"), now.name);
  author_ = field("SetAuthor", tr("&Author:"), now.author);
  text_ = field("SetText", tr("&Text:"), now.text);
  // Each field takes what the set's file still has room for: a reader takes kSetDescriptionCap
  // bytes at most, and a longer file would lose the set its name, its author and its install.
  for (QLineEdit* edit : {name_, author_, text_}) {
    edit->setValidator(new FitsTheFile(
        [this, edit](const QString& text) {
          level::SetDescription d = Description();
          (edit == name_ ? d.name : edit == author_ ? d.author : d.text) = text.trimmed().toStdString();
          return d;
        },
        edit));
  }
  room_ = new QLabel(this);
  room_->setObjectName("SetFileRoom");
  room_->setTextFormat(Qt::PlainText);
  form->addRow(room_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  connect(name_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
  ok->setEnabled(!name_->text().trimmed().isEmpty());
  for (QLineEdit* edit : {name_, author_, text_})
    connect(edit, &QLineEdit::textChanged, this, &SetPropertiesDialog::ShowRoom);
  ShowRoom();
}

// Trims as the check on OK does, so an accepted name is never empty: "  Caves " gives "Caves". The
// author and the text may be empty.
level::SetDescription SetPropertiesDialog::Description() const {
  return {name_->text().trimmed().toStdString(), author_->text().trimmed().toStdString(),
          text_->text().trimmed().toStdString()};
}

void SetPropertiesDialog::ShowRoom() {
  const auto used = static_cast<qulonglong>(level::FormatSetDescription(Description()).size());
  room_->setText(tr("%1 of the %2 bytes %3 can hold")
                     .arg(used)
                     .arg(static_cast<qulonglong>(level::kSetDescriptionCap))
                     .arg(QString::fromUtf8(level::kSetDescriptionFile)));
}

}  // namespace munchy::editor::ui
