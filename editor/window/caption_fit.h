#pragma once
// Every box of the editor at least as wide as its caption: the title in the title bar's font and
// the buttons a window manager puts on the bar beside it, so that a narrow box (Picture from
// Grid's, one list over a caption) never shows its caption cut short ("Pictur...m Grid"). An
// event filter on the application that widens each dialog as it shows, whoever made it: the
// window's own dialogs and Qt's input, colour, file and message boxes. Installed by the editor
// window.

#include <QObject>

class QWidget;

namespace munchy::editor::ui {

class CaptionFit : public QObject {
  Q_OBJECT

 public:
  // Watches the application's dialogs for as long as owner lives.
  explicit CaptionFit(QObject& owner);
  ~CaptionFit() override;

  // The width box needs for its whole caption on a title bar.
  static int CaptionWidth(const QWidget& box);
  // Makes box, a dialog about to show, at least CaptionWidth wide, whatever its layout.
  static void Widen(QWidget& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace munchy::editor::ui
