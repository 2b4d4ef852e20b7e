#include "game/window/game_announcer.h"

#include <utility>

namespace munchy::game::ui {

GameAnnouncer::GameAnnouncer(QWidget* parent) : QStatusBar(parent) {
  setObjectName("Announcer");
  setSizeGripEnabled(false);
  // Shown, so that a screen reader takes it for a live part of the window, but with no size:
  // it draws nothing over the playfield.
  setGeometry(0, 0, 0, 0);
}

void GameAnnouncer::Observe(const Moment& now, bool speak) {
  const Moment before = std::exchange(last_, now);
  if (!speak) return;
  if (now.lives < before.lives) {
    // English loads no translation: each source text is right as it stands, for one and for many.
    if (now.lives <= 0)
      Say(tr("Game over. Score: %1").arg(now.score));
    else if (now.lives == 1)
      Say(tr("Life lost: %n life left", nullptr, now.lives));
    else
      Say(tr("Life lost: %n lives left", nullptr, now.lives));
  }
  if (now.level > before.level) Say(tr("Level %1").arg(now.level));
  if (now.power != before.power) Say(now.power ? tr("Power mode on") : tr("Power mode off"));
  if (now.paused && !before.paused)
    Say(tr("Game paused"));
  else if (before.paused && !now.paused && now.playing)
    Say(tr("Game resumed"));
}

void GameAnnouncer::MessageShown(MessageKind kind, std::int32_t score, bool speak) {
  if (speak && kind == mkGameComplete) Say(tr("Game completed! Score: %1").arg(score));
}

void GameAnnouncer::Say(const QString& line) {
  // The same line again is news too: the message changes twice, so that it is said again.
  if (currentMessage() == line) clearMessage();
  showMessage(line);
}

}  // namespace munchy::game::ui
