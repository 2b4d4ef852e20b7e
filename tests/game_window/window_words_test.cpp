// Every window, dialog and box of the game in a language: the menus, About, Controls, High
// Scores, Level Set..., Replays..., Volume..., the message dialog, the error box, the question
// "End the current game?" and the install's boxes. In the pseudo-language en_XA (made from the
// sources at each build) every word comes through a translation: a word left in plain English
// missed tr(), or lupdate could not see it. In German, Japanese and Arabic no sentence of the game's
// catalogue is left as English writes it, and in Arabic no Latin word shows but a name. In each,
// no label, button or column heading is narrower than its words. Under Arabic the playfield,
// the title picture and the status bar show exactly as in English.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/keep/high_score_book.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_store.h"
#include "game/window/controls_dialog.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/install_set_flow.h"
#include "game/window/level_set_dialog.h"
#include "game/window/replays_dialog.h"
#include "game/window/volume_dialog.h"
#include "tests/support/set_archive_maker.h"
#include "tests/support/temp_folder.h"
#include "translation/translators.h"
#include "window_fixture.h"

using namespace munchy::testing;
using munchy::game::keep::HighScoreBook;
using munchy::game::keep::ScoreEntry;
using munchy::game::replay::ReplayStore;
using munchy::game::ui::ControlsDialog;
using munchy::game::ui::GameWindow;
using munchy::game::ui::HighScoresDialog;
using munchy::game::ui::LevelSetDialog;
using munchy::game::ui::ReplaysDialog;
using munchy::game::ui::VolumeDialog;
using munchy::game::ui::WindowStores;

namespace {

// Names every language writes as they are: the game's, the programs', the libraries' and the
// files' the credits and the boxes name.
const QStringList kNames = {"Zandor Gulpo",
                            "Gulpo",
                            "Munchy",
                            "MunED",
                            "SDL2_mixer",
                            "CMake",
                            "Ninja",
                            "GoogleTest",
                            "Google Benchmark",
                            "ProTracker",
                            "Qt",
                            "C++20",
                            ".mod",
                            "worn_all",
                            "tune",
                            "Gulpo's Theme",
                            "First Bite",
                            "Corridor Shuffle",
                            "Ghost Waltz",
                            "Power Pill Polka",
                            "Midnight Maze",
                            "Cherry Jam",
                            "Haunted Halls",
                            "Last Crumb",
                            "Munchy team",
                            "OK",
                            "audio",
                            "zip",
                            "tar",
                            "tgz",
                            "gz",
                            "jpg",
                            "dat",
                            "grid"};

// What a language's check finds wrong with one text: "" when nothing.
class Words {
 public:
  explicit Words(const QString& code) : code_(code) {
    if (code_ == "en_XA") return;
    // The catalogue's sentences whose translation differs from the English: a piece of one, two
    // words or more, that shows as English writes it was not translated.
    QFile file(QString(TS_DIR) + "munchy_" + code_ + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    QStringList forms;
    static const QRegularExpression kCut(QStringLiteral("%L?[0-9]+|%n|\\n|&(?=\\S)|[()\"]"));
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QStringLiteral("source")) source = xml.readElementText();
      if (xml.isStartElement() &&
          (xml.name() == QStringLiteral("translation") || xml.name() == QStringLiteral("numerusform"))) {
        if (xml.name() == QStringLiteral("translation")) forms.clear();
        const QString form = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        forms << form;
      }
      if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
        for (const QString& piece : source.split(kCut, Qt::SkipEmptyParts)) {
          const QString words = piece.trimmed();
          if (words.size() < 10 || words.count(' ') < 1) continue;
          if (std::none_of(forms.begin(), forms.end(), [&](const QString& f) { return f.contains(words); }))
            english_.insert(words);
        }
      }
    }
  }

  // text with the names (of files, sets, programs) left out.
  static QString WithoutNames(QString text, const QStringList& names) {
    // The longer names first: "Gulpo's Theme" before "Gulpo".
    QStringList all = names + kNames;
    std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : all)
      if (!name.isEmpty()) text.remove(name);
    return text;
  }

  QString Fault(const QString& text, const QStringList& names) const {
    const QString rest = WithoutNames(text, names);
    static const QRegularExpression kAscii(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression kAltLetter(QStringLiteral("&[A-Za-z]|\\(&[A-Za-z]\\)"));
    QString unmarked = rest;
    unmarked.remove(kAltLetter);
    if (code_ == "en_XA" || code_ == "ar") {
      // Every letter of en_XA is accented, and Arabic writes no Latin letters but in a name.
      const QRegularExpressionMatch m = kAscii.match(unmarked);
      if (m.hasMatch()) return "the English \"" + m.captured() + "\"";
    }
    for (const QString& words : english_)
      if (rest.contains(words)) return "the English \"" + words + "\"";
    return {};
  }

 private:
  QString code_;
  std::set<QString> english_;
};

