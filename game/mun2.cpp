/*
 * Shows a modal message with a caption, a picture and an OK button, placed over the middle of its
 * owner window. ShowMessage has Prepare fill in and place the dialog, then runs it until it is
 * closed; showing it centres the controls again and gives OK the focus. The geometry helpers count
 * the window frame as part of a window's size, and fall back on the owner's frame while the dialog
 * has none of its own.
 */
#include "game/mun2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <array>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/qt_image.h"
#include "platform/window_frame.h"

namespace {

// The position in the table is the MessageKind value, so the rows must stay in step with that
// enum. The picture is a bare file name that Prepare puts behind the images folder.
struct Message {
  const char* picture;
  const char* caption;
  const char* text;
};

// In the order of MessageKind.
const std::array<Message, 4> kMessages{{
    {"dl_lostlife.bmp", "Oh Dear!", "Eaten by a hungry ghost!"},
    {"dl_died.bmp", "Oh Dear!", "Gulpo's quest has ended!"},
    {"dl_lcomp.bmp", "Congratulations!", "Level Completed!"},
    {"dl_gcomp.bmp", "Congratulations!", "Game Completed!"},
}};

constexpr int kMemoHeight = 65;
constexpr int kImageTop = 80, kImageWidth = 257, kImageHeight = 249;
constexpr int kButtonTop = 336, kButtonWidth = 105, kButtonHeight = 41;
constexpr int kMemoFontPixels = 19;

}  // namespace

// Each size is halved by itself, rounding down: an owner at left 100 and 800 wide with an inner
// width of 257 gives 100 + 400 - 128 = 372. An inner size larger than the owner's gives a point
// outside the owner.
QPoint CentreOver(const QRect& owner, const QSize& inner) {
  return {owner.left() + owner.width() / 2 - inner.width() / 2, owner.top() + owner.height() / 2 - inner.height() / 2};
}

QRect OuterRect(const QWidget& window) {
  // The window manager's own word on the frame: Qt's record of it can stay empty when the
  // frame came after the window was placed.
  return window.geometry().marginsAdded(WindowFrameExtents(window));
}

QSize OuterSize(const QWidget& window, const QWidget& owner) {
  const QMargins own = WindowFrameExtents(window);
  // Empty margins are taken to mean that the frame is not known yet, even when the window already
  // exists.
  if (window.testAttribute(Qt::WA_WState_Created) && !own.isNull())
    return window.geometry().marginsAdded(own).size();
  // Not yet framed by the window system: assume the owner's frame.
  return window.geometry().marginsAdded(WindowFrameExtents(owner)).size();
}

int CentredLeft(int outerWidth, int width) { return outerWidth / 2 - width / 2; }

void OkOnlyDialog::closeEvent(QCloseEvent* event) {
  // A hidden box may close; a shown one waits for OK.
  if (isVisible())
    event->ignore();
  else
    event->accept();
}

frmDialog::frmDialog(QWidget* parent) : OkOnlyDialog(parent) {
  // With CustomizeWindowHint only the hints named here apply, so the title bar is asked for
  // without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  Memo1 = new QTextEdit(this);
  Memo1->setGeometry(0, 0, kClientWidth, kMemoHeight);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  // The memo takes no focus, which leaves the keyboard to the OK button.
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setFont(NarrowBoldFont(kMemoFontPixels));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = Memo1->palette();
  // QTextEdit fills its background from the Base role, so this is the one to change to give the
  // memo the Button colour.
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  Memo1->setPalette(pal);

  Image = new QLabel(this);
  Image->setGeometry(0, kImageTop, kImageWidth, kImageHeight);
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image->setWordWrap(true);

  Button1 = new QPushButton("OK", this);
  Button1->setGeometry(0, kButtonTop, kButtonWidth, kButtonHeight);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(Button1);
  CentreControls();
}

// The memo, the stored owner and the position change even when the kind is refused. The owner is
// kept by pointer and used again by CentreControls, so it must outlive later showings of the
// dialog.
bool frmDialog::Prepare(MessageKind kind, const QWidget& owner, const std::string& imagesDir) {
  Memo1->clear();
  owner_ = &owner;
  move(CentreOver(OuterRect(owner), OuterSize(*this, owner)));
  if (kind < 0 || static_cast<std::size_t>(kind) >= kMessages.size()) return false;
  const Message& m = kMessages[kind];
  Bitmap picture;
  std::string error;
  // The parts are joined as they are, so imagesDir must end with a slash.
  const std::string path = imagesDir + m.picture;
  if (ReadPictureFile(path, picture, error)) {
    Image->setPixmap(QPixmap::fromImage(ToQImage(picture)));
  } else {
    // The message still shows; the picture area says which picture is missing and why.
    const std::string why = path + ": " + error;
    // A QLabel holds either a pixmap or a text, so this also removes the picture of an earlier
    // message.
    Image->setText(QString::fromStdString(why));
    std::fprintf(stderr, "Gulpo: %s\n", why.c_str());
  }
  setWindowTitle(m.caption);
  Memo1->append(m.text);
  // Alignment applies to the selected paragraphs, hence the selection first. It is then cleared on
  // a copy of the cursor, which must be set back or the text would stay highlighted.
  Memo1->selectAll();
  Memo1->setAlignment(Qt::AlignHCenter);
  QTextCursor c = Memo1->textCursor();
  c.clearSelection();
  Memo1->setTextCursor(c);
  return true;
}

bool frmDialog::ShowMessage(MessageKind kind, const QWidget& owner, const std::string& imagesDir) {
  if (!Prepare(kind, owner, imagesDir)) return false;
  exec();
  return true;
}

void frmDialog::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Runs at every showing, before the base class handles the event, because the frame sizes may have
// changed since the controls were last placed.
void frmDialog::FormShow() {
  CentreControls();
  Button1->setFocus();
}

void frmDialog::CentreControls() {
  // Across the dialog's outer width, frame included.
  const int outer = owner_ ? OuterSize(*this, *owner_).width() : OuterRect(*this).width();
  Image->move(CentredLeft(outer, Image->width()), Image->y());
  Button1->move(CentredLeft(outer, Button1->width()), Button1->y());
}
