#include "game/window/status_labels.h"

#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include "platform/fonts.h"

namespace munchy::game::ui {

namespace {

struct LabelDesign {
  int left, top, width;
  Qt::Alignment align;
  QColor colour;
  const char* text;
  const char* name;  // its object name, by which tests find it
};

// In the order of StatusLabel. The countdown sizes itself to its text.
constexpr int kLabelHeight = 22;
const std::array<LabelDesign, kStatusLabelCount> kLabelDesigns{{
    {48, 460, 97, Qt::AlignRight, QColor(0, 0, 255), "000/000", "PillsLabel"},
    {232, 460, 22, Qt::AlignHCenter, QColor(0, 0, 255), "1", "LevelLabel"},
    {338, 460, 20, Qt::AlignHCenter, QColor(0, 0, 255), "3", "LivesLabel"},
    {440, 460, 193, Qt::AlignRight, QColor(0, 0, 255), "0", "ScoreLabel"},
    {0, 0, 0, Qt::AlignLeft, QColor(255, 0, 0), "0", "PowerLabel"},
}};

// 14 points at 96 dots per inch.
constexpr int kLabelFontPixels = 19;

// High Contrast: white figures and a yellow countdown on black (21:1 and 19.6:1, where the
// original blue on black is 2.4:1), the countdown half as large again in a frame of its colour.
const QColor kContrastFigures(255, 255, 255);
const QColor kContrastCountdown(255, 255, 0);
constexpr int kContrastCountdownPixels = kLabelFontPixels * 3 / 2;
constexpr int kContrastFrame = 2;  // the frame's width and the room inside it, at 1x

}  // namespace

StatusLabels::StatusLabels(QWidget& view) : font_(platform::RoundedBoldFont(kLabelFontPixels)) {
  for (int i = 0; i < kStatusLabelCount; ++i) {
    const LabelDesign& d = kLabelDesigns[i];
    auto* label = new QLabel(&view);
    label->setObjectName(d.name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(d.align | Qt::AlignTop);
    label->setAutoFillBackground(true);
    if (i == PowerLabel) label->hide();
    labels_[i] = label;
    SetText(static_cast<StatusLabel>(i), QString::fromLatin1(d.text));
  }
  Style();
}

void StatusLabels::LayOut(QPoint origin, int zoom) {
  origin_ = origin;
  zoom_ = zoom;
  Style();
}

void StatusLabels::SetHighContrast(bool on) {
  if (on == highContrast_) return;
  highContrast_ = on;
  Style();
}

void StatusLabels::Style() {
  for (int i = 0; i < kStatusLabelCount; ++i) {
    const LabelDesign& d = kLabelDesigns[i];
    QLabel* label = labels_[i];
    const bool countdown = i == PowerLabel;
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, !highContrast_ ? d.colour : countdown ? kContrastCountdown : kContrastFigures);
    label->setPalette(pal);
    QFont font = font_;
    font.setPixelSize((highContrast_ && countdown ? kContrastCountdownPixels : kLabelFontPixels) * zoom_);
    label->setFont(font);
    const QPoint at = origin_ + QPoint(d.left, d.top) * zoom_;
    if (countdown) {
      // The frame is drawn in the text's colour.
      label->setFrameStyle(highContrast_ ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      label->setLineWidth(highContrast_ ? kContrastFrame * zoom_ : 1);
      label->setMargin(highContrast_ ? kContrastFrame * zoom_ : 0);
      label->move(at);
      label->adjustSize();
    } else {
      label->setGeometry(QRect(at, QSize(d.width, kLabelHeight) * zoom_));
    }
  }
}

void StatusLabels::SetText(StatusLabel label, const QString& text) {
  QLabel* l = labels_[label];
  l->setText(text);
  if (label == PowerLabel) l->adjustSize();

  // What the figure counts, in words; a text that is not the figure expected is read as it is.
  QString name;
  bool ok = false;
  switch (label) {
    case PillsLabel: {
      const QStringList parts = text.split('/');
      bool eaten = false, total = false;
      if (parts.size() == 2) name = tr("Pills: %1 of %2").arg(parts[0].toInt(&eaten)).arg(parts[1].toInt(&total));
      if (!eaten || !total) name = tr("Pills: %1").arg(text);
      break;
    }
    case LevelLabel: name = tr("Level: %1").arg(text); break;
    case LivesLabel: name = tr("Lives: %1").arg(text); break;
    case ScoreLabel: name = tr("Score: %1").arg(text); break;
    case PowerLabel: {
      const int seconds = text.toInt(&ok);
      // English loads no translation: each source text is right as it stands, for one and for many.
      if (!ok)
        name = tr("Power: %1").arg(text);
      else if (seconds == 1)
        name = tr("Power: %n second", nullptr, seconds);
      else
        name = tr("Power: %n seconds", nullptr, seconds);
      break;
    }
  }
  // Qt tells a screen reader of every new name it is given: only a real change is one.
  if (l->accessibleName() != name) l->setAccessibleName(name);
}

QString StatusLabels::Text(StatusLabel label) const { return labels_[label]->text(); }

void StatusLabels::SetPowerVisible(bool visible) { labels_[PowerLabel]->setVisible(visible); }

bool StatusLabels::PowerVisibleTo(const QWidget& window) const { return labels_[PowerLabel]->isVisibleTo(&window); }

}  // namespace munchy::game::ui
