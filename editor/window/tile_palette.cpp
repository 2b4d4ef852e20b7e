#include "editor/window/tile_palette.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolButton>

#include "editor/document/cell_words.h"
#include "editor/document/tile_set.h"
#include "level/cells.h"
#include "platform/qt_image.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor::ui {

namespace {

// A palette glyph: the picture with its bottom-left colour see-through, as a speed button
// shows it.
QPixmap GlyphPixmap(const Bitmap& glyph) {
  QImage image = ToQImage(glyph).convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel is read before the loop, which clears that pixel too. ARGB32 makes each
  // pixel one QRgb, as the scan line cast needs, and 0 is fully transparent.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return QPixmap::fromImage(image);
}

}  // namespace

TilePalette::TilePalette(QWidget* panel, const TileSet& tiles) : QObject(panel) {
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (int k = 0; k < 16; ++k) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString("TileButton%1").arg(k));
    // The tiles stand in the order of their codes, whichever way a translation is written.
    button->setLayoutDirection(Qt::LeftToRight);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    // What it paints, and its key on the grid.
    button->setAccessibleName(ToolName(k));
    button->setAccessibleDescription(ToolDescription(k));
    button->setToolTip(tr("%1 (key %2)").arg(ToolName(k)).arg(QChar(HexDigit(k))));
    button->installEventFilter(this);
    if (const Bitmap* glyph = tiles.Glyph(k))
      glyphs_[static_cast<size_t>(k)] = GlyphPixmap(*glyph);
    else
      button->setText(QString(QChar(HexDigit(k))));
    group_->addButton(button, k);
    buttons_[static_cast<size_t>(k)] = button;
  }
  SetZoom(1);
  buttons_[0]->setChecked(true);
  SetTabStop(0);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    SetTabStop(id);
    emit ToolChosen(HexDigit(id));
  });
}

void TilePalette::SetTabStop(int index) {
  tabStop_ = index;
  for (int k = 0; k < 16; ++k)
    buttons_[static_cast<size_t>(k)]->setFocusPolicy(k == index ? Qt::TabFocus : Qt::NoFocus);
}

int TilePalette::ButtonIndex(const QObject* object) const {
  for (int k = 0; k < 16; ++k)
    if (buttons_[static_cast<size_t>(k)] == object) return k;
  return -1;
}

std::vector<QWidget*> TilePalette::FocusChain() const { return {buttons_.begin(), buttons_.end()}; }

bool TilePalette::eventFilter(QObject* watched, QEvent* event) {
  const int k = ButtonIndex(watched);
  if (k < 0) return false;
  if (event->type() == QEvent::FocusOut) {
    // Leaving the palette, Tab comes back to the tool in use.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason) SetTabStop(group_->checkedId());
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  // Two columns of eight, whichever way the window is written: codes 0 to 7, then 8 to F.
  int to = -1;
  switch (key->key()) {
    case Qt::Key_Up: to = k % 8 > 0 ? k - 1 : -1; break;
    case Qt::Key_Down: to = k % 8 < 7 ? k + 1 : -1; break;
    case Qt::Key_Left: to = k >= 8 ? k - 8 : -1; break;
    case Qt::Key_Right: to = k < 8 ? k + 8 : -1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: buttons_[static_cast<size_t>(k)]->click(); return true;
    default: return false;
  }
  if (to >= 0) {
    SetTabStop(to);
    buttons_[static_cast<size_t>(to)]->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

void TilePalette::Pick(char code) {
  const int tool = QString(QChar(code)).toInt(nullptr, 16);
  if (tool >= 0 && tool < 16) buttons_[static_cast<size_t>(tool)]->click();
}

void TilePalette::SetZoom(int factor) {
  // A factor outside 1 to 3 becomes 1, not the nearest limit: 4 gives 1.
  const int z = factor >= 1 && factor <= 3 ? factor : 1;
  for (int k = 0; k < 16; ++k) {
    QToolButton* button = buttons_[static_cast<size_t>(k)];
    // For k = 10 at factor 2: right column, third row, so x = 112, y = (8 + 96) * 2 = 208 and the
    // side is 82.
    button->setGeometry((k < 8 ? 8 : 56) * z, (8 + 48 * (k % 8)) * z, 41 * z, 41 * z);
    const QPixmap& glyph = glyphs_[static_cast<size_t>(k)];
    if (glyph.isNull()) continue;
    // Scaled here, by whole pixels: an icon left to grow itself would be blurred.
    const QSize size = glyph.size() * z;
    button->setIcon(QIcon(z == 1 ? glyph : glyph.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    button->setIconSize(size);
  }
}

void TilePalette::ShowTool(char code) {
  const int tool = QString(QChar(code)).toInt(nullptr, 16);
  if (tool < 0 || tool >= 16) return;
  if (!buttons_[static_cast<size_t>(tool)]->isChecked()) buttons_[static_cast<size_t>(tool)]->setChecked(true);
  // Where no button of the palette holds the keyboard, Tab comes to the tool in use.
  bool inside = false;
  for (const QToolButton* b : buttons_) inside = inside || b->hasFocus();
  if (!inside) SetTabStop(tool);
}

}  // namespace munchy::editor::ui
