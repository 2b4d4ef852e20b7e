# The include check run over faulty_tree/, a small tree that breaks each rule once: it must fail
# and name every fault below, and nothing of the files that keep to the rules.
#
#   cmake -DCHECK=check_includes.cmake -DSOURCE_DIR=faulty_tree -DRULES=rules.txt
#         -DQT_CORE=dir -DQT_GUI=dir -DQT_WIDGETS=dir -P check_includes_catches.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DRULES=${RULES} -DQT_CORE=${QT_CORE}
          -DQT_GUI=${QT_GUI} -DQT_WIDGETS=${QT_WIDGETS} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(said "${out}${err}")

# Each fault of the tree, as the check words it.
set(expected
  "level/cells.h: #include <QString>: level may not include qtcore headers"
  "level/cells.h: #include \"platform/file_io.h\": level may not include platform/ headers"
  "platform/file_io.cpp: #include <QString>: platform/file_io may not include qtcore headers"
  "game/rules/drawing.cpp: #include \"platform/qt_image.h\": reaches qtgui headers, which game/rules may not"
  "game/keep/scores.cpp: #include <unistd.h>: game/keep may not include system headers"
  "editor/document/commands.cpp: #include \"game/rules/drawing.h\": editor/document may not include game/rules/ headers"
  "editor/document/check_seam.h: extern CheckCalls gCheckCalls: a test seam's table is a global the tests could change"
  "levelpack/reader.cpp: #include <SDL.h>: levelpack may not include sdl headers"
  "levelpack/reader.cpp: #include <boost/optional.hpp>: not a header the rules know"
  "tools/new_tool/main.cpp: no rule holds this file"
  "newlib/shapes.cpp: no rule holds this file")
# Files that keep to the rules, which the check must not name.
set(clean platform/window_frame.cpp platform/file_io.h platform/qt_image.h game/window/window.cpp
          game/rules/drawing.h editor/document/rename_seam.h editor/window/panel.h)

set(missed 0)
if(result EQUAL 0)
  message("The check passed a tree that breaks the rules")
  math(EXPR missed "${missed} + 1")
endif()
foreach(line IN LISTS expected)
  string(FIND "${said}" "${line}" at)
  if(at EQUAL -1)
    message("Not said: ${line}")
    math(EXPR missed "${missed} + 1")
  endif()
endforeach()
foreach(file IN LISTS clean)
  string(FIND "${said}" "${file}:" at)
  if(NOT at EQUAL -1)
    message("Named a file that keeps to the rules: ${file}")
    math(EXPR missed "${missed} + 1")
  endif()
endforeach()
string(REGEX MATCHALL "\n[a-z_/]+\\.(h|cpp): " lines "\n${said}")
list(LENGTH lines count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message("Said ${count} faults, not ${wanted}:\n${said}")
  math(EXPR missed "${missed} + 1")
endif()
if(missed GREATER 0)
  message(FATAL_ERROR "The include check missed ${missed} thing(s); it said:\n${said}")
endif()
message("The include check named each of the ${wanted} faults of ${SOURCE_DIR}")
