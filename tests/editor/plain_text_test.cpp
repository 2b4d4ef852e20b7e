// Text from a set's folder and its description shown as it is written in the editor: Qt takes
// any text that looks like HTML for rich text, in a label, a tooltip or a message box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "editor/window/editor_window.h"
#include "editor/window/set_export_action.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor::ui;

namespace {

const std::string kMarkup = "<h2 style=\"color:green\">The level set was installed.</h2>";

// What a label or tooltip shows: its text as Qt draws it, rich text read as rich text.
QString Shown(const QString& text, Qt::TextFormat format) {
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

struct BoxSeen {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

// Notes every message box that opens while it lives, and closes it.
class BoxCatcher {
 public:
  BoxCatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen.push_back({box->text(), box->textFormat()});
      box->reject();
    });
    timer_.start();
  }
  std::vector<BoxSeen> seen;

 private:
  QTimer timer_;
};

class EditorPlainTextTest : public ::testing::Test {
 public:
  EditorPlainTextTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
    std::filesystem::create_directories(folder.Path("app"));
    for (const char* name : {"start", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
      std::filesystem::copy_file(std::string(RUN_DIR) + name + ".bmp", folder.Path("app/") + name + ".bmp");
    for (const char* ext : {".jpg", ".dat"})
      folder.Write(std::string("set/grid1") + ext, ReadBytes(std::string(RUN_DIR) + "levels/grid1" + ext));
  }
  TempFolder folder;
};

TEST_F(EditorPlainTextTest, LevelSetPanelShowsTheDescriptionAsWritten) {
  folder.Write("set/set.txt", "name=" + kMarkup + "\nauthor=<i>Ann</i>\ntext=" + kMarkup + "\n");
  folder.Write("set/grid2.jpg", "not a picture");
  folder.Write("set/grid2.dat", ReadBytes(std::string(RUN_DIR) + "levels/grid2.dat"));
  EditorWindow window(folder.Folder() + "app/", folder.Folder() + "app/Munchy");
  window.show();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid1.jpg")));
  auto* title = window.findChild<QLabel*>("SetTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Shown(title->text(), title->textFormat()), QString::fromStdString(kMarkup + " by <i>Ann</i>"));
  EXPECT_EQ(Shown(title->toolTip(), Qt::AutoText), QString::fromStdString(kMarkup));
  auto* list = window.findChild<QListWidget*>("SetLevelList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  // Each row's tooltip: the picture's path, or why it cannot be read; the folder's name is the
  // stranger's.
  for (int row = 0; row < list->count(); ++row) {
    SCOPED_TRACE(row);
    const QString tip = list->item(row)->toolTip();
    EXPECT_TRUE(Shown(tip, Qt::AutoText).contains(QString::fromStdString(folder.Path("set/grid"))))
        << tip.toStdString();
  }
}

TEST_F(EditorPlainTextTest, BoxesShowTheirTextAsWritten) {
  EditorWindow window(folder.Folder() + "app/", folder.Folder() + "app/Munchy");
  const std::string text = "Cannot open " + folder.Path(kMarkup) + ": No such file or directory";
  struct Case {
    const char* what;
    std::function<void()> show;
  };
  const std::vector<Case> cases = {
      {"error", [&] { window.ShowError(text); }},
      {"message", [&] { window.ShowMessage(text); }},
      {"problems", [&] { window.ShowProblems(text); }},
      {"overwrite", [&] { window.AskOverwrite(folder.Path(kMarkup)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCatcher catcher;
    c.show();
    ASSERT_EQ(catcher.seen.size(), 1u) << catcher.seen[0].text.toStdString();
    EXPECT_EQ(catcher.seen[0].format, Qt::PlainText);
    EXPECT_TRUE(catcher.seen[0].text.contains(QString::fromStdString(folder.Path(kMarkup))));
  }
}

// Export Set... of a set that holds a link to a private file: the box says what was left out.
TEST_F(EditorPlainTextTest, ExportBoxSaysWhatWasLeftOut) {
  folder.Write("private/secret.txt", "PRIVATE");
  std::filesystem::create_symlink("../private/secret.txt", folder.Path("set/leak.mod"));
  std::filesystem::create_symlink("../private/secret.txt", folder.Path("set/set.txt"));
  QWidget parent;
  BoxCatcher catcher;
  ExportSetTo(&parent, folder.Folder() + "set/", QString::fromStdString(folder.Path("out.zip")));
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_EQ(catcher.seen[0].format, Qt::PlainText);
  EXPECT_EQ(catcher.seen[0].text, QString::fromStdString("The set's 2 files are in " + folder.Path("out.zip") +
                                                         ".\nLeft out set.txt: a symbolic link, which an export "
                                                         "never follows"));
}

}  // namespace
