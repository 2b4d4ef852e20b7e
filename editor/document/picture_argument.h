#pragma once
// The level picture named on the editor's command line ("MunED PICTURE.jpg"; a file manager's
// "Open With" passes the file the same way). Used by the editor's entry and the tests.

#include <string>
#include <vector>

namespace munchy::editor {

// From the arguments after the program name, options (starting with "-") left aside: the one
// picture named, made absolute against currentDir (a "file://" address becomes its path), or
// "" when none is named. False, with a reason for the designer, when more than one is named.
bool PictureArgument(const std::vector<std::string>& args, const std::string& currentDir, std::string& picture,
                     std::string& error);

}  // namespace munchy::editor
