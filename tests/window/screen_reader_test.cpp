// What a screen reader is told of the game, read through Qt's accessibility interfaces as it
// reads them: the message boxes' caption, words and picture.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "game/keep/replay_store.h"
#include "game/rules/status_bar.h"
#include "game/rules/transitions.h"
#include "game/window/replay_watch.h"
#include "game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

// A control that Qt has no interface for reads as a marker text, so the comparison fails with a
// message instead of following a null pointer.
QString Read(QObject* object, QAccessible::Text what = QAccessible::Name) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(object);
  return element ? element->text(what) : QStringLiteral("(no interface)");
}

class ScreenReader : public WindowTest {};

TEST_F(ScreenReader, MessageBoxesTellTheirCaptionWordsAndPicture) {
  MakeWindow();
  struct Case {
    MessageKind kind;
    const char* picture;
    const char* caption;
    const char* words;
    const char* pictureName;
    const char* pictureSays;  // a word its description holds
  };
  // The caption, words and picture name must match whole, while pictureSays need only occur
  // somewhere in the picture's description.
  const Case cases[] = {
      {mkLifeLost, "dl_lostlife.bmp", "Oh Dear!", "Eaten by a hungry ghost!", "A ghost has caught Gulpo", "Ouch!"},
      {mkGameOver, "dl_died.bmp", "Oh Dear!", "Gulpo's quest has ended!", "Gulpo's grave", "R.I.P."},
      {mkLevelComplete, "dl_lcomp.bmp", "Congratulations!", "Level Completed!", "Gulpo, well fed", "Well done!"},
      {mkGameComplete, "dl_gcomp.bmp", "Congratulations!", "Game Completed!", "Gulpo, the champion", "Champion!"},
  };
  const std::string images = folder.Dir() + "images/";
  // The pass with pictures comes first: it writes the four files that the second pass removes one
  // by one. One dialog serves all eight cases, so the checks also show that Prepare replaces what
  // the case before left behind.
  for (const bool pictureThere : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.picture) + (pictureThere ? "" : ", missing"));
      if (pictureThere)
        folder.WritePicture(c.picture, 257, 249, QColor(0, 120, 0));
      else
        folder.Remove(c.picture);
      // Prepare must succeed in both passes, so a missing picture is no reason for it to refuse. A
      // failure ends the test here, since the reads below would meet a dialog that was not made
      // ready.
      ASSERT_TRUE(dialog->Prepare(c.kind, *window, images));
      EXPECT_EQ(Read(dialog.get()), c.caption);
      EXPECT_EQ(Read(dialog.get(), QAccessible::Description), c.words);
      EXPECT_EQ(Read(Control<QTextEdit>(*dialog, "messageText")), c.words);
      // The button that holds the focus says the words too.
      auto* ok = Control<QPushButton>(*dialog, "okButton");
      EXPECT_EQ(Read(ok), "OK");
      EXPECT_EQ(Read(ok, QAccessible::Description), c.words);
      auto* picture = Control<QLabel>(*dialog, "picture");
      if (pictureThere) {
        EXPECT_EQ(Read(picture), c.pictureName);
        EXPECT_TRUE(Read(picture, QAccessible::Description).contains(c.pictureSays))
            << Read(picture, QAccessible::Description).toStdString();
      } else {
        // Read as what the picture's place shows: which picture is missing, and why.
        EXPECT_EQ(Read(picture), picture->text());
        EXPECT_TRUE(picture->text().contains(c.picture)) << picture->text().toStdString();
        // The first pass gave this same dialog a description for each kind, so an empty text also
        // shows that no old description lingers beside the notice.
        EXPECT_EQ(Read(picture, QAccessible::Description), "");
      }
    }
  }
}

}  // namespace
