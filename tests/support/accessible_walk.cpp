#include "accessible_walk.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace munchy::test {

namespace {

// A tree deeper than this is taken for a loop in someone's interfaces.
constexpr int kDeepest = 64;

QString RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? QString::fromLatin1(key) : QString::number(role);
}

// The element's own object's class, and the object name of the nearest object from the element
// up to the root that has one.
void FindPlace(QAccessibleInterface* element, const QObject* root, AccessibleElement& out) {
  for (QAccessibleInterface* at = element; at != nullptr; at = at->parent()) {
    const QObject* object = at->object();
    if (object == nullptr) continue;
    if (out.className.isEmpty()) out.className = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty()) {
      out.objectName = object->objectName();
      return;
    }
    if (object == root) return;
  }
}

// What stands for the name of an element that has none: the header of a cell's column, where
// the element is a cell of a table or a tree; the combo box's name, where it is the box's list.
QString ReadAs(QAccessibleInterface* element) {
  QAccessibleInterface* parent = element->parent();
  if (element->role() == QAccessible::List && parent != nullptr && parent->role() == QAccessible::ComboBox)
    return parent->text(QAccessible::Name).trimmed();
  QAccessibleTableCellInterface* cell = element->tableCellInterface();
  if (cell == nullptr) return {};
  QAccessibleInterface* table = cell->table();
  if (table == nullptr || table->tableInterface() == nullptr) return {};
  return table->tableInterface()->columnDescription(cell->columnIndex()).trimmed();
}

