/*
 * Lets the player give each action other keys, working on the dialog's own keys_. A click on a
 * key's button calls Wait(), which grabs the keyboard; event() then hands the next press to
 * Take(), which ends the wait, tries the key with Assign() and shows the outcome. One slot at most
 * is waiting at a time, and waiting_ is true exactly while the keyboard is grabbed, so each way
 * out of a wait goes through StopWaiting().
 */
#include "game/window/controls_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/window/zoomed_layout.h"

namespace munchy::game::ui {

using keep::KeyAction;
using keep::KeyBindings;
using keep::KeySlot;

namespace {

constexpr int kKeyButtonWidth = 110;

}  // namespace

ControlsDialog::ControlsDialog(const KeyBindings& keys, QWidget* parent) : QDialog(parent), keys_(keys) {
  setWindowTitle(tr("Controls"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Click a key's button, then press the key to use instead."), this);
  layout->addWidget(intro);

  auto* grid = grid_ = new QGridLayout;
  grid->addWidget(new QLabel(tr("Key"), this), 0, 1);
  grid->addWidget(new QLabel(tr("Other key"), this), 0, 2);
  // Row 0 holds the headings and column 0 the action's name, so slot i of action a sits at row a +
  // 1, column i + 1.
  for (int a = 0; a < keep::kKeyActionCount; ++a) {
    const auto action = static_cast<KeyAction>(a);
    grid->addWidget(new QLabel(keep::ShownActionName(action), this), a + 1, 0);
    for (int i = 0; i < KeyBindings::SlotCount(action); ++i) {
      auto* button = new QPushButton(this);
      button->setObjectName(QStringLiteral("key_%1_%2").arg(keep::ActionName(action)).arg(i));
      // Keeps Return from clicking whichever key button has the focus, as it would with a dialog's
      // auto-default buttons.
      button->setAutoDefault(false);
      button->setAccessibleDescription(tr("Press, then press the key to use instead."));
      connect(button, &QPushButton::clicked, this, [this, action, i] { Wait(KeySlot{action, i}); });
      grid->addWidget(button, a + 1, i + 1);
      buttons_[a][i] = button;
    }
  }
  layout->addLayout(grid);

  refusal_ = new QLabel(this);
  refusal_->setObjectName("refusal");
  refusal_->setWordWrap(true);
  QPalette pal = refusal_->palette();
  pal.setColor(QPalette::WindowText, QColor(176, 0, 0));
  refusal_->setPalette(pal);
  layout->addWidget(refusal_);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
                                   this);
  box->setObjectName("buttons");
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(box->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
    // Ends a running wait first, or the keyboard would stay grabbed with no button asking for a
    // key. The dialog stays open.
    StopWaiting();
    keys_ = KeyBindings::Defaults();
    refusal_->clear();
    ShowKeys();
  });
  layout->addWidget(box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  zoomed_.Remember(*this);
  LayOut();
  ShowKeys();
}

void ControlsDialog::SetZoom(int zoom) {
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

void ControlsDialog::LayOut() {
  const int k = zoom_;
  grid_->setSpacing(zoomed_.Apply(*this, k));
  for (const auto& row : buttons_)
    for (QPushButton* button : row)
      if (button) button->setMinimumWidth(kKeyButtonWidth * k);
}

QString ControlsDialog::KeyName(int key) {
  // 0 marks a slot that has no key.
  if (key == 0) return tr("(none)");
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

QPushButton* ControlsDialog::Button(KeySlot slot) const { return buttons_[static_cast<int>(slot.action)][slot.index]; }

void ControlsDialog::ShowKeys() {
  for (int a = 0; a < keep::kKeyActionCount; ++a) {
    const auto action = static_cast<KeyAction>(a);
    for (int i = 0; i < KeyBindings::SlotCount(action); ++i) {
      buttons_[a][i]->setText(KeyName(keys_.Key({action, i})));
      NameButton({action, i});
    }
  }
}

void ControlsDialog::Wait(KeySlot slot) {
  // Clicking a second button during a wait gives the first one its key's name back.
  StopWaiting();
  waiting_ = true;
  waitingSlot_ = slot;
  refusal_->clear();
  Button(slot)->setText(tr("Press a key..."));
  NameButton(slot);
  // Sends the presses to the dialog instead of the focused button, which would take Space as
  // another click.
  grabKeyboard();
}

void ControlsDialog::StopWaiting() {
  if (!waiting_) return;
  waiting_ = false;
  releaseKeyboard();
  // Writes the real key back over "Press a key...".
  ShowKeys();
}

void ControlsDialog::NameButton(KeySlot slot) {
  // The key alone does not say what it does: the row's word comes first.
  QPushButton* button = Button(slot);
  const QString row = keep::ShownActionName(slot.action);
  button->setAccessibleName(slot.index == 0 ? tr("%1: %2").arg(row, button->text())
                                            : tr("%1, other key: %2").arg(row, button->text()));
}

bool ControlsDialog::event(QEvent* event) {
  if (waiting_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    // Accepting the override keeps shortcuts and the menus' letters from taking the press.
    event->accept();
    // One press can arrive twice, as a ShortcutOverride and then as a KeyPress; only the second is
    // taken.
    if (event->type() == QEvent::KeyPress) Take(static_cast<const QKeyEvent&>(*event));
    return true;
  }
  return QDialog::event(event);
}

void ControlsDialog::Take(const QKeyEvent& press) {
  const int key = press.key();
  // Shift and the like on their own are the start of a press, not a key.
  if (KeyBindings::ModifierOnly(key)) return;
  const KeySlot slot = waitingSlot_;
  // Releases the keyboard before the key is judged, so Escape, a refusal and a success all leave
  // no wait behind. A lone modifier has returned above, and the wait goes on.
  StopWaiting();
  // Escape gives up the wait and keeps the key the slot had.
  if (key == Qt::Key_Escape) return;
  const keep::AssignResult result = keys_.Assign(slot, key);
  refusal_->setText(keep::RefusalText(result, KeyName(key)));
  // Needed again: the call inside StopWaiting() ran before Assign() and showed the old keys.
  ShowKeys();
}

}  // namespace munchy::game::ui
