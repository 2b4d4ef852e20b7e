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
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setGeometry(k < 8 ? 8 : 56, 8 + 48 * (k % 8), 41, 41);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString("Tool %1").arg(HexDigit(k)));
    if (const Bitmap* glyph = tiles.Glyph(k)) {
      button->setIcon(QIcon(GlyphPixmap(*glyph)));
      button->setIconSize(QSize(glyph->Width(), glyph->Height()));
    } else {
      button->setText(QString(QChar(HexDigit(k))));
    }
    group_->addButton(button, k);
    buttons_[static_cast<size_t>(k)] = button;
  }
  buttons_[0]->setChecked(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { emit ToolChosen(HexDigit(id)); });
}

void TilePalette::ShowTool(char code) {
  const int tool = QString(QChar(code)).toInt(nullptr, 16);
  if (tool >= 0 && tool < 16 && !buttons_[static_cast<size_t>(tool)]->isChecked())
    buttons_[static_cast<size_t>(tool)]->setChecked(true);
}

}  // namespace munchy::editor::ui
