#pragma once
// The editor's document state: the level being edited, the tool and the arrow colour. One
// object, owned by the editor window and shared with the command rules and the grid.

#include <string>

#include "level/level_file.h"
#include "platform/bitmap.h"

namespace munchy::editor {

constexpr platform::Pixel kBlack = platform::RGB(0, 0, 0);

struct EditorDocument {
  bool DocumentOpen = false;             // the grid shows and edits the document
  std::string DataFileName;              // full path of the data file; kept by New and Close
  std::string MusicName;                 // the music line, a bare file name, maybe empty
  level::LevelRows CellRows;             // 13 rows; 19 codes each once a document was started
  bool PictureDirKnown = false;          // a picture was opened: the picture dialog starts in PictureDir
  std::string PictureDir;                // folder of the last opened picture, with a trailing "/"
  std::string PicturePath;               // the picture under the grid, empty when there is none
  platform::Bitmap LevelPicture;         // empty until a picture is opened or drawn
  char CurrentTool = '0';                // the code painting writes
  platform::Pixel ArrowColour = kBlack;  // the colour of the arrows on the tiles and the marker
};

}  // namespace munchy::editor
