/*
 * Draws the player's key bindings over the key panel of a picture, and puts keys into words.
 * DrawBoundKeys covers the panel, then writes a line for each action; KeysLine builds that line
 * from ActionWords and TitleKeysOf, which names its keys through TitleKeyName. Words are
 * translated at the time of the call, so a picture already drawn keeps its old keys and language
 * until it is drawn again.
 */
#include "game/window/title_keys.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include "game/window/controls_dialog.h"
#include "platform/fonts.h"

namespace munchy::game::ui {

using keep::KeyAction;
using keep::KeyBindings;

namespace {

// A small arrow pointing the action's way, centred on c.
QPainterPath Arrow(QPointF c, KeyAction action) {
  QPolygonF shape{QPointF(0, -8), QPointF(8, 4), QPointF(-8, 4)};  // pointing up
  QTransform turn;
  // Qt applies the step added last first: the shape turns about its own origin, then moves to c.
  // With y growing downwards, rotate(90) takes the tip (0, -8) to (8, 0), pointing right.
  turn.translate(c.x(), c.y());
  switch (action) {
    case KeyAction::Down: turn.rotate(180); break;
    case KeyAction::Left: turn.rotate(270); break;
    case KeyAction::Right: turn.rotate(90); break;
    default: break;
  }
  QPainterPath path;
  path.addPolygon(turn.map(shape));
  path.closeSubpath();
  return path;
}

// A menu's or an item's words as the menus show them, without the Alt letter: "&Start" reads
// "Start", "ゲーム(&G)" "ゲーム".
QString MenuWords(const char* context, const char* english) {
  static const QRegularExpression kAltInBrackets(QStringLiteral("\\(&[^&]\\)$"));
  QString words = QCoreApplication::translate(context, english);
  // The bracketed letter goes before the loop drops ampersands; the other way round "(&G)" would
  // become "(G)" and no longer match.
  words.remove(kAltInBrackets);
  QString shown;
  for (qsizetype i = 0; i < words.size(); ++i) {
    // The character after an ampersand is copied unexamined, so "&&" gives one "&"; a lone one at
    // the end stays.
    if (words[i] == '&' && i + 1 < words.size()) ++i;
    shown += words[i];
  }
  return shown;
}

// The words of a direction's line, as the title picture has them ("up"), and of Pause.
QString ActionWords(KeyAction action) {
  switch (action) {
    case KeyAction::Up: return QCoreApplication::translate("Pictures", "up");
    case KeyAction::Down: return QCoreApplication::translate("Pictures", "down");
    case KeyAction::Left: return QCoreApplication::translate("Pictures", "left");
    case KeyAction::Right: return QCoreApplication::translate("Pictures", "right");
    case KeyAction::Pause: return QCoreApplication::translate("TitleKeys", "pause");
  }
  return {};
}

QString KeysLine(const KeyBindings& keys, KeyAction action) {
  //: A line of the title's panel of keys: what the keys do (up, pause), then the keys.
  return QCoreApplication::translate("TitleKeys", "%1:  %2").arg(ActionWords(action), TitleKeysOf(keys, action));
}

}  // namespace

// A slot holding 0 has no key and is skipped, so an action bound in its second slot alone reads as
// that one key. At most two names are shown.
QString TitleKeysOf(const KeyBindings& keys, KeyAction action) {
  QStringList names;
  for (int i = 0; i < KeyBindings::SlotCount(action); ++i)
    if (const int key = keys.Key({action, i}); key != 0) names << TitleKeyName(key);
  if (names.isEmpty()) return QCoreApplication::translate("TitleKeys", "no key");
  if (names.size() == 1) return names[0];
  return QCoreApplication::translate("TitleKeys", "%1 or %2").arg(names[0], names[1]);
}

// Marks are spelled out because a line such as ", or ." is hard to read; other keys go by the
// controls dialog's name.
QString TitleKeyName(int key) {
  switch (key) {
    case Qt::Key_Comma: return QCoreApplication::translate("TitleKeys", "Comma");
    case Qt::Key_Period: return QCoreApplication::translate("TitleKeys", "Full Stop");
    case Qt::Key_Semicolon: return QCoreApplication::translate("TitleKeys", "Semicolon");
    case Qt::Key_Colon: return QCoreApplication::translate("TitleKeys", "Colon");
    case Qt::Key_Slash: return QCoreApplication::translate("TitleKeys", "Slash");
    case Qt::Key_Backslash: return QCoreApplication::translate("TitleKeys", "Backslash");
    case Qt::Key_Apostrophe: return QCoreApplication::translate("TitleKeys", "Apostrophe");
    case Qt::Key_QuoteDbl: return QCoreApplication::translate("TitleKeys", "Quote");
    case Qt::Key_QuoteLeft: return QCoreApplication::translate("TitleKeys", "Backquote");
    case Qt::Key_Minus: return QCoreApplication::translate("TitleKeys", "Minus");
    case Qt::Key_Plus: return QCoreApplication::translate("TitleKeys", "Plus");
    case Qt::Key_Equal: return QCoreApplication::translate("TitleKeys", "Equals");
    case Qt::Key_BracketLeft: return QCoreApplication::translate("TitleKeys", "Left Bracket");
    case Qt::Key_BracketRight: return QCoreApplication::translate("TitleKeys", "Right Bracket");
    default: break;
  }
  const QString shown = ControlsDialog::KeyName(key);
  // Any other lone mark ("#", "<", "§"): quoted, so that it reads as a key, not as punctuation.
  if (shown.size() == 1 && !shown[0].isLetterOrNumber()) return QStringLiteral("\u201C%1\u201D").arg(shown);
  return shown;
}

void DrawBoundKeys(QImage& image, const KeyBindings& keys) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF panel(kKeysPanelLeft, kKeysPanelTop, kKeysPanelWidth, kKeysPanelHeight);
  // An opaque panel in the picture's colours, so nothing of the default keys shows through.
  p.fillRect(panel, QColor(4, 5, 16));
  p.setPen(QPen(QColor(80, 130, 255), 2));
  p.setBrush(QColor(8, 10, 30));
  // The outline is inset by 1 because a pen 2 wide reaches 1 to each side of it, which keeps it
  // within the panel.
  p.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 14, 14);
  p.setFont(platform::RoundedBoldFont(17));
  p.setPen(QColor(255, 220, 80));
  p.drawText(QRectF(panel.left(), panel.top() + 6, panel.width(), 24), Qt::AlignCenter,
             QCoreApplication::translate("Pictures", "Controls"));

  // Two columns of two directions, then Pause and the way to start.
  const KeyAction order[4] = {KeyAction::Up, KeyAction::Left, KeyAction::Down, KeyAction::Right};
  QFont text = platform::WindowFont();
  text.setPixelSize(16);
  for (int i = 0; i < 4; ++i) {
    // i % 2 is the column and i / 2 the row: Left (i = 1) starts at 264, 38 from the panel's
    // corner, Down (i = 2) at 24, 70. So Up stands over Down and Left over Right.
    const double x = panel.left() + 24 + (i % 2) * 240;
    const double y = panel.top() + 38 + (i / 2) * 32;
    // The arrow is filled without an outline; the pen must be set again before the text, which
    // would not show with NoPen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 220, 255));
    p.drawPath(Arrow(QPointF(x + 9, y + 13), order[i]));
    p.setFont(text);
    p.setPen(QColor(225, 232, 255));
    const QString line = KeysLine(keys, order[i]);
    // The first column's text ends at 24 + 26 + 210 = 260, short of the second column at 264;
    // longer key names are cut with an ellipsis to keep it so.
    p.drawText(QRectF(x + 26, y, 210, 26), Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(line, Qt::ElideRight, 210));
  }
  p.setPen(QColor(190, 200, 230));
  p.drawText(QRectF(panel.left() + 24, panel.top() + 104, 220, 28), Qt::AlignVCenter | Qt::AlignLeft,
             KeysLine(keys, KeyAction::Pause));
  // The menu names are looked up in the game window's own translation context, so the hint follows
  // the wording translated there.
  p.drawText(QRectF(panel.left() + 250, panel.top() + 104, 226, 28), Qt::AlignVCenter | Qt::AlignRight,
             QCoreApplication::translate("Pictures", "%1 ▸ %2 to play")
                 .arg(MenuWords("munchy::game::ui::GameWindow", "&Game"),
                      MenuWords("munchy::game::ui::GameWindow", "&Start")));
}

}  // namespace munchy::game::ui
