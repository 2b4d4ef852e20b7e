#include "editor/window/caption_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace munchy::editor::ui {

namespace {

// The width a box was last given room for, so that a box shown again gets no second row.
constexpr const char* kFloorProperty = "captionWidthFloor";

// A row of no height across layout, width pixels wide, that its other rows cannot narrow; false
// for a layout of another kind.
bool AddFloor(QLayout& layout, int width) {
  if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
    return true;
  }
  if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
    form->setItem(form->rowCount(), QFormLayout::SpanningRole,
                  new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    return true;
  }
  auto* box = qobject_cast<QBoxLayout*>(&layout);
  if (!box) return false;
  if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop) {
    box->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
  } else {
    // Side by side, the items' widths add up: the floor makes up the difference.
    const QMargins margins = layout.contentsMargins();
    const int now = box->totalMinimumSize().width() - margins.left() - margins.right();
    if (width > now) box->addItem(new QSpacerItem(width - now, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
  }
  return true;
}

}  // namespace

CaptionFit::CaptionFit(QObject& owner) : QObject(&owner) { qApp->installEventFilter(this); }

CaptionFit::~CaptionFit() {
  if (qApp) qApp->removeEventFilter(this);
}

int CaptionFit::CaptionWidth(const QWidget& box) {
  // The title-bar font Qt's own message boxes measure their captions in, bold as most window
  // managers draw a caption.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics title(font);
  // Beside the caption the bar holds the window's menu and up to three buttons (minimise,
  // maximise, close), each a square of the bar's height, with half a square at either end.
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  return title.horizontalAdvance(box.windowTitle()) + 5 * bar;
}

void CaptionFit::Widen(QWidget& box) {
  const int need = CaptionWidth(box);
  if (box.property(kFloorProperty).toInt() >= need) return;
  box.setProperty(kFloorProperty, need);
  if (QLayout* layout = box.layout()) {
    const QMargins margins = layout->contentsMargins();
    // A box that sizes itself as it shows (a message box sets a fixed size from its layout)
    // keeps the floor too.
    if (layout->totalMinimumSize().width() < need && AddFloor(*layout, need - margins.left() - margins.right()))
      layout->activate();
  }
  box.setMinimumWidth(std::max(box.minimumWidth(), std::min(need, box.maximumWidth())));
  if (box.width() < need) box.resize(std::min(need, box.maximumWidth()), box.height());
}

bool CaptionFit::eventFilter(QObject* watched, QEvent* event) {
  // Before the dialog's own show handling, which centres it over its parent by its width.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* box = static_cast<QWidget*>(watched);
    if (box->isWindow() && qobject_cast<QDialog*>(box)) Widen(*box);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace munchy::editor::ui