// Runs the checks of one language over the game's windows, collecting what it finds.
class WindowWords {
 public:
  explicit WindowWords(const QString& code) : words_(code), code_(code) {}

  std::vector<std::string> faults;

  void Text(const std::string& where, const QString& text, const QStringList& names = {}) {
    if (text.isEmpty()) return;
    const QString fault = words_.Fault(text, names);
    if (!fault.isEmpty()) faults.push_back(where + ": " + fault.toStdString() + " in \"" + text.toStdString() + "\"");
  }

  // A text that must fit width pixels in font.
  void Fits(const std::string& where, const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    for (const QString& line : text.split('\n')) {
      QString shown = line;
      shown.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
      if (metrics.horizontalAdvance(shown) > width)
        faults.push_back(where + ": \"" + line.toStdString() + "\" is " +
                         std::to_string(metrics.horizontalAdvance(shown)) + " pixels wide in " + std::to_string(width));
    }
  }

  // A control that shows whole within the window it is in.
  void Inside(const std::string& where, const QWidget& control, const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QRect shown(control.mapTo(&window, QPoint(0, 0)), control.size());
    if (!window.rect().contains(shown))
      faults.push_back(where + " lies out of its window: " + std::to_string(shown.left()) + "," +
                       std::to_string(shown.top()) + " " + std::to_string(shown.width()) + "x" +
                       std::to_string(shown.height()) + " in " + std::to_string(window.width()) + "x" +
                       std::to_string(window.height()));
  }

  // Every text of widget and its children a person reads, and the room each has.
  void Widget(QWidget& widget, const std::string& where, const QStringList& names = {}) {
    Shot(widget, where);
    if (widget.isWindow()) Text(where + " title", widget.windowTitle(), names);
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&widget) || label->text().isEmpty()) continue;
      const std::string at = where + " label " + label->objectName().toStdString();
      Text(at, label->text(), names);
      if (!label->wordWrap() && label->textFormat() != Qt::RichText)
        Fits(at, label->text(), label->font(), label->contentsRect().width());
      Inside(at, *label, widget);
    }
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(&widget) || button->text().isEmpty()) continue;
      const std::string at = where + " button " + button->objectName().toStdString();
      // Qt's own buttons (OK, Cancel, Restore Defaults) come from Qt's translation, which en_XA
      // has none of; the keys are named by Qt too.
      const bool qts = qobject_cast<const QDialogButtonBox*>(button->parent()) ||
                       button->objectName().startsWith("key_") || button->objectName().startsWith("qt_");
      if (!qts) Text(at, button->text(), names);
      Fits(at, button->text(), button->font(), button->width() - 8);
      Inside(at, *button, widget);
    }
    for (const QTreeWidget* tree : widget.findChildren<QTreeWidget*>()) {
      const QHeaderView* header = tree->header();
      for (int c = 0; c < tree->columnCount(); ++c) {
        const QString heading = tree->headerItem()->text(c);
        const std::string at = where + " column " + std::to_string(c);
        Text(at, heading, names);
        Fits(at, heading, header->font(),
             header->sectionSize(c) - header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
          Text(at + " row " + std::to_string(row), tree->topLevelItem(row)->text(c), names);
          Text(at + " tip " + std::to_string(row), tree->topLevelItem(row)->toolTip(c), names);
        }
      }
    }
    for (const QPlainTextEdit* edit : widget.findChildren<QPlainTextEdit*>())
      Text(where + " text " + edit->objectName().toStdString(), edit->toPlainText(), names);
    for (const QTextEdit* edit : widget.findChildren<QTextEdit*>())
      Text(where + " text " + edit->objectName().toStdString(), edit->toPlainText(), names);
    for (const QWidget* child : widget.findChildren<QWidget*>()) {
      // A key's button says its key in Qt's words.
      if (child->objectName().startsWith("key_")) continue;
      Text(where + " tip of " + child->objectName().toStdString(), child->toolTip(), names);
      Text(where + " name of " + child->objectName().toStdString(), child->accessibleName(), names);
      Text(where + " description of " + child->objectName().toStdString(), child->accessibleDescription(), names);
    }
  }

  // Every item of menu and of the menus under it, less the languages, each in its own words.
  void Menu(const QMenu& menu, const std::string& where) {
    for (const QAction* action : menu.actions()) {
      if (action->isSeparator() || action->objectName().startsWith("Language")) continue;
      const std::string at = where + " > " + action->text().toStdString();
      Text(at, action->text());
      if (action->menu()) Menu(*action->menu(), at);
    }
  }

  // With MUNCHY_SCREENSHOT_DIR set, widget as it shows, in CODE_WHERE.png.
  void Shot(QWidget& widget, const std::string& where) const {
    const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR");
    if (shots == nullptr) return;
    QString name = code_ + "_" + QString::fromStdString(where);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    widget.grab().save(QString(shots) + "/" + name + ".png");
  }

 private:
  Words words_;
  QString code_;
};

