#pragma once
// What a screen reader finds in a window or a box, read in the test's own process through Qt's
// accessibility interfaces (QAccessibleInterface), offscreen: every element a person can reach
// (focusable, pressed by the pointer, and every item of the menu bar's menus), which of them have a name, and a
// readable line for each that has none; and the labels that show only a figure ("3", "000/000"), which a screen reader
// reads out with no word around them to say what it counts. Used by the accessibility tests of the game's windows
// (tests/game_window) and the editor's (tests/editor), which hold their known gaps in a table each and check the walk
// against it.

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace munchy::test {

// One element, as the walk met it.
struct AccessibleElement {
  QString role;         // its QAccessible::Role by name: "Button", "MenuItem", "TreeItem"
  QString name;         // QAccessible::Name, what a screen reader says first
  QString description;  // QAccessible::Description
  // What a screen reader reads for an element with no name of its own: an empty cell of a
  // table or tree, its column's header; the drop-down list of a combo box, the box's name.
  QString readAs;
  // The element's own object's class, and the object name of the nearest object from the
  // element up that has one (a list's cell has no object of its own: its list's; a menu item's
  // action may have none). They tell the element's place in the window.
  QString objectName;
  QString className;
  bool menuItem = false;   // an item of a menu or of the menu bar
  bool focusable = false;  // its state says so: the keyboard's focus may come to it
};

struct AccessibleWalk {
  std::vector<AccessibleElement> reachable;  // in the order of the walk
  int named = 0;                             // the reachable ones with a name, or read as one
  std::vector<AccessibleElement> unnamed;    // the reachable ones without
  // Shown labels whose name is their text, a figure with no letter ("3", "000/000"), where no
  // label beside them (under the same parent) holds a word either.
  std::vector<AccessibleElement> bareFigures;
};

// Walks the accessible tree under root (a main window or a box) and, where root has a menu bar,
// every menu on it with its submenus, closed ones too. Reachable: an element whose state says
// focusable, a control a pointer presses (buttons, boxes to tick, lists to drop down, spin
// boxes, tabs: a tool button takes no focus), and a menu item that is no separator. Hidden
// widgets are left out (a closed menu is not hidden: it is a window of its own).
AccessibleWalk WalkAccessible(QWidget& root);

// Runs open and walks the first modal box that shows while it runs, once ready (when given)
// holds for it (walked as it stands after 10 s otherwise); every box that shows meanwhile is then handed to close,
// which must close it. Nothing when no box showed.
std::optional<AccessibleWalk> WalkFirstModalBox(const std::function<void()>& open,
                                                const std::function<void(QWidget*)>& close,
                                                const std::function<bool(QWidget*)>& ready = nullptr);

// "Button 'okButton' (QPushButton) named "OK"": an element as a failure names it.
std::string Describe(const AccessibleElement& element);

// Where an element lies, as a table of known gaps lists it: "Role objectName" (the class for
// an element with no named object above it).
std::string PlaceOf(const AccessibleElement& element);

// The places of the unnamed elements and of the bare figures, each once.
std::set<std::string> UnnamedPlaces(const AccessibleWalk& walk);

// One line of figures: "WHAT: N reachable (N focusable), N named, N unnamed" and, where there are any,
// ", N labels of a bare figure".
std::string Counts(const std::string& what, const AccessibleWalk& walk);

// A control a test knows to have no name yet, in one table of each program's test, each with
// why it is left there.
struct KnownGap {
  const char* box;    // the name the test gives the window or box
  const char* place;  // as PlaceOf gives it: "Role objectName"
  const char* reason;
};

// Prints the box's figures (and, with MUNCHY_ACCESSIBLE_DUMP set, every element it reached),
// then fails for each unnamed control or bare figure that gaps does not list for the box, and
// for each gap listed for it that the walk no longer finds: it has a name now.
void ExpectOnlyKnownGaps(const std::string& box, const AccessibleWalk& walk, std::span<const KnownGap> gaps);

}  // namespace munchy::test
