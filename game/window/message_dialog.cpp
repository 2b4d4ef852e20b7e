/*
 * Shows one of four game messages as a caption, a line of text, a picture and an OK button.
 * Prepare fills the dialog from a table indexed by the message kind, and Open calls it before
 * showing the dialog. Sizes are held for 1x and multiplied by the zoom in LayOut, while horizontal
 * centring is done apart, since it depends on the owner window that Prepare records. That owner is
 * kept as a plain pointer and read again at each show, so it must still exist then.
 */
#include "game/window/message_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <array>
#include <cstdio>

#include "game/rules/picture_lookup.h"
#include "game/window/dialog_placement.h"
#include "game/window/picture_scaling.h"
#include "game/window/shown_words.h"
#include "game/window/zoomed_font.h"
#include "level/printable.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/qt_image.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game::ui {

namespace {

// The strings stay in the source language here and are looked up when a message is prepared, so
// they follow the translation installed at that time.
struct Message {
  const char* picture;
  const char* caption;
  const char* text;
  // What the picture shows, for a screen reader: in short, and in words, which quote the words
  // drawn in the picture (%1, %2) as the picture of the language in force draws them.
  const char* pictureName;
  const char* pictureDescription;
  std::array<const char*, 2> pictureWords;
};

// In the order of MessageKind.
const std::array<Message, 4> kMessages{{
    {"dl_lostlife.bmp",
     QT_TRANSLATE_NOOP("MessageDialog", "Oh Dear!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Eaten by a hungry ghost!"),
     QT_TRANSLATE_NOOP("MessageDialog", "A ghost has caught Gulpo"),
     QT_TRANSLATE_NOOP("MessageDialog",
                       "The word \"%1\" over a red ghost and Gulpo, dazed, stars going round its head."),
     {QT_TRANSLATE_NOOP("Pictures", "Ouch!"), nullptr}},
    {"dl_died.bmp",
     QT_TRANSLATE_NOOP("MessageDialog", "Oh Dear!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Gulpo's quest has ended!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Gulpo's grave"),
     QT_TRANSLATE_NOOP("MessageDialog",
                       "The words \"%1\" over a tombstone marked %2 with Gulpo's likeness on it, three "
                       "ghosts floating around it."),
     {QT_TRANSLATE_NOOP("Pictures", "Game Over"), QT_TRANSLATE_NOOP("Pictures", "R.I.P.")}},
    {"dl_lcomp.bmp",
     QT_TRANSLATE_NOOP("MessageDialog", "Congratulations!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Level Completed!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Gulpo, well fed"),
     QT_TRANSLATE_NOOP("MessageDialog",
                       "The words \"%1\" over a beaming Gulpo, three pills before its mouth, stars all around."),
     {QT_TRANSLATE_NOOP("Pictures", "Well done!"), nullptr}},
    {"dl_gcomp.bmp",
     QT_TRANSLATE_NOOP("MessageDialog", "Congratulations!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Game Completed!"),
     QT_TRANSLATE_NOOP("MessageDialog", "Gulpo, the champion"),
     QT_TRANSLATE_NOOP("MessageDialog",
                       "The word \"%1\" over Gulpo, wearing a crown, on top of a golden cup, confetti falling."),
     {QT_TRANSLATE_NOOP("Pictures", "Champion!"), nullptr}},
}};

// The context must be the one the table's strings are marked with, or the lookup finds nothing and
// gives the source text back.
QString Translated(const char* text) { return QCoreApplication::translate("MessageDialog", text); }

// The picture's description, its words as its picture's translation has them.
QString PictureDescription(const Message& m) {
  QString description = Translated(m.pictureDescription);
  // Each arg() fills the lowest numbered marker left, so the order of the words matters: for the
  // second message "Game Over" goes into %1, then "R.I.P." into %2. The null that pads a message
  // with one word is skipped.
  for (const char* word : m.pictureWords)
    if (word) description = description.arg(QCoreApplication::translate("Pictures", word));
  return description;
}

constexpr int kTextHeight = 65;
// Pixels at 1x, stacked without overlap: the text ends at 65, the picture runs from 80 to 329 and
// the button from 336 to 377.
constexpr int kImageTop = 80, kImageWidth = 257, kImageHeight = 249;
constexpr int kButtonTop = 336, kButtonWidth = 105, kButtonHeight = 41;
constexpr int kTextFontPixels = 19;

}  // namespace

