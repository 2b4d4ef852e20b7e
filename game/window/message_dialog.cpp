#include "game/window/message_dialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <array>
#include <cstdio>

#include "game/window/dialog_placement.h"
#include "game/window/picture_scaling.h"
#include "game/window/zoomed_font.h"
#include "level/printable.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/qt_image.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game::ui {

namespace {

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

constexpr int kTextHeight = 65;
constexpr int kImageTop = 80, kImageWidth = 257, kImageHeight = 249;
constexpr int kButtonTop = 336, kButtonWidth = 105, kButtonHeight = 41;
constexpr int kTextFontPixels = 19;

}  // namespace

MessageDialog::MessageDialog(QWidget* parent) : OkOnlyDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  messageText_ = new QTextEdit(this);
  messageText_->setObjectName("messageText");
  messageText_->setFrameShape(QFrame::NoFrame);
  messageText_->setReadOnly(true);
  messageText_->setFocusPolicy(Qt::NoFocus);
  messageText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messageText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = messageText_->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  messageText_->setPalette(pal);

  picture_ = new QLabel(this);
  picture_->setObjectName("picture");
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setWordWrap(true);
  picture_->setTextFormat(Qt::PlainText);  // it may show a file's name and why it was refused

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(okButton_);
  LayOut();
}

void MessageDialog::SetZoom(int zoom) {
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

void MessageDialog::LayOut() {
  const int k = zoom_;
  setFixedSize(kClientWidth * k, kClientHeight * k);
  messageText_->setGeometry(0, 0, kClientWidth * k, kTextHeight * k);
  messageText_->setFont(NarrowBoldFont(kTextFontPixels * k));
  picture_->setGeometry(0, kImageTop * k, kImageWidth * k, kImageHeight * k);
  okButton_->setGeometry(0, kButtonTop * k, kButtonWidth * k, kButtonHeight * k);
  // At 1x the button keeps the window's own font.
  okButton_->setFont(k == 1 ? QFont() : ZoomedFont(font(), k));
  CentreControls();
}

bool MessageDialog::Prepare(MessageKind kind, const QWidget& owner, const std::string& imagesDir) {
  messageText_->clear();
  owner_ = &owner;
  move(CentreOver(OuterRect(owner), OuterSize(*this, owner)));
  if (kind < 0 || static_cast<std::size_t>(kind) >= kMessages.size()) return false;
  const Message& m = kMessages[kind];
  Bitmap picture;
  std::string error;
  const std::string path = imagesDir + m.picture;
  if (ReadPictureFile(path, picture, error)) {
    picture_->setPixmap(ZoomedPixmap(ToQImage(picture), zoom_, devicePixelRatioF()));
  } else {
    // The message still shows; the picture area says which picture is missing and why.
    const std::string why = path + ": " + error;
    picture_->setText(QString::fromStdString(why));
    std::fprintf(stderr, "Gulpo: %s\n", level::EscapeControls(why).c_str());
  }
  setWindowTitle(m.caption);
  messageText_->append(m.text);
  messageText_->selectAll();
  messageText_->setAlignment(Qt::AlignHCenter);
  QTextCursor c = messageText_->textCursor();
  c.clearSelection();
  messageText_->setTextCursor(c);
  return true;
}

bool MessageDialog::Open(MessageKind kind, const QWidget& owner, const std::string& imagesDir) {
  if (!Prepare(kind, owner, imagesDir)) return false;
  open();
  return true;
}

bool MessageDialog::PressOk() {
  if (!isVisible()) return false;
  okButton_->click();
  return true;
}

void MessageDialog::showEvent(QShowEvent* event) {
  PlaceControls();
  QDialog::showEvent(event);
}

void MessageDialog::PlaceControls() {
  CentreControls();
  okButton_->setFocus();
}

void MessageDialog::CentreControls() {
  // Across the dialog's outer width, frame included.
  const int outer = owner_ ? OuterSize(*this, *owner_).width() : OuterRect(*this).width();
  picture_->move(CentredLeft(outer, picture_->width()), picture_->y());
  okButton_->move(CentredLeft(outer, okButton_->width()), okButton_->y());
}

}  // namespace munchy::game::ui