class WindowWordsTest : public WindowTest {
 protected:
  // The item of menu whose English words are english, as the language in force shows them.
  QAction* Item(int menu, const char* english) {
    QAction* item = MenuItem(*window, menu, GameWindow::tr(english).remove('&'));
    EXPECT_NE(item, nullptr) << english;
    return item;
  }

  // Opens every window of the game under the language in force, handing each to check.
  void ShowEverything(WindowWords& check) {
    folder.WriteSprites();
    const std::string levels = folder.Folder() + "levels/";
    WriteLevelSet(levels, 2);
    HighScoreBook scores(QString::fromStdString(files.Path("scores/scores.txt")));
    ReplayStore replays(QString::fromStdString(files.Path("replays")), QString::fromStdString(files.Path("scores")));
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr,
                                          WindowStores{nullptr, &scores, nullptr, &replays});
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<munchy::game::ui::MessageDialog>();
    about = std::make_unique<munchy::game::ui::AboutBox>();
    window->UseDialogs(*dialog, *about);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    check.Text("the window's title", window->windowTitle());
    check.Shot(*window, "title");
    for (const QAction* action : window->menuBar()->actions()) {
      check.Text("menu " + action->text().toStdString(), action->text());
      if (action->menu()) check.Menu(*action->menu(), action->text().toStdString());
    }

