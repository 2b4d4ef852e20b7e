#include "editor/window/zoom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "editor/document/grid_painter.h"
#include "editor/window/grid_view.h"
#include "editor/window/level_set_panel.h"
#include "editor/window/tile_palette.h"
#include "editor/window/tool_buttons.h"

namespace munchy::editor::ui {

namespace {

// The 1x layout: the tool panel, a gap, the grid and a line after it.
constexpr int kClientWidth = 757;
constexpr int kClientHeight = kGridHeight;
constexpr int kPanelWidth = 105;
constexpr int kGridLeft = 107;
// The frame a window manager adds, until the window shows and its own can be measured.
constexpr QSize kFrameGuess(12, 40);

// The window's font, factor times larger (at 1x the widget takes it again, as it was built).
void ScaleFont(QWidget& widget, int factor) {
  widget.setFont(QFont());
  if (factor > 1) {
    QFont font = widget.font();
    if (font.pixelSize() > 0)
      font.setPixelSize(font.pixelSize() * factor);
    else
      font.setPointSizeF(font.pointSizeF() * factor);
    widget.setFont(font);
  }
}

// Places a panel widget as the 1x layout puts it, factor times larger, its text too.
void Place(QWidget* widget, const QRect& at1x, int factor, bool sized) {
  if (!widget) return;
  if (sized)
    widget->setGeometry(at1x.x() * factor, at1x.y() * factor, at1x.width() * factor, at1x.height() * factor);
  else
    widget->move(at1x.topLeft() * factor);
  ScaleFont(*widget, factor);
  if (!sized) widget->adjustSize();
}

}  // namespace

ZoomMenu::ZoomMenu(QMainWindow& window, QWidget& client, QWidget& panel, GridView& grid, TilePalette& palette,
                   std::function<QRect()> area)
    : QObject(&window),
      window_(window),
      client_(client),
      panel_(panel),
      grid_(grid),
      palette_(palette),
      area_(std::move(area)) {
  QMenu* view = window.menuBar()->findChild<QMenu*>("ViewMenu");
  if (!view) {
    view = window.menuBar()->addMenu(tr("&View"));
    view->setObjectName("ViewMenu");
  } else if (!view->actions().isEmpty()) {
    view->addSeparator();
  }
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (int factor = 1; factor <= kMaxZoom; ++factor) {
    QAction* item = view->addAction(tr("Zoom &%1x").arg(factor));
    item->setObjectName(QString("Zoom%1x").arg(factor));
    item->setCheckable(true);
    group->addAction(item);
    items_[static_cast<size_t>(factor - 1)] = item;
    connect(item, &QAction::triggered, this, [this, factor] {
      if (!Fits(factor)) {
        ShowItems();
        return;
      }
      settings_.SetZoom(factor);
      Apply(factor);
    });
  }
  // The window may have moved to another screen since the menu last showed.
  connect(view, &QMenu::aboutToShow, this, &ZoomMenu::ShowItems);
  // The remembered factor, or the largest that fits this screen; the choice itself is kept for
  // a larger screen.
  FitRemembered();
  window.installEventFilter(this);
}

void ZoomMenu::FitRemembered() {
  int factor = settings_.Zoom();
  while (factor > 1 && !Fits(factor)) --factor;
  if (factor != zoom_ || grid_.Zoom() != factor)
    Apply(factor);
  else
    ShowItems();
}

bool ZoomMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) {
    if (!watchingScreen_ && window_.windowHandle()) {
      watchingScreen_ = true;
      connect(window_.windowHandle(), &QWindow::screenChanged, this, &ZoomMenu::FitRemembered);
    }
    FitRemembered();
  }
  return QObject::eventFilter(watched, event);
}

bool ZoomMenu::Fits(int factor) const {
  if (factor == 1) return true;
  if (factor < 1 || factor > kMaxZoom) return false;
  const QRect area = area_();
  QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  if (!window_.isVisible() || frame.isEmpty()) frame = kFrameGuess;
  // The menu bar, whose menus do not zoom but whose tool buttons do; the set panel is left out,
  // as the window hides it where there is no room beside the grid.
  const ToolButtons* buttons = window_.findChild<ToolButtons*>("ToolButtons");
  const QSize chrome(
      0, buttons ? buttons->MenuBarHeight(factor) : window_.menuBar()->heightForWidth(kClientWidth * factor));
  const QSize needed = QSize(kClientWidth, kClientHeight) * factor + chrome + frame;
  return needed.width() <= area.width() && needed.height() <= area.height();
}

void ZoomMenu::Apply(int factor) {
  zoom_ = factor >= 1 && factor <= kMaxZoom ? factor : 1;
  const int z = zoom_;
  grid_.SetZoom(z);
  grid_.move(kGridLeft * z, 0);
  palette_.SetZoom(z);
  panel_.setGeometry(0, 0, kPanelWidth * z, kClientHeight * z);
  Place(panel_.findChild<QLabel*>("ArrowColourLabel"), QRect(8, 392, 0, 0), z, false);
  Place(panel_.findChild<QPushButton*>("ArrowColourButton"), QRect(8, 408, 41, 41), z, true);
  Place(panel_.findChild<QLabel*>("ArrowColourSwatch"), QRect(56, 408, 41, 41), z, true);
  if (auto* buttons = window_.findChild<ToolButtons*>("ToolButtons")) buttons->SetZoom(z);
  if (auto* setPanel = window_.findChild<LevelSetPanel*>("LevelSetPanel")) {
    ScaleFont(*setPanel, z);
    setPanel->SetZoom(z);
  }
  client_.setFixedSize(kClientWidth * z, kClientHeight * z);
  ShowItems();
  // The window takes its new size now (and keeps itself on the screen as it does).
  if (window_.isVisible() && window_.layout()) window_.layout()->activate();
  emit Applied(z);
}

void ZoomMenu::ShowItems() {
  for (int factor = 1; factor <= kMaxZoom; ++factor) {
    QAction* item = items_[static_cast<size_t>(factor - 1)];
    item->setEnabled(Fits(factor));
    item->setChecked(factor == zoom_);
  }
}

}  // namespace munchy::editor::ui
