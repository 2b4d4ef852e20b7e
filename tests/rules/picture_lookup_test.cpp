// Where a picture is found: the folder of the language in force first, the English picture of
// images/ when that folder lacks it, and for English (the C locale) images/ alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/picture_lookup.h"
#include "tests/support/temp_folder.h"

using namespace munchy::game;

namespace {

namespace fs = std::filesystem;

// The table checks both answers of the lookup against one tree: the folders in search order, and
// the path settled on. With "de", title.bmp is found in images/de/, while statbar.bmp is not there
// and falls through to images/.
TEST(PictureLookup, TheLanguagesFolderFirstThenTheEnglishPicture) {
  TempFolder app;
  app.Write("images/title.bmp", "en");
  app.Write("images/statbar.bmp", "en");
  app.Write("images/dl_died.bmp", "en");
  app.Write("images/de/title.bmp", "de");
  fs::create_directories(app.Path("images/de/dl_died.bmp"));  // a folder, not a picture
  app.Write("images/xx.bmp", "en");
  // Bait for the language "..": joined to images/ as it stands, it would give images/../title.bmp,
  // which is this file. The expected images/title.bmp shows that such a language is turned down.
  app.Write("title.bmp", "beside the program");
  const std::string images = app.Folder() + "images/";
  struct Case {
    const char* name;
    const char* language;
    const char* picture;
    // Not empty even when there is no such file: mun.bmp is written nowhere, and its English path
    // is still expected.
    std::string path;
    // A language's folder is listed even when it does not exist, as images/xx/ here.
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {"German, its own picture", "de", "title.bmp", images + "de/title.bmp", {images + "de/", images}},
      {"German, a picture without words", "de", "statbar.bmp", images + "statbar.bmp", {images + "de/", images}},
      {"German, a folder in the picture's place", "de", "dl_died.bmp", images + "dl_died.bmp", {images + "de/", images}},
      {"German, in neither: the English path", "de", "mun.bmp", images + "mun.bmp", {images + "de/", images}},
      {"a language without a folder", "xx", "title.bmp", images + "title.bmp", {images + "xx/", images}},
      {"English (the C locale): images/ alone", "", "title.bmp", images + "title.bmp", {images}},
      {"a language that is no folder name", "de/..", "title.bmp", images + "title.bmp", {images}},
      {"a language leading up", "..", "title.bmp", images + "title.bmp", {images}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetFolders folders;
    folders.UseAppDir(app.Folder());
    folders.PictureLanguage = c.language;
    EXPECT_EQ(PictureFolders(folders), c.folders);
    EXPECT_EQ(PicturePath(folders, c.picture), c.path);
  }
}

}  // namespace
