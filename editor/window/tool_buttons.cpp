#include "editor/window/tool_buttons.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <utility>

namespace munchy::editor::ui {

namespace {

// Between two groups of buttons, at 1x.
constexpr int kGap = 6;

// The picture of a button whose file is missing: the action's key, drawn as a letter the
// picture's size.
QImage KeyLetter(const QAction& action, const QFont& font) {
  QImage image(ToolButtons::kIconSide, ToolButtons::kIconSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(ToolButtons::kIconSide - 3);
  p.setFont(bold);
  p.setPen(Qt::black);
  p.drawText(image.rect(), Qt::AlignCenter, action.shortcut().toString(QKeySequence::NativeText).left(1));
  p.end();
  return image;
}

}  // namespace

ToolButtons::ToolButtons(QMenuBar& bar, std::string iconDir) : QWidget(&bar), bar_(bar), iconDir_(std::move(iconDir)) {
  setObjectName("ToolButtons");
  bar.setCornerWidget(this, Qt::TopRightCorner);
}

void ToolButtons::Add(QAction* action, const QString& iconFile, const QString& accessibleName) {
  auto* button = new QToolButton(this);
  button->setObjectName(action->objectName() + "Button");
  // The picture is the button's alone: the menu's items keep their words.
  action->setIconVisibleInMenu(false);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  // The keys stay with the grid when a button is clicked; Tab reaches it, and Space presses it.
  button->setFocusPolicy(Qt::TabFocus);
  button->setAccessibleName(accessibleName);
  QImage picture(QString::fromStdString(iconDir_) + iconFile);
  if (picture.size() != QSize(kIconSide, kIconSide)) picture = KeyLetter(*action, font());
  buttons_.push_back({button, picture.convertToFormat(QImage::Format_ARGB32), gapNext_});
  gapNext_ = false;
  SetZoom(zoom_);
}

void ToolButtons::AddGap() { gapNext_ = !buttons_.empty(); }

void ToolButtons::SetZoom(int factor) {
  zoom_ = factor >= 1 ? factor : 1;
  hintZoom_ = zoom_;
  for (Button& b : buttons_) {
    // Scaled here, by whole pixels: an icon left to grow itself would be blurred. The picture
    // is the action's, as a button takes its action's picture each time the action changes.
    const QSize size = b.picture.size() * zoom_;
    QIcon icon(QPixmap::fromImage(b.picture));
    if (zoom_ > 1)
      icon.addPixmap(QPixmap::fromImage(b.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    b.button->defaultAction()->setIcon(icon);
    b.button->setIconSize(size);
  }
  Place();
}

int ToolButtons::MenuBarHeight(int factor) const {
  // The bar asks its corner for its size each time: asked here with the row as it would be at
  // factor, it answers for that factor, nothing moved.
  hintZoom_ = factor;
  const int height = bar_.heightForWidth(bar_.width());
  hintZoom_ = zoom_;
  return height;
}

QSize ToolButtons::RowSize(int factor) const {
  int width = 0;
  for (const Button& b : buttons_) width += (b.gapBefore ? kGap : 0) + kButtonSide;
  return QSize(width, buttons_.empty() ? 0 : kButtonSide) * factor;
}

QSize ToolButtons::sizeHint() const { return RowSize(hintZoom_); }

void ToolButtons::Place() {
  const int side = kButtonSide * zoom_;
  int x = 0;
  for (Button& b : buttons_) {
    if (b.gapBefore) x += kGap * zoom_;
    b.button->setGeometry(x, 0, side, side);
    x += side;
  }
  setFixedSize(RowSize(zoom_));
  updateGeometry();
}

}  // namespace munchy::editor::ui
