#pragma once
// PictureWords, the words of the game's pictures in one language and the fonts that write them:
// English as the sources write it, or a language's translation read from the programs' own
// munchy_CODE.qm, with the fonts of its script. The title, the status bar and the message
// pictures take their words from it; munpictures makes one a language; the tests read it too.

#include <QFont>
#include <QString>
#include <QTranslator>
#include <memory>

namespace munchy::tools::pictures {

// The two faces of the pictures' words: rounded for headings and labels, plain for the rest.
enum class Face { Title, Text };

class PictureWords {
 public:
  // The context of the pictures' own words in the translations.
  static constexpr const char* kContext = "Pictures";
  // The context of the game window's menus, whose words the title names.
  static constexpr const char* kMenuContext = "munchy::game::ui::GameWindow";

  // English: the sources' words in the project's fonts (LoadFonts).
  PictureWords();
  // The words of code ("de", "ja") from the translation in qmFile, in the fonts that write its
  // script. False, with a message, when the file cannot be read or a font is not installed.
  bool Load(const QString& code, const QString& qmFile, QString& error);

  // "" for English.
  const QString& Code() const { return code_; }
  // The translation of source, a QT_TRANSLATE_NOOP("Pictures", ...) text; source itself where
  // the translation has none. In a language written right to left the text is held between two
  // right-to-left marks, so that it reads right to left as a whole (a "!" or ":" at its end
  // comes last, on the left) though the picture is laid out left to right.
  QString Text(const char* source) const;
  // A menu's or an item's words as the game window's menus show them (its QT_TRANSLATE_NOOP
  // under kMenuContext), without the Alt letter: "&Game" reads "Game", "ゲーム(&G)" "ゲーム".
  QString MenuWords(const char* source) const;
  QFont Font(Face face, int pixelSize, bool bold = true) const;

 private:
  QString Translated(const char* context, const char* source) const;

  QString code_;
  std::shared_ptr<QTranslator> translator_;  // none for English
  bool rightToLeft_ = false;
  // Empty: the project's fonts, as English has them.
  QString titleFamily_, textFamily_;
};

// The words of a menu or an item without the Alt letter: "&Start" reads "Start", "E&xit"
// "Exit", "Fish && Chips" "Fish & Chips", and "スタート(&S)" "スタート".
QString WithoutAltLetter(const QString& text);

}  // namespace munchy::tools::pictures
