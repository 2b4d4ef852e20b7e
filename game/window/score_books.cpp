/*
 * Chooses which high score table a game writes to: PlayOn fixes the key when a game starts, and
 * Record later finds the table through For, or keeps nothing when there is none.
 */
#include "game/window/score_books.h"

#include "game/replay/level_set_hash.h"
#include "game/rules/asset_folders.h"

namespace munchy::game::ui {

keep::HighScoreBook* ScoreBooks::For(const std::optional<std::string>& key) {
  if (!own_ || !key) return nullptr;
  if (key->empty()) return own_;
  std::unique_ptr<keep::HighScoreBook>& book = others_[*key];
  // Made on first request and owned by the map, so a returned pointer stays good while this object
  // lives.
  if (!book) book = std::make_unique<keep::HighScoreBook>(keep::HighScoreBook::PathForSet(own_->Path(), *key));
  return book.get();
}

std::optional<std::string> ScoreBooks::OneLevelKey(const AssetFolders& folders) {
  const replay::HashResult hash = replay::OneLevelHash(folders);
  if (hash.hash.empty()) return std::nullopt;
  return kOneLevelKeyPrefix + hash.hash;
}

void ScoreBooks::PlayOn(const AssetFolders& folders, const std::string& setKey) {
  played_ = folders.SingleLevelPicture.empty() ? std::optional(setKey) : OneLevelKey(folders);
}

std::string ScoreBooks::Record(const keep::ScoreEntry& entry) {
  keep::HighScoreBook* book = For(played_);
  if (!book) return {};
  int row = -1;
  std::string message;
  book->Record(entry, row, message);
  return message;
}

}  // namespace munchy::game::ui