MessageDialog::MessageDialog(QWidget* parent) : OkOnlyDialog(parent) {
  // With CustomizeWindowHint the default title bar controls are dropped and only the title is
  // asked for, so there is no close button among the hints.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  messageText_ = new QTextEdit(this);
  messageText_->setObjectName("messageText");
  messageText_->setFrameShape(QFrame::NoFrame);
  messageText_->setReadOnly(true);
  // The text cannot take the focus by click or Tab, which leaves the keyboard with OK.
  messageText_->setFocusPolicy(Qt::NoFocus);
  messageText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messageText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = messageText_->palette();
  // A text editor paints its background in the Base colour; given the Button colour it does not
  // stand out as an input field.
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  messageText_->setPalette(pal);

  picture_ = new QLabel(this);
  picture_->setObjectName("picture");
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setWordWrap(true);
  picture_->setTextFormat(Qt::PlainText);  // it may show a file's name and why it was refused

  okButton_ = new QPushButton(QCoreApplication::translate("MessageDialog", "OK"), this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(okButton_);
  LayOut();
}

void MessageDialog::SetZoom(int zoom) {
  // A zoom below 1 is ignored. The picture is scaled in Prepare, not here, so one already loaded
  // keeps its size until the next Prepare.
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

// Everything is worked out from the 1x sizes, never from the present ones, so repeated zooming
// gathers no rounding error. At 2x the button is 210 by 82 at a height of 672. The left edges of 0
// for picture and button are provisional until CentreControls sets them.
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

// False for a kind outside the table; by then the text is cleared, the owner recorded and the
// dialog moved, but caption and picture are still those of the message before. A picture that
// cannot be read is no failure.
bool MessageDialog::Prepare(MessageKind kind, const QWidget& owner, const AssetFolders& folders) {
  messageText_->clear();
  owner_ = &owner;
  move(CentreOver(OuterRect(owner), OuterSize(*this, owner)));
  if (kind < 0 || static_cast<std::size_t>(kind) >= kMessages.size()) return false;
  const Message& m = kMessages[kind];
  Bitmap picture;
  std::string error;
  const std::string path = PicturePath(folders, m.picture);
  if (ReadPictureFile(path, picture, error)) {
    // A label holds either a pixmap or text, and setting one clears the other, so nothing of an
    // earlier message's picture or error remains.
    picture_->setPixmap(ZoomedPixmap(ToQImage(picture), zoom_, devicePixelRatioF()));
    picture_->setAccessibleName(Translated(m.pictureName));
    picture_->setAccessibleDescription(PictureDescription(m));
  } else {
    // The message still shows; the picture area says which picture is missing and why.
    const QString why = QString::fromStdString(path) + ": " + ShownWords(error);
    picture_->setText(why);
    std::fprintf(stderr, "Munchy: %s\n", level::EscapeControls(why.toStdString()).c_str());
    // Read as what it shows.
    picture_->setAccessibleName({});
    picture_->setAccessibleDescription({});
  }
  setWindowTitle(Translated(m.caption));
  // A screen reader names the box by its caption, then says its words with it and with the
  // button that has the focus.
  const QString text = Translated(m.text);
  setAccessibleDescription(text);
  messageText_->setAccessibleName(text);
  okButton_->setAccessibleDescription(text);
  messageText_->append(text);
  // Alignment applies to the paragraphs selected, hence the selection first; it is cleared
  // afterwards so that the text does not show highlighted.
  messageText_->selectAll();
  messageText_->setAlignment(Qt::AlignHCenter);
  QTextCursor c = messageText_->textCursor();
  c.clearSelection();
  messageText_->setTextCursor(c);
  return true;
}

// Returns as soon as the dialog is shown, without waiting for OK; false means that nothing was
// opened.
bool MessageDialog::Open(MessageKind kind, const QWidget& owner, const AssetFolders& folders) {
  if (!Prepare(kind, owner, folders)) return false;
  open();
  return true;
}

// Goes through the button's own click, so it closes the dialog by the same path as the player's
// press. While the dialog is hidden nothing is pressed.
bool MessageDialog::PressOk() {
  if (!isVisible()) return false;
  okButton_->click();
  return true;
}

void MessageDialog::showEvent(QShowEvent* event) {
  // Prepare may have set a new owner without centring the controls again, so it is done here,
  // before the dialog appears.
  PlaceControls();
  QDialog::showEvent(event);
}

void MessageDialog::PlaceControls() {
  CentreControls();
  okButton_->setFocus();
}

// Moves picture and button sideways only, keeping the heights LayOut gave them. The constructor
// gets here through LayOut before there is an owner, and then the dialog's own outer rectangle
// gives the width.
void MessageDialog::CentreControls() {
  // Across the dialog's outer width, frame included.
  const int outer = owner_ ? OuterSize(*this, *owner_).width() : OuterRect(*this).width();
  picture_->move(CentredLeft(outer, picture_->width()), picture_->y());
  okButton_->move(CentredLeft(outer, okButton_->width()), okButton_->y());
}

}  // namespace munchy::game::ui
