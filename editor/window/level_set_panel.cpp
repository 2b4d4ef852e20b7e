#include "editor/window/level_set_panel.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocument>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/document/level_set_actions.h"
#include "editor/document/level_thumbnail.h"

namespace munchy::editor::ui {

namespace {

// The panel's width at 1x when its buttons need no more: at 2x the grid and the panel, 1514 and
// 384 pixels with the dock's separator between them, fit a screen 1920 pixels wide, frame and all.
constexpr int kPanelWidth = 192;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A tooltip that shows text as it is written.
QString PlainTip(const std::string& text) { return text.empty() ? QString() : Qt::convertFromPlainText(Q(text)); }

}  // namespace

LevelSetPanel::LevelSetPanel(LevelSetActions& set, QMainWindow& window)
    : QDockWidget(tr("Level Set"), &window), set_(set) {
  setObjectName("LevelSetPanel");
  setFeatures(QDockWidget::NoDockWidgetFeatures);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  title_ = new QLabel(body);
  title_->setObjectName("SetTitle");
  title_->setWordWrap(true);
  title_->setTextFormat(Qt::RichText);
  layout->addWidget(title_);

  list_ = new QListWidget(body);
  list_->setObjectName("SetLevelList");
  list_->setAccessibleName(tr("Levels of the set"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  layout->addWidget(list_, 1);
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { set_.OpenLevel(item->data(Qt::UserRole).toInt()); });
  connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });

  note_ = new QLabel(body);
  note_->setObjectName("SetNote");
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  layout->addWidget(note_);

  auto* buttons = new QGridLayout();
  auto button = [&](const char* name, const QString& caption, int row, int column) {
    auto* b = new QPushButton(caption, body);
    b->setObjectName(name);
    buttons->addWidget(b, row, column);
    return b;
  };
  add_ = button("AddLevelButton", tr("&Add Level"), 0, 0);
  remove_ = button("RemoveLevelButton", tr("Re&move"), 0, 1);
  up_ = button("MoveUpButton", tr("Move &Up"), 1, 0);
  down_ = button("MoveDownButton", tr("Move &Down"), 1, 1);
  layout->addLayout(buttons);
  connect(add_, &QPushButton::clicked, this, [this] { set_.AddLevel(); });
  connect(remove_, &QPushButton::clicked, this, [this] { set_.Remove(SelectedNumber()); });
  connect(up_, &QPushButton::clicked, this, [this] {
    const int n = SelectedNumber();
    if (set_.MoveUp(n)) list_->setCurrentRow(n - 2);
  });
  connect(down_, &QPushButton::clicked, this, [this] {
    const int n = SelectedNumber();
    if (set_.MoveDown(n)) list_->setCurrentRow(n);
  });

  setWidget(body);
  // The margins, the small pictures' size and the width, at 1x.
  SetZoom(1);
  window.addDockWidget(Qt::RightDockWidgetArea, this);
  AddMenuItems(window);
  hide();
}

void LevelSetPanel::AddMenuItems(QMainWindow& window) {
  if (auto* level = window.findChild<QMenu*>("LevelMenu")) {
    level->addSeparator();
    QAction* play = level->addAction(tr("Play &Set From Here"));
    play->setObjectName("PlaySetFromHere");
    play->setShortcut(QKeySequence("Shift+F5"));
    connect(play, &QAction::triggered, this, [this] { set_.PlayFromHere(); });
    QAction* properties = level->addAction(tr("Set P&roperties..."));
    properties->setObjectName("SetProperties");
    connect(properties, &QAction::triggered, this, [this] { set_.EditProperties(); });
  }
  if (auto* edit = window.findChild<QMenu*>("EditMenu")) {
    // The set's renames have their own steps, apart from the level's edits.
    edit->addSeparator();
    QUndoStack& stack = set_.UndoStack();
    QAction* undo = edit->addAction(tr("Undo in &Set"));
    undo->setObjectName("UndoSet");
    QAction* redo = edit->addAction(tr("Redo &in Set"));
    redo->setObjectName("RedoSet");
    // A step's name shows as it is: an "&" in it is no letter of the menu.
    auto plain = [](QString text) { return text.replace('&', "&&"); };
    auto follow = [&stack, undo, redo, plain] {
      undo->setEnabled(stack.canUndo());
      //: %1 is the step's name, as Edit > Undo shows it ("Remove Level").
      undo->setText(stack.canUndo() ? tr("Undo %1 in &Set").arg(plain(stack.undoText())) : tr("Undo in &Set"));
      redo->setEnabled(stack.canRedo());
      //: %1 is the step's name, as Edit > Redo shows it ("Remove Level").
      redo->setText(stack.canRedo() ? tr("Redo %1 &in Set").arg(plain(stack.redoText())) : tr("Redo &in Set"));
    };
    connect(&stack, &QUndoStack::indexChanged, this, follow);
    connect(&stack, &QUndoStack::cleanChanged, this, follow);
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    follow();
  }
}

