// A push button's icon and words under the languages' layout directions: the label (icon and
// words together) centred inside the button's frame and none of it cut by the frame, the icon on
// the side a line of the language begins (left to right: the left; right to left: the right).
// Qt's boxes (OK, Cancel, Yes, No) carry such icons wherever the desktop's theme asks for them;
// the offscreen platform asks for none, so the buttons here are given one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "translation/translators.h"

using munchy::translation::Translators;

namespace {

// A green square: coloured, so that its pixels are told from the words' grey ones.
QIcon GreenIcon() {
  QPixmap square(16, 16);
  square.fill(QColor(40, 170, 60));
  return QIcon(square);
}

// Where a button's label lies in its picture: the columns that differ from the same button
// drawn with neither words nor icon, those of the icon's (coloured) pixels and those of the
// words' (grey) ones.
struct Span {
  int left = -1, right = -1;  // -1: nothing drawn
  void Take(int x) {
    if (left < 0 || x < left) left = x;
    if (x > right) right = x;
  }
  std::string Said() const { return std::to_string(left) + " to " + std::to_string(right); }
};
struct Label {
  Span all, icon, words;
  int width = 0;
};

Label LabelOf(QPushButton& button) {
  const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString text = button.text();
  const QIcon icon = button.icon();
  button.setText(QString());
  button.setIcon(QIcon());
  const QImage blank = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  button.setText(text);
  button.setIcon(icon);

  Label label;
  label.width = shown.width();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor a = shown.pixelColor(x, y), b = blank.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 48) continue;
      label.all.Take(x);
      (a.hsvSaturation() > 120 ? label.icon : label.words).Take(x);
    }
  return label;
}

}  // namespace

TEST(ButtonLabels, TheIconAndWordsStandWholeInTheMiddleWithTheIconWhereALineBegins) {
  struct Case {
    const char* language;
    const char* button;
    std::function<QPushButton*(QWidget& box)> make;
  };
  // The boxes as the programs show them: a dialog's OK and Cancel, a question's Yes and No, and
  // a button of words of the programs' own.
  const auto standard = [](QDialogButtonBox::StandardButton which) {
    return [which](QWidget& box) -> QPushButton* {
      auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
      buttons->setGeometry(0, 0, 260, 40);
      return buttons->button(which);
    };
  };
  const auto question = [](QMessageBox::StandardButton which) {
    return [which](QWidget& box) -> QPushButton* {
      auto* message = new QMessageBox(QMessageBox::Question, "", "?", QMessageBox::Yes | QMessageBox::No, &box);
      message->show();
      return qobject_cast<QPushButton*>(message->button(which));
    };
  };
  const auto own = [](QWidget& box) -> QPushButton* {
    auto* button = new QPushButton(QCoreApplication::translate("munchy::editor::ui::EditorWindow", "&Keep"), &box);
    button->setGeometry(0, 0, 120, 30);
    return button;
  };
  const std::vector<Case> cases = {
      {"ar", "OK", standard(QDialogButtonBox::Ok)},
      {"ar", "Cancel", standard(QDialogButtonBox::Cancel)},
      {"ar", "Yes", question(QMessageBox::Yes)},
      {"ar", "No", question(QMessageBox::No)},
      {"ar", "Keep", own},
      {"de", "Cancel", standard(QDialogButtonBox::Cancel)},
      {"de", "No", question(QMessageBox::No)},
      {"de", "Keep", own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.button);
    Translators translators("MunED");
    translators.Install(c.language, TRANSLATIONS_DIR);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    EXPECT_EQ(rightToLeft, std::string(c.language) == "ar");
    QWidget box;
    box.resize(400, 200);
    QPushButton* button = c.make(box);
    ASSERT_NE(button, nullptr);
    button->setIcon(GreenIcon());
    box.show();
    const Label label = LabelOf(*button);
    SCOPED_TRACE("\"" + button->text().toStdString() + "\", " + std::to_string(label.width) + " pixels: label " +
                 label.all.Said() + ", icon " + label.icon.Said() + ", words " + label.words.Said());
    ASSERT_GE(label.icon.left, 0);
    ASSERT_GE(label.words.left, 0);
    // Clear of the frame on both sides (the frame and its light edge take two pixels)...
    EXPECT_GE(label.all.left, 4);
    EXPECT_LE(label.all.right, label.width - 5);
    // ...in the middle, to the words' own side bearings...
    EXPECT_LE(std::abs(label.all.left - (label.width - 1 - label.all.right)), 8);
    // ...and the icon beside the words where a line of the language begins.
    const int between = rightToLeft ? label.icon.left - label.words.right : label.words.left - label.icon.right;
    EXPECT_GE(between, 2);
    EXPECT_LE(between, 8);
  }
}
