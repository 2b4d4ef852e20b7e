#include "editor/window/tile_palette.h"

#include <QButtonGroup>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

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
    button->setToolTip(QString("Tool %1").arg(HexDigit(k)));
    if (const Bitmap* glyph = tiles.Glyph(k))
      glyphs_[static_cast<size_t>(k)] = GlyphPixmap(*glyph);
    else
      button->setText(QString(QChar(HexDigit(k))));
    group_->addButton(button, k);
    buttons_[static_cast<size_t>(k)] = button;
  }
  SetZoom(1);
  buttons_[0]->setChecked(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { emit ToolChosen(HexDigit(id)); });
}

void TilePalette::SetZoom(int factor) {
  const int z = factor >= 1 && factor <= 3 ? factor : 1;
  for (int k = 0; k < 16; ++k) {
    QToolButton* button = buttons_[static_cast<size_t>(k)];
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
  if (tool >= 0 && tool < 16 && !buttons_[static_cast<size_t>(tool)]->isChecked())
    buttons_[static_cast<size_t>(tool)]->setChecked(true);
}

}  // namespace munchy::editor::ui
