#pragma once
// RightToLeftStyle, the application's style with the one mend a window laid out right to left
// needs: a push button that shows an icon beside its words (OK, Cancel, Yes, No in Qt's boxes
// under most desktops' themes) draws them together in the middle, the icon on the right. Qt 6.4
// pushes the words against the button's left edge there, cut by its frame. Translators puts it
// in place when the language it installs is written right to left; everything else, and every
// button laid out left to right, is drawn by the style it wraps.

#include <QProxyStyle>

namespace munchy::translation {

class RightToLeftStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Wraps style, which it then owns.
  explicit RightToLeftStyle(QStyle* style);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

 private:
  // Set while a right-to-left button's label is drawn: the wrapped style has already placed its
  // words, so their alignment is the one on the screen and must not be mirrored again.
  mutable bool placedWords_ = false;
};

// Puts a RightToLeftStyle round the application's style, once; nothing without a QApplication
// (the command line's QCoreApplication).
void UseRightToLeftStyle();

}  // namespace munchy::translation