void LevelSetPanel::FitWidth() {
  // The buttons' words set the width: a caption cut short ("Move U...") hides what it does.
  ensurePolished();
  // Asked afresh after a change of font: until the layout is done again, its rows of buttons
  // keep the sizes they had.
  widget()->layout()->activate();
  setMinimumWidth(0);
  setMaximumWidth(QWIDGETSIZE_MAX);
  setFixedWidth(std::max(kPanelWidth * zoom_, minimumSizeHint().width()));
}

void LevelSetPanel::SetZoom(int factor) {
  zoom_ = factor >= 1 ? factor : 1;
  widget()->layout()->setContentsMargins(QMargins(4, 2, 4, 4) * zoom_);
  list_->setIconSize(QSize((level::kGridColumns + 2) * kThumbnailCell, (level::kGridRows + 2) * kThumbnailCell) *
                     zoom_);
  FitWidth();
  // Every row drawn again at the new size.
  shown_.clear();
  if (hasSet_) Refresh();
}

QPixmap LevelSetPanel::Thumbnail(const level::LevelRows& rows) const {
  const QImage picture = LevelThumbnail(rows);
  // Grown by whole pixels, as the grid and the palette are.
  return QPixmap::fromImage(
      zoom_ == 1 ? picture : picture.scaled(picture.size() * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The answer is kept as well as applied: allowed before a set is open, the panel stays hidden
// until Refresh() finds one.
void LevelSetPanel::Allow(bool allowed) {
  allowed_ = allowed;
  setVisible(hasSet_ && allowed_);
}

void LevelSetPanel::Refresh() {
  const LevelSetModel& model = set_.Model();
  hasSet_ = model.HasSet();
  if (!hasSet_) {
    list_->clear();
    shown_.clear();
    shownDir_.clear();
    shownOpen_ = 0;
    hide();
    return;
  }
  // The name, author and text come from the set's description file, and the paths and reasons
  // from its folder: the title is rich text made of escaped parts, each tooltip plain text made
  // into rich text (a tooltip, like a label, would otherwise guess).
  const level::SetDescription& d = model.Description();
  QString title = "<b>" + Q(d.name).toHtmlEscaped() + "</b>";
  //: The set panel's title: the set's name (in bold) by its author.
  if (!d.author.empty()) title = tr("%1 by %2").arg(title, Q(d.author).toHtmlEscaped());
  // A sentence of the window's language: left to itself, rich text takes its direction from its
  // first letter, the name's, and a Latin name would turn an Arabic title round.
  title_->setText(QString("<div dir=\"%1\">%2</div>").arg(layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr", title));
  title_->setToolTip(PlainTip(d.text));

  // Only the rows whose level changed are drawn again (a save, a rename, a level added or
  // taken out), so the designer's selection stays where it was while the open level does.
  const int open = set_.OpenNumber();
  const std::vector<SetLevel>& levels = model.Levels();
  const bool otherSet = model.Folder() != shownDir_;
  if (otherSet) {
    list_->clear();
    shown_.clear();
  }
  while (list_->count() > static_cast<int>(levels.size())) delete list_->takeItem(list_->count() - 1);
  shown_.resize(std::min(shown_.size(), levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const SetLevel& level = levels[i];
    QListWidgetItem* item = list_->item(static_cast<int>(i));
    if (item == nullptr) {
      item = new QListWidgetItem();
      list_->addItem(item);
    } else if (i < shown_.size() && shown_[i] == level) {
      item = nullptr;
    }
    if (item != nullptr) {
      // The small picture keeps its colours on the selected row too.
      const QPixmap picture = Thumbnail(level.rows);
      QIcon icon(picture);
      icon.addPixmap(picture, QIcon::Selected);
      item->setIcon(icon);
      item->setText(QString("%1  %2").arg(level.number).arg(Q(LevelSetModel::Summary(level))));
      item->setData(Qt::UserRole, level.number);
      item->setToolTip(PlainTip(level.readable ? level.picturePath : level.error));
    }
    QListWidgetItem* row = list_->item(static_cast<int>(i));
    QFont font = list_->font();
    font.setBold(level.number == open);
    row->setFont(font);
  }
  shown_ = levels;
  if (open > 0 && (otherSet || open != shownOpen_)) list_->setCurrentRow(open - 1);
  shownDir_ = model.Folder();
  shownOpen_ = open;

  const level::SetListing& listing = model.Listing();
  QStringList notes;
  if (!listing.unplayed.empty()) {
    QStringList numbers;
    for (int n : listing.unplayed) numbers << QString::number(n);
    notes << tr("Not played (after a gap or half a pair): %1").arg(numbers.join(", "));
  }
  note_->setText(notes.join("\n"));
  note_->setVisible(!notes.isEmpty());
  UpdateButtons();
  setVisible(allowed_);
}

// 0 can stand for no selection because level numbers start at 1.
int LevelSetPanel::SelectedNumber() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Takes the row count as the last level's number: of five levels, level 1 can't move up and level
// 5 can't move down. With nothing selected n is 0 and all three are disabled; Add Level is left as
// it is.
void LevelSetPanel::UpdateButtons() {
  const int n = SelectedNumber();
  const int count = list_->count();
  up_->setEnabled(n > 1);
  down_->setEnabled(n >= 1 && n < count);
  remove_->setEnabled(n >= 1);
}

}  // namespace munchy::editor::ui
