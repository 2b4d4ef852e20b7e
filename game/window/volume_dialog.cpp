/*
 * Builds a modal box with one slider row for effects and one for music, and reports each move by
 * signal while it is open. The sliders hold the only copy of the volumes: the figures and
 * Volumes() are read from them. Moves by the user go out as signals, while SetVolumes sets the
 * sliders silently. A change of zoom goes through LayOut, which sizes everything again from the
 * factor.
 */
#include "game/window/volume_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace munchy::game::ui {

namespace {

// In pixels at zoom 1; LayOut multiplies it, so zoom 2 gives 480.
constexpr int kSliderWidth = 240;
// A key press moves a slider this far; Page Up and Page Down twice as far.
constexpr int kSliderStep = 5;

}  // namespace

VolumeDialog::VolumeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Volume"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  grid_ = new QGridLayout;
  // The first two fields are references to the member pointers, so the loop below fills effects_,
  // music_ and their figures themselves.
  struct Row {
    QSlider*& slider;
    QLabel*& figure;
    QString label, accessible, name, figureName;
  };
  const Row rows[] = {
      {effects_, effectsFigure_, tr("&Effects:"), tr("Effects volume"), "effectsVolume", "effectsFigure"},
      {music_, musicFigure_, tr("&Music:"), tr("Music volume"), "musicVolume", "musicFigure"},
  };
  int row = 0;
  for (const Row& r : rows) {
    auto* label = new QLabel(r.label, this);
    r.slider = new QSlider(Qt::Horizontal, this);
    r.slider->setObjectName(r.name);
    r.slider->setRange(0, keep::Volumes::kFull);
    r.slider->setSingleStep(kSliderStep);
    r.slider->setPageStep(2 * kSliderStep);
    r.slider->setTickPosition(QSlider::TicksBelow);
    r.slider->setTickInterval(keep::Volumes::kFull / 4);
    r.slider->setValue(keep::Volumes::kFull);
    r.slider->setAccessibleName(r.accessible);
    label->setBuddy(r.slider);
    r.figure = new QLabel(this);
    r.figure->setObjectName(r.figureName);
    r.figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(label, row, 0);
    grid_->addWidget(r.slider, row, 1);
    grid_->addWidget(r.figure, row, 2);
    ++row;
  }
  layout->addLayout(grid_);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->setObjectName("buttons");
  box->button(QDialogButtonBox::Ok)->setAccessibleName(tr("Keep these volumes"));
  box->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Put the volumes back"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  // The dialog keeps to its layout's size hint, so it follows the widths LayOut sets and cannot be
  // resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Connected only now that both rows exist: ShowFigures and Volumes() read both sliders, and
  // music_ is still null while the first row is made.
  connect(effects_, &QSlider::valueChanged, this, [this] {
    ShowFigures();
    emit VolumesChanged(Volumes());
    // While the pointer drags it, the effect waits for the slider to be let go.
    if (!effects_->isSliderDown()) emit EffectsTried();
  });
  connect(effects_, &QSlider::sliderReleased, this, &VolumeDialog::EffectsTried);
  connect(music_, &QSlider::valueChanged, this, [this] {
    ShowFigures();
    emit VolumesChanged(Volumes());
    emit MusicTried();
  });
  zoomed_.Remember(*this);
  // The starting values were set before the handlers were connected, so the figures are still
  // empty here.
  ShowFigures();
  LayOut();
}

void VolumeDialog::SetVolumes(const keep::Volumes& volumes) {
  for (auto [slider, value] : {std::pair{effects_, volumes.effects}, std::pair{music_, volumes.music}}) {
    // Blocking also keeps the handlers above from running, hence the ShowFigures call after the
    // loop. The slider clamps a value outside its range.
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
  }
  ShowFigures();
}

keep::Volumes VolumeDialog::Volumes() const { return keep::Volumes{effects_->value(), music_->value()}; }

void VolumeDialog::ShowFigures() {
  for (auto [figure, slider] : {std::pair{effectsFigure_, effects_}, std::pair{musicFigure_, music_}})
    figure->setText(tr("%1 %", "a volume in percent").arg(slider->value()));
}

void VolumeDialog::SetZoom(int zoom) {
  // The constructor has already laid out for factor 1, so SetZoom(1) on a new dialog does nothing.
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

void VolumeDialog::LayOut() {
  const int k = zoom_;
  grid_->setSpacing(zoomed_.Apply(*this, k));
  // Room for the widest figure, "100 %", at the font of the factor.
  const int figureWidth = QFontMetrics(font()).horizontalAdvance(tr("%1 %", "a volume in percent").arg(100));
  for (QSlider* slider : {effects_, music_}) slider->setFixedWidth(kSliderWidth * k);
  // With room for the widest figure, the column keeps its width as "100 %" shrinks to "5 %".
  for (QLabel* figure : {effectsFigure_, musicFigure_}) figure->setMinimumWidth(figureWidth);
}

}  // namespace munchy::game::ui