// A control a pointer presses even where the keyboard's focus never comes (a tool button).
bool Pressable(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

bool HasLetter(const QString& text) {
  for (const QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

class Walker {
 public:
  Walker(const QObject& root, AccessibleWalk& out) : root_(root), out_(out) {}

  void Walk(QAccessibleInterface* element, int depth) {
    if (element == nullptr || !element->isValid() || depth > kDeepest) return;
    if (!seen_.insert(QAccessible::uniqueId(element)).second) return;
    // A tool bar or a dock lists its hidden buttons too (the extension, float and close).
    if (const auto* widget = qobject_cast<const QWidget*>(element->object());
        widget != nullptr && !widget->isWindow() && !widget->isVisibleTo(widget->window()))
      return;
    const QAccessible::Role role = element->role();
    const QAccessible::State state = element->state();
    const bool menuItem = role == QAccessible::MenuItem;
    if (state.focusable || menuItem || Pressable(role)) {
      AccessibleElement e = Read(element);
      e.menuItem = menuItem;
      e.focusable = state.focusable;
      if (e.name.isEmpty()) e.readAs = ReadAs(element);
      out_.reachable.push_back(e);
      if (e.name.isEmpty() && e.readAs.isEmpty())
        out_.unnamed.push_back(e);
      else
        ++out_.named;
    }
    FindBareFigures(element);
    for (int i = 0; i < element->childCount(); ++i) Walk(element->child(i), depth + 1);
  }

 private:
  // The labels under element that show a figure with no word beside them: none of the labels
  // there shows a letter, so nothing a screen reader reads around them says what they count.
  // A label with a name of its own, or a description in words, is no bare figure; its name is
  // not shown, so it is no word beside the others either.
  void FindBareFigures(QAccessibleInterface* element) {
    std::vector<AccessibleElement> figures;
    for (int i = 0; i < element->childCount(); ++i) {
      QAccessibleInterface* child = element->child(i);
      if (child == nullptr || child->role() != QAccessible::StaticText || child->state().invisible) continue;
      const auto* widget = qobject_cast<const QWidget*>(child->object());
      if (widget != nullptr && !widget->accessibleName().isEmpty()) continue;
      AccessibleElement e = Read(child);
      if (HasLetter(e.name)) return;
      if (!e.name.isEmpty() && !HasLetter(e.description)) figures.push_back(e);
    }
    out_.bareFigures.insert(out_.bareFigures.end(), figures.begin(), figures.end());
  }

  AccessibleElement Read(QAccessibleInterface* element) const {
    AccessibleElement e;
    e.role = RoleName(element->role());
    e.name = element->text(QAccessible::Name).trimmed();
    e.description = element->text(QAccessible::Description).trimmed();
    FindPlace(element, &root_, e);
    return e;
  }

  const QObject& root_;
  AccessibleWalk& out_;
  std::set<QAccessible::Id> seen_;
};

}  // namespace

AccessibleWalk WalkAccessible(QWidget& root) {
  AccessibleWalk walk;
  Walker walker(root, walk);
  walker.Walk(QAccessible::queryAccessibleInterface(&root), 0);
  // The menus hang from the bar's items in the tree; walked from the bar's actions as well, so
  // that a menu the tree leaves out (a bar hidden in full screen) is still read.
  if (auto* window = qobject_cast<QMainWindow*>(&root); window != nullptr && window->menuWidget() != nullptr) {
    for (QAction* action : window->menuBar()->actions())
      if (QMenu* menu = action->menu()) walker.Walk(QAccessible::queryAccessibleInterface(menu), 1);
  }
  return walk;
}

std::optional<AccessibleWalk> WalkFirstModalBox(const std::function<void()>& open,
                                                const std::function<void(QWidget*)>& close,
                                                const std::function<bool(QWidget*)>& ready) {
  std::optional<AccessibleWalk> walk;
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    if (!walk) {
      look.stop();  // the wait below runs the event loop
      const QDeadlineTimer deadline(10000);
      while (ready && !ready(box) && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
      walk = WalkAccessible(*box);
      look.start();
    }
    close(box);
  });
  look.start();
  open();
  // A box opened with open() is still showing here: the loop runs until it has been walked and
  // closed (a box run with exec() was both before open() returned).
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    QWidget* box = QApplication::activeModalWidget();
    if (walk && (box == nullptr || !box->isVisible())) break;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return walk;
}

std::string Describe(const AccessibleElement& element) {
  std::string line = element.role.toStdString();
  if (!element.objectName.isEmpty()) line += " '" + element.objectName.toStdString() + "'";
  line += " (" + element.className.toStdString() + ")";
  if (!element.name.isEmpty()) line += " named \"" + element.name.toStdString() + "\"";
  if (!element.readAs.isEmpty()) line += " read as \"" + element.readAs.toStdString() + "\"";
  if (!element.description.isEmpty()) line += ", described \"" + element.description.toStdString() + "\"";
  return line;
}

std::string PlaceOf(const AccessibleElement& element) {
  return (element.role + " " + (element.objectName.isEmpty() ? element.className : element.objectName)).toStdString();
}

std::set<std::string> UnnamedPlaces(const AccessibleWalk& walk) {
  std::set<std::string> places;
  for (const AccessibleElement& e : walk.unnamed) places.insert(PlaceOf(e));
  for (const AccessibleElement& e : walk.bareFigures) places.insert(PlaceOf(e));
  return places;
}

std::string Counts(const std::string& what, const AccessibleWalk& walk) {
  const auto focusable = std::count_if(walk.reachable.begin(), walk.reachable.end(),
                                       [](const AccessibleElement& e) { return e.focusable; });
  std::string line = what + ": " + std::to_string(walk.reachable.size()) + " reachable (" + std::to_string(focusable) +
                     " focusable), " + std::to_string(walk.named) + " named, " + std::to_string(walk.unnamed.size()) +
                     " unnamed";
  if (!walk.bareFigures.empty()) line += ", " + std::to_string(walk.bareFigures.size()) + " labels of a bare figure";
  return line;
}

void ExpectOnlyKnownGaps(const std::string& box, const AccessibleWalk& walk, std::span<const KnownGap> gaps) {
  SCOPED_TRACE(box);
  std::printf("%s\n", Counts(box, walk).c_str());
  if (std::getenv("MUNCHY_ACCESSIBLE_DUMP"))
    for (const auto* list : {&walk.reachable, &walk.bareFigures})
      for (const AccessibleElement& e : *list) std::printf("  %s\n", Describe(e).c_str());
  std::set<std::string> known;
  for (const KnownGap& gap : gaps)
    if (box == gap.box) known.insert(gap.place);
  for (const AccessibleElement& e : walk.unnamed)
    EXPECT_TRUE(known.count(PlaceOf(e))) << "a control with no name: " << Describe(e);
  for (const AccessibleElement& e : walk.bareFigures)
    EXPECT_TRUE(known.count(PlaceOf(e))) << "a label of a bare figure: " << Describe(e);
  const std::set<std::string> found = UnnamedPlaces(walk);
  for (const std::string& place : known)
    EXPECT_TRUE(found.count(place)) << place << " has a name now: take it off the known gaps";
}

}  // namespace munchy::test
