#include "pseudo_text.h"

#include <QRegularExpression>

namespace munchy::tools::pseudo {

namespace {

// a..z and A..Z with an accent, hook or stroke, all in fonts that carry Latin Extended.
constexpr char16_t kLower[] = u"áƀçďéƒĝĥíĵķĺɱñóþǫŕšţúṽŵẋýž";
constexpr char16_t kUpper[] = u"ÁƁÇĎÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ";

QChar Accented(QChar c) {
  if (c >= 'a' && c <= 'z') return QChar(kLower[c.unicode() - 'a']);
  if (c >= 'A' && c <= 'Z') return QChar(kUpper[c.unicode() - 'A']);
  return c;
}

bool IsKeySequence(const QString& text) {
  static const QRegularExpression keys(
      "^(((Ctrl|Shift|Alt|Meta)\\+)+([A-Za-z0-9]|F[0-9]{1,2}|[A-Z][a-z]+|[^\\sA-Za-z0-9])|F[0-9]{1,2})$");
  return keys.match(text).hasMatch();
}

// The length of what a program reads at `at` and passes on unchanged; 0 for plain text.
qsizetype KeptLength(const QString& text, qsizetype at) {
  static const QRegularExpression kept(
      "(%L?[0-9]{1,2}|%n|&&|&[A-Za-z]+;|&#[0-9]+;|&#x[0-9A-Fa-f]+;|</?[A-Za-z][^<>]*>)");
  const QRegularExpressionMatch match = kept.match(text, at, QRegularExpression::NormalMatch,
                                                   QRegularExpression::AnchorAtOffsetMatchOption);
  return match.hasMatch() ? match.capturedLength() : 0;
}

}  // namespace

QString PseudoText(const QString& source) {
  if (source == "QT_LAYOUT_DIRECTION") return "LTR";
  if (IsKeySequence(source)) return source;
  QString out;
  qsizetype letters = 0;
  for (qsizetype i = 0; i < source.size();) {
    if (const qsizetype kept = KeptLength(source, i)) {
      out += source.mid(i, kept);
      i += kept;
    } else if (source[i] == '&' && i + 1 < source.size()) {
      // The Alt letter: kept as it is, so that the key still opens the item.
      out += source.mid(i, 2);
      letters += source[i + 1].isLetter();
      i += 2;
    } else {
      letters += source[i].isLetter();
      out += Accented(source[i]);
      ++i;
    }
  }
  if (letters == 0) return source;
  return out + QString((source.size() + 2) / 3, '~');
}

}  // namespace munchy::tools::pseudo