    // The game's boxes, each looked at as it shows.
    auto look = [&](const std::string& what, const QStringList& names = {}) {
      return [&check, what, names](QWidget* box) {
        check.Widget(*box, what, names);
        AnswerOk(box);
      };
    };
    {
      ModalCatcher catcher(look("About"));
      Item(2, "&About")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
    }
    {
      ModalCatcher catcher(look("Controls"));
      Item(1, "&Controls...")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
    }
    {
      ModalCatcher catcher(look("High Scores, empty"));
      Item(0, "&High Scores")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
    }
    {
      // A set the check finds problems in: the row says so, and its text says which.
      const std::string sets = (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Gulpo/levels/").string();
      WriteLevelSet(sets + "9/", 1, "name=9\nauthor=7\n");
      std::ofstream(sets + "9/grid1.dat", std::ios::trunc) << "worn_all.mod\r\n";
      ModalCatcher catcher([&](QWidget* box) {
        if (auto* sets = qobject_cast<LevelSetDialog*>(box)) {
          auto* list = sets->findChild<QTreeWidget*>("setList");
          for (int row = 0; row < list->topLevelItemCount(); ++row) list->setCurrentItem(list->topLevelItem(row));
          EXPECT_TRUE(QTest::qWaitFor(
              [&] { return list->findItems(LevelSetDialog::tr("checking..."), Qt::MatchExactly, 3).isEmpty(); }));
          list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
        }
        check.Widget(*box, "Level Set", {QString::fromStdString(sets)});
        box->close();
      });
      Item(0, "&Level Set...")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
      std::filesystem::remove_all(sets + "9/");
    }
    {
      // A game of the set played and recorded, then its replay and its score listed.
      Item(0, "&Start")->trigger();
      QTest::qWait(300);
      check.Shot(*window, "a game");
      ModalCatcher question([&](QWidget* box) {
        check.Widget(*box, "the question");
        AnswerYes(box);
      });
      Item(0, "Random &Mazes")->trigger();
      EXPECT_TRUE(WaitForBoxes(question));
      Item(0, "&End")->trigger();
    }
    {
      ModalCatcher catcher([&](QWidget* box) {
        if (auto* list = box->findChild<QTreeWidget*>("replayList")) {
          EXPECT_TRUE(QTest::qWaitFor([&] {
            return list->topLevelItemCount() > 0 &&
                   list->findItems(ReplaysDialog::tr("reading..."), Qt::MatchExactly, ReplaysDialog::LevelsColumn)
                       .isEmpty();
          }));
        }
        check.Widget(*box, "Replays");
        box->close();
      });
      Item(0, "&Replays...")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
    }
    {
      ModalCatcher catcher(look("High Scores, a random maze's"));
      Item(0, "&High Scores")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
    }
    {
      VolumeDialog volume(window.get());
      volume.show();
      check.Widget(volume, "Volume");
    }
    // The message dialog of each kind, its picture missing: the picture area says why.
    for (int kind = munchy::game::mkLifeLost; kind <= munchy::game::mkGameComplete; ++kind) {
      ASSERT_TRUE(dialog->Prepare(static_cast<munchy::game::MessageKind>(kind), *window, session().folders));
      dialog->show();
      QStringList pictures;
      for (const char* name : {"dl_lostlife.bmp", "dl_died.bmp", "dl_lcomp.bmp", "dl_gcomp.bmp"})
        pictures << QString::fromStdString(folder.Folder() + "images/" + name);
      check.Widget(*dialog, "message " + std::to_string(kind), pictures);
      dialog->hide();
    }
    // And with the game's own pictures, in the language in force where it has them: the
    // picture's name and description for a screen reader.
    const std::filesystem::path drawn = std::filesystem::path(TRANSLATIONS_DIR) / "../images";
    for (const char* name : {"dl_lostlife.bmp", "dl_died.bmp", "dl_lcomp.bmp", "dl_gcomp.bmp"}) {
      for (const std::string& language : {std::string(), session().folders.PictureLanguage}) {
        if (!std::filesystem::exists(drawn / language / name)) continue;
        std::filesystem::create_directories(folder.Folder() + "images/" + language);
        std::filesystem::copy_file(drawn / language / name, folder.Folder() + "images/" + language + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
    for (int kind = munchy::game::mkLifeLost; kind <= munchy::game::mkGameComplete; ++kind) {
      ASSERT_TRUE(dialog->Prepare(static_cast<munchy::game::MessageKind>(kind), *window, session().folders));
      ASSERT_FALSE(Control<QLabel>(*dialog, "picture")->pixmap().isNull()) << "message " << kind;
      dialog->show();
      check.Widget(*dialog, "message " + std::to_string(kind) + " with its picture");
      dialog->hide();
    }
    {
      // The rules' error box: a level that cannot be loaded.
      std::filesystem::remove(levels + "grid1.dat");
      std::filesystem::remove(levels + "grid1.jpg");
      ModalCatcher catcher(look("the error box", {QString::fromStdString(levels)}));
      Item(0, "&Start")->trigger();
      EXPECT_TRUE(WaitForBoxes(catcher));
      EXPECT_TRUE(WaitForAnswer(session()));
    }
    // The install's boxes: installed, asked to replace, refused.
    const std::string sets = files.Path("sets") + "/";
    std::filesystem::create_directories(sets);
    files.Write("1.zip", MakeArchive(GoodSetEntries("7", 1)));
    files.Write("2.zip", "not an archive");
    // The archive reader's own reason is shown as it says it.
    const QStringList named = {QString::fromStdString(sets), QString::fromStdString(files.Folder()),
                               "Unrecognized archive format"};
    for (const char* archive : {"1.zip", "1.zip", "2.zip"}) {
      ModalCatcher catcher(look(std::string("installing ") + archive, named));
      munchy::game::ui::InstallArchiveAsking(*window, files.Path(archive), sets);
      EXPECT_GE(catcher.seen.size(), 1u);
    }
  }

  TempFolder files;
};

// The language installed for as long as it lives.
struct Language {
  explicit Language(const QString& code) { installed = translators.Install(code, TRANSLATIONS_DIR); }
  // The direction follows the translations again, left to right once this one is gone.
  ~Language() { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); }
  munchy::translation::Translators translators{"Munchy"};
  QString installed;
};

TEST_F(WindowWordsTest, EveryWindowShowsItsWordsTranslatedAndWhole) {
  for (const char* code : {"en_XA", "de", "ja", "ar"}) {
    SCOPED_TRACE(code);
    const Language language(code);
    ASSERT_EQ(language.installed, code);
    WindowWords check(code);
    ShowEverything(check);
    EXPECT_EQ(check.faults, std::vector<std::string>{});
    TearDown();
    std::filesystem::remove_all(files.Path("scores"));
    std::filesystem::remove_all(files.Path("replays"));
    std::filesystem::remove_all(files.Path("sets"));
  }
}

// Arabic lays the windows out right to left; the playfield, the title picture and the status
// bar, with their labels, stay exactly as they show in English.
TEST_F(WindowWordsTest, InArabicThePlayfieldTitleAndStatusBarAreNotMirrored) {
  folder.WriteSprites();
  WriteLevelSet(folder.Folder() + "levels/", 1);
  auto shown = [this] {
    MakeWindow();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    std::vector<QImage> images{window->centralWidget()->grab().toImage()};
    Item(0, "&Start")->trigger();
    QTest::qWait(50);
    images.push_back(window->centralWidget()->grab().toImage());
    return images;
  };
  const std::vector<QImage> english = shown();
  TearDown();
  const Language arabic("ar");
  ASSERT_EQ(arabic.installed, "ar");
  const std::vector<QImage> inArabic = shown();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(window->menuBar()->layoutDirection(), Qt::RightToLeft);
  ASSERT_EQ(inArabic.size(), english.size());
  EXPECT_TRUE(inArabic[0] == english[0]) << "the title";
  EXPECT_TRUE(inArabic[1] == english[1]) << "the playfield and the status bar";
  TearDown();
}

}  // namespace
