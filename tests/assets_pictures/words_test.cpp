// The words of the pictures in every language: each text drawn inside its box, in a size no
// smaller than its spot allows, every letter in the language's own font, and English at the
// sizes asked for; the programs' menu words without their Alt letter.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QRawFont>
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "picture_words.h"
#include "pictures.h"
#include "placed_text.h"

using namespace munchy::tools::pictures;

namespace {

// Every translation lrelease made, the pseudo-language's among them (its words a third longer).
std::vector<QString> LanguageCodes() {
  std::vector<QString> codes;
  for (const QString& file : QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("munchy_*.qm")}, QDir::Files))
    codes.push_back(file.mid(7, file.size() - 10));
  return codes;
}

// The box round the pixels the text's ink covers when it is drawn alone: as its picture draws
// it, or (whole) with nothing cut at the edge of the rectangle it is laid out in.
QRect InkBox(const PlacedText& text, bool whole = false) {
  QImage canvas = NewCanvas(640, 447);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  if (text.outline > 0) {
    DrawGlowText(p, text.at, text.flags, text.text, text.font, Qt::black, Qt::black, Qt::transparent, text.outline);
  } else if (whole) {
    p.setFont(text.font);
    p.drawText(text.at, text.flags | Qt::TextDontClip, text.text);
  } else {
    DrawPlacedText(p, text);
  }
  p.end();
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(canvas.pixel(x, y)) > kInkAlpha) ink |= QRect(x, y, 1, 1);
  return ink;
}

class PictureWordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadFonts(); }
};

TEST_F(PictureWordsTest, EveryTextOfEveryLanguageIsDrawnInsideItsBoxAndNoSmallerThanAllowed) {
  std::vector<QString> codes = LanguageCodes();
  ASSERT_GE(codes.size(), 13u) << "the translations in " << TRANSLATIONS_DIR;
  codes.insert(codes.begin(), QString());
  for (const QString& code : codes) {
    PictureWords words;
    QString error;
    if (!code.isEmpty()) {
      ASSERT_TRUE(words.Load(code, QStringLiteral(TRANSLATIONS_DIR "munchy_%1.qm").arg(code), error)) << error.toStdString();
    }
    const std::vector<PlacedText> texts = ScreenTexts(words);
    ASSERT_EQ(texts.size(), 16u);
    for (const PlacedText& text : texts) {
      SCOPED_TRACE((code.isEmpty() ? QStringLiteral("English") : code).toStdString() + " " + text.picture.toStdString() +
                   " \"" + text.text.toStdString() + "\" at " + std::to_string(text.font.pixelSize()) + " px");
      EXPECT_TRUE(text.fits);
      EXPECT_GE(text.font.pixelSize(), std::ceil(text.askedPixelSize * kSmallestShare));
      if (code.isEmpty()) {
        EXPECT_EQ(text.font.pixelSize(), text.askedPixelSize) << "English is drawn as asked";
        EXPECT_EQ(text.at, text.box);
      }
      const QRect ink = InkBox(text);
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_EQ(ink, InkBox(text, true)) << "the text is cut";
      // A pixel of smoothing may fall on the box's edge.
      const QRectF allowed = text.box.adjusted(-1, -1, 1, 1);
      EXPECT_GE(ink.left(), allowed.left());
      EXPECT_LE(ink.right() + 1, allowed.right());
      EXPECT_GE(ink.top(), allowed.top());
      EXPECT_LE(ink.bottom() + 1, allowed.bottom());
      // Every letter from the language's own font, none from a font the system happens to offer
      // (the pseudo-language, never drawn into a picture, takes its accents where it finds them).
      const QRawFont font = QRawFont::fromFont(text.font);
      for (const uint c : text.text.toUcs4()) {
        if (QChar::isLetterOrNumber(c) && code != QLatin1String("en_XA")) {
          EXPECT_TRUE(font.supportsCharacter(c)) << "U+" << std::hex << c << " in " << font.familyName().toStdString();
        }
      }
    }
  }
}

TEST(MenuWords, TheAltLetterIsLeftOut) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"&Game", "Game"},       {"E&xit", "Exit"},         {"Fish && Chips", "Fish & Chips"},
      {"ゲーム(&G)", "ゲーム"}, {"开始 (&S)", "开始"},     {"&اللعبة", "اللعبة"},
      {"No letter", "No letter"}, {"Trailing &", "Trailing "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithoutAltLetter(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
  }
}

}  // namespace
