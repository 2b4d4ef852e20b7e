// The pseudo-language: every letter accented and a third longer, what a program reads in a text
// kept; and its .ts written from lupdate's.

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "pseudo_text.h"
#include "pseudo_ts.h"

using munchy::tools::pseudo::PseudoText;
using munchy::tools::pseudo::PseudoTranslation;

// The expected texts show the rule for length: one tilde for every three characters of the source,
// rounded up, with placeholders and markup counted too. "Level %1 of %2" has 14 characters and
// gets 5 tildes; the line with the <b> tags has 25 and gets 9. A text returned as it is gets none.
TEST(PseudoText, AccentedLongerAndWhatAProgramReadsKept) {
  struct Case {
    const char* source;
    const char* pseudo;
  };
  const std::vector<Case> cases = {
      {"Start", "Šţáŕţ~~"},
      {"&Start", "&Sţáŕţ~~"},                                  // the Alt letter itself kept for its key
      {"E&xit", "É&xíţ~~"},
      {"Level %1 of %2", "Ĺéṽéĺ %1 óƒ %2~~~~~"},
      {"%L1 points", "%L1 þóíñţš~~~~"},
      {"%n pill(s)", "%n þíĺĺ(š)~~~~"},
      {"Tom && Jerry", "Ţóɱ && Ĵéŕŕý~~~~"},                    // an ampersand shown
      {"<b>Gulpo</b> &amp; ghosts", "<b>Ĝúĺþó</b> &amp; ĝĥóšţš~~~~~~~~~"},
      {"Line one\nline two", "Ĺíñé óñé\nĺíñé ţŵó~~~~~~"},
      {"Ctrl+Shift+S", "Ctrl+Shift+S"},                      // key sequences read by QKeySequence
      {"Ctrl+Q", "Ctrl+Q"},
      {"F5", "F5"},
      {"%1 / %2", "%1 / %2"},                                // no letter: as it is
      {"", ""},
      {"QT_LAYOUT_DIRECTION", "LTR"},
      {"Fünf", "Ƒüñƒ~~"},                                     // letters outside a-z stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Both sides are UTF-8 here, so the accented letters are compared byte by byte with the
    // literals above.
    EXPECT_EQ(PseudoText(QString::fromUtf8(c.source)).toStdString(), c.pseudo);
  }
}

// A third longer at least, so that a box that is just wide enough for the English cuts it.
TEST(PseudoText, AThirdLonger) {
  for (const char* source : {"OK", "Sound FX", "Steer Gulpo through the mazes, eat every pill"}) {
    SCOPED_TRACE(source);
    const QString text = QString::fromUtf8(source);
    // This is size >= 4/3 of the source without fractions. "OK" needs 3 characters: 3 * 3 = 9 is
    // at least 2 * 4 = 8, while 2 * 3 = 6 would fail.
    EXPECT_GE(PseudoText(text).size() * 3, text.size() * 4);
  }
}

TEST(PseudoTranslation, EveryMessageFinishedWithItsDisambiguationAndNumerusKept) {
  // Each message brings a different part to keep or drop: an escaped Alt letter with a note for
  // translators, a comment that tells two equal sources apart, and a numerus message with a single
  // empty form. The root names no language yet.
  const QByteArray lupdate =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" sourcelanguage=\"en\">\n"
      "<context><name>munchy::game::ui::GameWindow</name>"
      "<message><source>&amp;Start</source><extracomment>a menu item</extracomment>"
      "<translation type=\"unfinished\"></translation></message>"
      "<message><source>Open</source><comment>the verb</comment><translation type=\"unfinished\"></translation></message>"
      "<message numerus=\"yes\"><source>%n pill(s)</source><translation type=\"unfinished\">"
      "<numerusform></numerusform></translation></message>"
      "</context></TS>\n";
  QByteArray out;
  QString error;
  // An assertion, not an expectation: after a refusal there would be nothing in out worth parsing.
  ASSERT_TRUE(PseudoTranslation(lupdate, "en_XA", out, error)) << error.toStdString();
  QXmlStreamReader reader(out);
  ASSERT_TRUE(reader.readNextStartElement());
  // The attributes belong to the element the reader stands on, so they are read before it moves to
  // a child.
  EXPECT_EQ(reader.attributes().value("language").toString(), "en_XA");
  // Each message as "source | comment | numerus | [form]...", and no translation left unfinished.
  QStringList seen;
  while (reader.readNextStartElement()) {
    if (reader.name() != QLatin1String("context")) continue;
    while (reader.readNextStartElement()) {
      if (reader.name() != QLatin1String("message")) {
        reader.skipCurrentElement();
        continue;
      }
      QString source, comment, forms;
      // Taken before the inner loop moves the reader off <message>; it decides below how the
      // translation is read.
      const QString numerus = reader.attributes().value("numerus").toString();
      while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
          source = reader.readElementText();
        } else if (reader.name() == QLatin1String("comment")) {
          comment = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
          // A finished translation is one without a type attribute.
          EXPECT_FALSE(reader.attributes().hasAttribute("type")) << source.toStdString();
          if (numerus != "yes") {
            forms = "[" + reader.readElementText() + "]";
            // readElementText has already reached </translation>, so the loop over numerus forms
            // must not run for a plain message.
            continue;
          }
          while (reader.readNextStartElement()) forms += "[" + reader.readElementText() + "]";
        } else {
          // Passes over elements the summary does not hold, such as <extracomment>, with all they
          // contain.
          reader.skipCurrentElement();
        }
      }
      seen << source + "|" + comment + "|" + numerus + "|" + forms;
    }
  }
  // readNextStartElement returns false at a closing tag and on an error alike, so only this tells
  // a complete read from a broken one.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // The one empty form of the numerus message comes back as two filled ones, and "&Start" shows
  // that the ampersand was escaped again on writing.
  EXPECT_EQ(seen, (QStringList{QString::fromUtf8("&Start|||[&Sţáŕţ~~]"), QString::fromUtf8("Open|the verb||[Óþéñ~~]"),
                               QString::fromUtf8("%n pill(s)||yes|[%n þíĺĺ(š)~~~~][%n þíĺĺ(š)~~~~]")}));
}

// Two kinds of refusal: well-formed XML with another root, and a <TS> root whose XML breaks off
// inside <name>, where the message has to say the line.
TEST(PseudoTranslation, AFileThatIsNoTsIsRefused) {
  QByteArray out;
  QString error;
  EXPECT_FALSE(PseudoTranslation("<html/>", "en_XA", out, error));
  EXPECT_NE(error.toStdString().find("not a .ts file"), std::string::npos);
  EXPECT_FALSE(PseudoTranslation("<TS><context><name>x", "en_XA", out, error));
  EXPECT_NE(error.toStdString().find("line"), std::string::npos) << error.toStdString();
}
