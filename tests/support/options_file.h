#pragma once
// OptionsFileName: where the game keeps its options (keep::ChoiceStore's sound choices, keys and
// level set, keep::WindowChoiceStore's size and full screen), as a player finds it:
// $XDG_CONFIG_HOME/Munchy/Gulpo.conf, beside the editor's MunED.conf. The keep and window tests
// read it, spoil it by hand and remove it.

#include <QStandardPaths>
#include <QString>

namespace munchy::testing {

inline QString OptionsFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Munchy/Gulpo.conf";
}

}  // namespace munchy::testing
