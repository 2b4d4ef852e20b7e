#pragma once
// Where the editor finds its pictures, and the names under which it keeps its settings.
// Used by the editor's entry and its window.

#include <string>

namespace munchy::editor {

// The folder of the editor's pictures, with a trailing "/": beside the program in the run tree,
// or the share folder of an installed program. When neither holds them it is the program's own
// folder, so that the window names each missing picture and stays usable.
std::string EditorAppDir();

// The game's own tunes: the audio/ folder of the same data folder.
std::string GameAudioDir();

// The game program, which lies beside the editor's program file in both layouts.
std::string GameProgramPath();

// Organisation and application names: the settings live in ~/.config/Munchy/MunED.conf.
void SetEditorApplicationNames();

}  // namespace munchy::editor
