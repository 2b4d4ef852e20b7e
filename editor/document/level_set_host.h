#pragma once
// What the editor's level set actions need from their window beyond the EditorHost: the question
// before a removal, the question on levels added and never saved, the set's properties dialog, a
// fresh listing, and starting the game on a set. Implemented by the editor window, by a recorder
// in the tests.

#include <optional>
#include <string>
#include <vector>

#include "level/set_folder.h"

namespace munchy::editor {

class LevelSetHost {
 public:
  virtual ~LevelSetHost() = default;

  // True when the designer agrees to take level number out of the set.
  virtual bool AskRemoveLevel(int number) = 0;
  enum class AddedAnswer { Keep, Remove, Cancel };
  // Close and Exit: levels numbers (ascending) of the set called setName were made by Add Level
  // and never saved since, so each holds a blank grid that the game cannot play. Keep them,
  // remove them from the set (as Remove does), or stay.
  virtual AddedAnswer AskKeepAddedLevels(const std::string& setName, const std::vector<int>& numbers) = 0;
  // The name, author and text edited; nothing when cancelled.
  virtual std::optional<level::SetDescription> EditDescription(const level::SetDescription& now) = 0;
  // The set's listing or description changed, or another set (or none) is open.
  virtual void SetChanged() = 0;
  // Starts the game on the set in setDir at level first.
  virtual bool StartSetGame(const std::string& setDir, int first, std::string& error) = 0;
};

}  // namespace munchy::editor
