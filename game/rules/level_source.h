#pragma once
// LevelSource, where a session's levels come from when they are not the files of a folder: the
// random mazes of a seed. The window and the replay runner set one on the session; LoadLevel asks
// it before it looks at the folders.

#include <string>

namespace munchy::game {

struct Session;

class LevelSource {
 public:
  virtual ~LevelSource() = default;

  // How many levels a game on this source has.
  virtual int Count() const = 0;
  // Level n into the session as LoadLevel loads a folder's: the three playfield bitmaps
  // (LevelImage, PlayfieldImage, FrameImage), s.game.WallRows, s.game.MusicFile and
  // s.game.PillsTotal. False with a plain-words reason in error.
  virtual bool Load(Session& s, int n, std::string& error) = 0;
};

}  // namespace munchy::game
