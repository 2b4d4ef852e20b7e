/*
 * Builds the about box and keeps it laid out at a whole-number zoom. The constructor creates the
 * controls once and ends in LayOut, which SetZoom runs again for a new zoom. OpenCentred remembers
 * the owner window and places the box before opening it; each show then goes through
 * PlaceControls, which centres the button, scrolls the credits to the top and gives OK the focus.
 */
#include "game/window/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "game/window/dialog_placement.h"
#include "game/window/picture_scaling.h"
#include "game/window/zoomed_font.h"
#include "platform/fonts.h"

using namespace munchy::platform;

namespace munchy::game::ui {

// The credits in English; the box shows them in the windows' language (the tunes keep their names).
const char* const kCredits = QT_TRANSLATE_NOOP("munchy::game::ui::AboutBox",
                                               "Gulpo, a maze-chase game for the Linux desktop.\n"
                                               "\n"
                                               "Built with C++20, Qt 6 and SDL2_mixer,\n"
                                               "with CMake, Ninja, GoogleTest and Google Benchmark.\n"
                                               "\n"
                                               "Written by the Munchy team:\n"
                                               "  the game rules, the hero and the ghosts,\n"
                                               "  the playfield drawing and the status bar,\n"
                                               "  the windows, menus and dialogs,\n"
                                               "  the sound and music,\n"
                                               "  the pictures, levels and tunes,\n"
                                               "  and the level editor MunED.\n"
                                               "\n"
                                               "Sound effects and music are mixed by SDL2_mixer.\n"
                                               "\n"
                                               "The music files in the audio folder are\n"
                                               "ProTracker modules (.mod): any module player\n"
                                               "can play them outside the game.\n"
                                               "\n"
                                               "The sounds were synthesised for this game.\n"
                                               "\n"
                                               "Music:\n"
                                               "File\tTitle\tAuthor\n"
                                               "worn_all.mod\tGulpo's Theme\tMunchy team\n"
                                               "tune1.mod\tFirst Bite\tMunchy team\n"
                                               "tune2.mod\tCorridor Shuffle\tMunchy team\n"
                                               "tune3.mod\tGhost Waltz\tMunchy team\n"
                                               "tune4.mod\tPower Pill Polka\tMunchy team\n"
                                               "tune5.mod\tMidnight Maze\tMunchy team\n"
                                               "tune6.mod\tCherry Jam\tMunchy team\n"
                                               "tune7.mod\tHaunted Halls\tMunchy team\n"
                                               "tune8.mod\tLast Crumb\tMunchy team\n"
                                               "\n"
                                               "Thank you for playing!");

namespace {

// Sizes at zoom 1, like the plain numbers in LayOut, which multiplies them by the zoom.
constexpr int kTitlePixels = 35;
constexpr int kButtonTop = 224, kButtonWidth = 75, kButtonHeight = 25;
// Wide enough to set the tab-separated columns of the credits' music table apart.
constexpr int kTabStop = 120;

}  // namespace

// Draws the hero at its 1x size; LayOut has it scaled. The image starts with undefined pixels and
// has no transparency, so the white fill is what shows around the disc.
QImage HeroPicture() {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 120, 0), 1));
  p.setBrush(QColor(255, 220, 0));
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock: the mouth opens
  // 60 degrees to the right.
  p.drawPie(QRectF(2, 2, 28, 28), 30 * 16, 300 * 16);
  // Without a pen the eye is a plain black dot; the outline set for the disc would otherwise ring
  // it.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(17, 9), 2, 2);
  return image;
}

