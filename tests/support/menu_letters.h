#pragma once
// The Alt letters of a window's menus, for the widget tests of the game's and the editor's
// windows: every menu of the bar and every item of a menu (submenus too) must have a letter of
// its own among its neighbours, and Alt with a menu's letter must open that menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <map>
#include <string>
#include <vector>

namespace munchy::test {

// The letter after the one "&" of a caption ("E&xit": x), lower case; none for a caption
// without one ("&&" is an ampersand shown, not a letter).
inline QChar MenuLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// What is wrong with the letters of these actions (siblings: a menu bar's menus or a menu's
// items) and of every submenu under them, one line a fault; `where` names their place.
inline std::vector<std::string> MenuLetterFaults(const QList<QAction*>& actions, const std::string& where) {
  std::vector<std::string> faults;
  std::map<QChar, QString> taken;
  for (const QAction* a : actions) {
    if (a->isSeparator()) continue;
    const std::string name = where + " > " + QString(a->text()).remove('&').toStdString();
    const QChar letter = MenuLetter(a->text());
    if (letter.isNull() || !letter.isLetterOrNumber()) {
      faults.push_back(name + ": no Alt letter");
    } else if (const auto [it, fresh] = taken.emplace(letter, a->text()); !fresh) {
      faults.push_back(name + ": its letter " + QString(letter).toStdString() + " is already that of " +
                       QString(it->second).remove('&').toStdString());
    }
    if (a->menu()) {
      const std::vector<std::string> more = MenuLetterFaults(a->menu()->actions(), name);
      faults.insert(faults.end(), more.begin(), more.end());
    }
  }
  return faults;
}

// Alt with each menu's letter, sent to the shown and active window, opens that menu; Escape
// closes it again. A bar item that is a command, not a menu, is left alone.
inline void ExpectAltLettersOpenMenus(QMainWindow& window) {
  for (QAction* a : window.menuBar()->actions()) {
    QMenu* menu = a->menu();
    if (!menu) continue;
    const QString caption = QString(a->text()).remove('&');
    SCOPED_TRACE(caption.toStdString());
    const QChar letter = MenuLetter(a->text());
    ASSERT_FALSE(letter.isNull());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, static_cast<Qt::Key>(letter.toUpper().unicode()), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "Alt+" << letter.toLatin1();
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
  }
}

}  // namespace munchy::test
