#include "game/window/about_box.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "game/window/message_dialog.h"
#include "platform/fonts.h"

const char* const kCredits =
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
    "Thank you for playing!";

namespace {

constexpr int kTitlePixels = 35;
constexpr int kButtonTop = 224, kButtonWidth = 75, kButtonHeight = 25;
constexpr int kTabStop = 120;

}  // namespace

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
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(17, 9), 2, 2);
  return image;
}

frmAbout::frmAbout(QWidget* parent) : OkOnlyDialog(parent) {
  setWindowTitle("About");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  // Created first: first in the tab order, so it holds the focus.
  Button1 = new QPushButton("&OK", this);
  Button1->setGeometry(kClientWidth / 2 - kButtonWidth / 2, kButtonTop, kButtonWidth, kButtonHeight);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 49, 49);
  Image1 = new QLabel(Panel1);
  Image1->setGeometry(8, 8, 32, 32);
  Image1->setPixmap(QPixmap::fromImage(HeroPicture()));

  Label1 = new QLabel("Gulpo", this);
  Label1->setGeometry(64, 8, 161, 40);
  QFont title = RoundedBoldFont(kTitlePixels);
  title.setItalic(true);
  Label1->setFont(title);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 64, 409, 153);
  Memo1->setReadOnly(true);
  Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setTabStopDistance(kTabStop);
  Memo1->setFocusPolicy(Qt::ClickFocus);
  QPalette pal = Memo1->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  Memo1->setPalette(pal);
  Memo1->setPlainText(kCredits);
  setFocusProxy(Button1);
}

void frmAbout::ShowCentred(const QWidget& owner) {
  owner_ = &owner;
  // Placed before it is shown: a window manager takes a place given while the window maps as
  // that of the client area, and the frame would then sit a title bar too high.
  move(CentreOver(OuterRect(owner), OuterSize(*this, owner)));
  exec();
  owner_ = nullptr;
}

void frmAbout::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void frmAbout::FormShow() {
  // Across the box's outer width, frame included.
  const int outer = owner_ ? OuterSize(*this, *owner_).width() : OuterRect(*this).width();
  Button1->move(CentredLeft(outer, Button1->width()), Button1->y());
  Memo1->moveCursor(QTextCursor::Start);
  Button1->setFocus();
}
