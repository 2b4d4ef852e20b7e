// The editor's boxes on Qt's offscreen platform: each shows at least as wide as its caption in the
// title bar's font with room for the frame's buttons beside it, whoever made the box (the window's
// own dialogs, Qt's input, colour and message boxes), and a box wider than that keeps its width.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "editor/window/editor_window.h"
#include "editor/window/set_properties_dialog.h"
#include "platform/plain_message_box.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;

namespace {

// Room on the title bar for a window manager's buttons and the window's menu beside the caption:
// four squares of a title bar 24 pixels high.
constexpr int kButtons = 4 * 24;

class QuietWindow : public EditorWindow {
 public:
  explicit QuietWindow(const std::string& appDir) : EditorWindow(appDir, appDir + "Munchy") {}
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  Answer AskSaveChanges() override { return Answer::Discard; }
};

class BoxCaptionTest : public ::testing::Test {
 public:
  BoxCaptionTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
    std::filesystem::create_directories(folder.Path("app"));
  }
  // The caption's width on a title bar: in the title bar's font, bold as window managers mostly
  // draw it.
  static int CaptionAdvance(const QWidget& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle());
  }
  // Runs open, which shows a modal box, and reads the box as it shows, then closes it.
  struct Seen {
    QString title;
    int width = 0;
    int caption = 0;
  };
  static Seen WhileShown(const std::function<void()>& open) {
    Seen seen;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      seen = {box->windowTitle(), box->width(), CaptionAdvance(*box)};
      box->reject();
    });
    look.start();
    open();
    return seen;
  }

  TempFolder folder;
};

TEST_F(BoxCaptionTest, EveryBoxIsAtLeastAsWideAsItsCaption) {
  QuietWindow window(folder.Folder() + "app/");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.findChild<QAction*>("New")->trigger();
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"Level > Picture from Grid... (one list under its caption)",
       [&] { window.findChild<QAction*>("PictureFromGrid")->trigger(); }},
      {"Level > Generate Maze...", [&] { window.findChild<QAction*>("GenerateMaze")->trigger(); }},
      {"Set Properties",
       [&] {
         SetPropertiesDialog dialog({"A set", "", ""}, &window);
         dialog.exec();
       }},
      {"the arrow colour", [&] { window.findChild<QPushButton*>("ArrowColourButton")->click(); }},
      {"a message box under a long caption",
       [&] {
         munchy::platform::ShowPlainMessageBox(&window, QMessageBox::Information,
                                               "A caption far longer than the box's own words would need", "Done.");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Seen seen = WhileShown(c.open);
    ASSERT_FALSE(seen.title.isEmpty()) << "no box showed";
    EXPECT_GE(seen.width, seen.caption + kButtons) << seen.title.toStdString() << ": " << seen.width << " wide";
  }
}

// A box already wider than its caption needs keeps its width; shown twice, it stays as wide.
TEST_F(BoxCaptionTest, AWideBoxKeepsItsWidthAndABoxShownAgainItsFloor) {
  QuietWindow window(folder.Folder() + "app/");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QDialog wide(&window);
  wide.setWindowTitle("Wide");
  wide.resize(640, 200);
  QDialog narrow(&window);
  narrow.setWindowTitle("A narrow box under a caption of many words");
  narrow.resize(60, 40);
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    wide.show();
    narrow.show();
    EXPECT_EQ(wide.width(), 640);
    EXPECT_GE(narrow.width(), CaptionAdvance(narrow) + kButtons);
    const int shown = narrow.width();
    wide.hide();
    narrow.hide();
    narrow.resize(60, 40);
    narrow.show();
    EXPECT_EQ(narrow.width(), shown);
    narrow.hide();
  }
}

}  // namespace