AboutBox::AboutBox(QWidget* parent) : OkOnlyDialog(parent) {
  setWindowTitle(tr("About"));
  // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
  // again.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  // Created first: first in the tab order, so it holds the focus.
  okButton_ = new QPushButton(tr("&OK"), this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  pictureFrame_ = new QFrame(this);
  pictureFrame_->setObjectName("pictureFrame");
  pictureFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  picture_ = new QLabel(pictureFrame_);
  picture_->setObjectName("picture");
  picture_->setAccessibleName(tr("Gulpo"));
  picture_->setAccessibleDescription(tr("The hero: a yellow disc with an open mouth, facing right."));

  // Not passed through tr: the game's name stays the same in every language.
  title_ = new QLabel("Gulpo", this);
  title_->setObjectName("title");

  credits_ = new QPlainTextEdit(this);
  credits_->setObjectName("credits");
  credits_->setAccessibleName(tr("Credits"));
  credits_->setReadOnly(true);
  credits_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Unwrapped, so that each line of the music table stays on one row with its columns aligned.
  credits_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab passes the credits by and stays with the button; a click still focuses them, for scrolling
  // by keyboard or copying text.
  credits_->setFocusPolicy(Qt::ClickFocus);
  QPalette pal = credits_->palette();
  // The button colour as background makes the credits look like part of the box instead of a field
  // to type in.
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  credits_->setPalette(pal);
  // kCredits is only marked for translation where it is defined; the lookup happens here.
  credits_->setPlainText(tr(kCredits));
  setFocusProxy(okButton_);
  // Comes last because LayOut uses every control created above.
  LayOut();
}

// An unchanged zoom costs no new layout, and one below 1 is ignored, so the sizes never shrink to
// nothing or turn negative.
void AboutBox::SetZoom(int zoom) {
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

// Works out every place and size afresh from the 1x numbers, never from the current geometry, so
// repeated zoom changes add up no rounding errors.
void AboutBox::LayOut() {
  const int k = zoom_;
  setFixedSize(kClientWidth * k, kClientHeight * k);
  // Halved before scaling, so the place is an exact multiple of the one at 1x: the top goes from
  // 224 to 448 at zoom 2. The left edge is provisional, as PlaceControls sets it again at each
  // show.
  okButton_->setGeometry((kClientWidth / 2 - kButtonWidth / 2) * k, kButtonTop * k, kButtonWidth * k,
                         kButtonHeight * k);
  pictureFrame_->setGeometry(8 * k, 8 * k, 49 * k, 49 * k);
  pictureFrame_->setLineWidth(k);
  // Relative to the frame, its parent: at 1x the picture's corner lies at 16, 16 in the box.
  picture_->setGeometry(8 * k, 8 * k, 32 * k, 32 * k);
  picture_->setPixmap(ZoomedPixmap(HeroPicture(), k, devicePixelRatioF()));
  title_->setGeometry(64 * k, 8 * k, 161 * k, 40 * k);
  QFont titleFont = RoundedBoldFont(kTitlePixels * k);
  titleFont.setItalic(true);
  title_->setFont(titleFont);
  // At 1x the credits end at 64 + 153 = 217, which leaves 7 pixels above the button.
  credits_->setGeometry(8 * k, 64 * k, 409 * k, 153 * k);
  // At 1x the button and the credits keep the window's own font.
  okButton_->setFont(k == 1 ? QFont() : ZoomedFont(font(), k));
  // Scaled from the box's own font, not from the one the credits hold now, which would grow again
  // with each zoom.
  credits_->setFont(k == 1 ? QFont() : ZoomedFont(font(), k));
  credits_->setTabStopDistance(kTabStop * k);
}

// Keeps a pointer to owner, which PlaceControls reads at every show, so owner must live as long as
// the box can be shown. open() returns at once and does not wait for the player's answer.
void AboutBox::OpenCentred(const QWidget& owner) {
  owner_ = &owner;
  // Placed before it is shown: a window manager takes a place given while the window maps as
  // that of the client area, and the frame would then sit a title bar too high.
  move(CentreOver(OuterRect(owner), OuterSize(*this, owner)));
  open();
}

// Runs at each show, so a box opened again starts from the top of the credits with OK focused,
// wherever the player left it.
void AboutBox::showEvent(QShowEvent* event) {
  PlaceControls();
  QDialog::showEvent(event);
}

void AboutBox::PlaceControls() {
  // Across the box's outer width, frame included.
  const int outer = owner_ ? OuterSize(*this, *owner_).width() : OuterRect(*this).width();
  // Only the left edge changes; the height LayOut chose is kept.
  okButton_->move(CentredLeft(outer, okButton_->width()), okButton_->y());
  // Moving the text cursor to the start also scrolls the view back there.
  credits_->moveCursor(QTextCursor::Start);
  okButton_->setFocus();
}

}  // namespace munchy::game::ui
