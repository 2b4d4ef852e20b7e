#pragma once
// Where the editor finds its pictures, and the names under which it keeps its settings.
// Used by the editor's entry and its window.

#include <string>

// The editor program's folder with a trailing "/": its pictures lie there.
std::string EditorAppDir();

// Organisation and application names: the settings live in ~/.config/Munchy/MunED.conf.
void SetEditorApplicationNames();
