#include "picture_words.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>

#include "art.h"

namespace munchy::tools::pictures {

namespace {

// The fonts of a script the project's own fonts do not write: the title face and the text face,
// each from the files that hold it (Debian's fonts-wqy-microhei, fonts-lemonada, fonts-dejavu-core).
// Cyrillic is in Comfortaa and Liberation Sans themselves.
struct ScriptFonts {
  QStringList languages;
  QStringList titleFiles;
  QStringList textFiles;
  const char* package;
};

const ScriptFonts* FontsOf(const QString& code) {
  static const ScriptFonts kScripts[] = {
      {{QStringLiteral("ja"), QStringLiteral("zh_CN")},
       {QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")},
       {QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")},
       "fonts-wqy-microhei"},
      // Lemonada: rounded, as Comfortaa is.
      {{QStringLiteral("ar")},
       {QStringLiteral("/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf")},
       {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")},
       "fonts-lemonada and fonts-dejavu-core"},
  };
  for (const ScriptFonts& fonts : kScripts)
    if (fonts.languages.contains(code)) return &fonts;
  return nullptr;
}

// The family the files hold, loaded into the application's fonts; "" when one is missing.
QString LoadFiles(const QStringList& files) {
  QString family;
  for (const QString& file : files) {
    const int id = QFileInfo(file).isFile() ? QFontDatabase::addApplicationFont(file) : -1;
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) return {};
    if (family.isEmpty()) family = families.first();
  }
  return family;
}

}  // namespace

PictureWords::PictureWords() = default;

bool PictureWords::Load(const QString& code, const QString& qmFile, QString& error) {
  auto translator = std::make_shared<QTranslator>();
  if (!QFileInfo(qmFile).isFile() || !translator->load(qmFile)) {
    error = QStringLiteral("cannot read the translation ") + qmFile;
    return false;
  }
  QString title, text;
  if (const ScriptFonts* fonts = FontsOf(code)) {
    title = LoadFiles(fonts->titleFiles);
    text = LoadFiles(fonts->textFiles);
    if (title.isEmpty() || text.isEmpty()) {
      error = QStringLiteral("no font for the words in %1: install the Debian packages %2 (scripts/setup.sh)")
                  .arg(code, QLatin1String(fonts->package));
      return false;
    }
  }
  code_ = code;
  // As the programs lay their windows out: from the translation's own word.
  rightToLeft_ = translator->translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
  translator_ = std::move(translator);
  titleFamily_ = title;
  textFamily_ = text;
  return true;
}

QString PictureWords::Translated(const char* context, const char* source) const {
  const QString translated = translator_ ? translator_->translate(context, source) : QString();
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString PictureWords::Text(const char* source) const {
  const QString text = Translated(kContext, source);
  if (!rightToLeft_) return text;
  const QChar mark(0x200F);  // RIGHT-TO-LEFT MARK
  return mark + text + mark;
}

QString PictureWords::MenuWords(const char* source) const { return WithoutAltLetter(Translated(kMenuContext, source)); }

QFont PictureWords::Font(Face face, int pixelSize, bool bold) const {
  const QString& own = face == Face::Title ? titleFamily_ : textFamily_;
  QFont font = face == Face::Title ? TitleFont(pixelSize) : TextFont(pixelSize, bold);
  // A script of its own: its font first, the project's for what it lacks (Latin letters, digits).
  if (!own.isEmpty()) font.setFamilies({own, font.family()});
  return font;
}

QString WithoutAltLetter(const QString& text) {
  static const QRegularExpression kBracketed(QStringLiteral("\\s*\\(&[^&)]\\)"));
  QString out = text;
  out.remove(kBracketed);
  QString plain;
  for (int i = 0; i < out.size(); ++i) {
    if (out[i] == QLatin1Char('&')) {
      if (i + 1 < out.size() && out[i + 1] == QLatin1Char('&')) plain += out[++i];
      continue;
    }
    plain += out[i];
  }
  return plain;
}

}  // namespace munchy::tools::pictures
