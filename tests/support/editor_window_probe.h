#pragma once
// EditorWindowProbe: the document an EditorWindow edits and the actions on its level set, for the
// editor's window tests (tests/editor) and the window benchmark (bench/editor), read through the
// window's one friend line; the rest of the window they reach through its menus, its panels and
// the grid.

#include "editor/document/editor_document.h"
#include "editor/document/level_set_actions.h"
#include "editor/window/editor_window.h"

namespace munchy::testing {

class EditorWindowProbe {
 public:
  static const editor::EditorDocument& Document(const editor::ui::EditorWindow& window) { return window.doc_; }
  // The level set of the open picture, and the number of its level open.
  static editor::LevelSetActions& Set(editor::ui::EditorWindow& window) { return window.set_; }
};

}  // namespace munchy::testing
