/*
 * Reads a .ts text in one pass and gathers a line for each fault, so one run shows them together.
 * TsFaults walks the contexts, ReadMessage turns each <message> into a Message, and Check compares
 * its forms with its source. They share one QXmlStreamReader, so whoever is handed an element must
 * leave the reader at that element's end, or the loops above lose their place. Only a wrong root
 * ends the work at once; an XML error ends the loops and is reported after them.
 */
#include "ts_check.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace munchy::test {

namespace {

// One <message> with the name of its context. A plain message has one form, a numerus message one
// for each <numerusform>; forms stays empty when there is no <translation>.
struct Message {
  QString context;
  QString source;
  bool numerus = false;
  QString type;  // the translation's type attribute: "", "unfinished", "vanished", "obsolete"
  QStringList forms;
};

// The placeholders of a text but %n: "%1", "%L2".
QSet<QString> Placeholders(const QString& text) {
  // %n does not match because a digit must follow, and at most two digits are taken. The
  // expression is static so that it is compiled once.
  static const QRegularExpression placeholder("%L?[0-9]{1,2}");
  // A set, so order and repetition do not count: "%2 von %1" equals "%1 of %2", but "%L1" and "%1"
  // differ.
  QSet<QString> found;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

// How many Alt letters a caption has: "&" before anything but another "&".
int AltLetters(const QString& text) {
  int letters = 0;
  // Stops one short of the end: a last "&" has no letter after it and is not counted.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // Entities in rich text, such as "&amp;" or "&#39;", are not Alt letters either.
    if (text[i + 1] != '&' && !QRegularExpression("^&[A-Za-z]+;|^&#").match(text.mid(i)).hasMatch()) ++letters;
    // Steps over the character after the "&" as well, so the second half of "&&" is not taken for
    // a new Alt letter: "Tom && Jerry" has 0.
    ++i;
  }
  return letters;
}

// Line breaks in the source are written as \n to keep each fault on one line. The source is copied
// first because replace changes the string it is called on.
std::string Name(const Message& m) {
  return (m.context + ": \"" + QString(m.source).replace('\n', "\\n") + "\"").toStdString();
}

// Expects the reader on the start of a <message> and leaves it at its end. After an XML error it
// returns what was read so far.
Message ReadMessage(QXmlStreamReader& reader, const QString& context) {
  Message m;
  m.context = context;
  m.numerus = reader.attributes().value("numerus") == QLatin1String("yes");
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("source")) {
      m.source = reader.readElementText();
    } else if (reader.name() == QLatin1String("translation")) {
      // Read before the text, since reading the text moves the reader off the start tag and its
      // attributes.
      m.type = reader.attributes().value("type").toString();
      if (m.numerus) {
        while (reader.readNextStartElement()) {
          if (reader.name() == QLatin1String("numerusform"))
            m.forms << reader.readElementText();
          else
            reader.skipCurrentElement();
        }
      } else {
        m.forms << reader.readElementText();
      }
    } else {
      reader.skipCurrentElement();
    }
  }
  return m;
}

void Check(const Message& m, std::vector<std::string>& faults) {
  const std::string name = Name(m);
  // A message with a type gets this one fault alone; an empty unfinished translation would
  // otherwise be reported again below.
  if (!m.type.isEmpty()) {
    faults.push_back(name + ": " + m.type.toStdString() +
                     (m.type == "unfinished" ? " (new or changed in the sources: translate it)"
                                             : " (gone from the sources: lupdate -no-obsolete drops it)"));
    return;
  }
  if (m.forms.isEmpty()) faults.push_back(name + ": no translation");
  bool anyN = false;
  for (const QString& form : m.forms) {
    if (form.isEmpty()) faults.push_back(name + ": an empty translation");
    if (Placeholders(form) != Placeholders(m.source))
      faults.push_back(name + ": the placeholders of \"" + form.toStdString() + "\" are not the source's");
    if (AltLetters(m.source) != AltLetters(form))
      faults.push_back(name + ": \"" + form.toStdString() + "\" has " + std::to_string(AltLetters(form)) +
                       " Alt letters, the source " + std::to_string(AltLetters(m.source)));
    // One form with %n is enough, as in "eine Pille" beside "%n Pillen".
    anyN = anyN || form.contains("%n");
  }
  if (m.numerus && m.source.contains("%n") && !anyN) faults.push_back(name + ": no numerus form shows %n");
  if (m.source == "QT_LAYOUT_DIRECTION" && !m.forms.isEmpty() && m.forms[0] != "LTR" && m.forms[0] != "RTL")
    faults.push_back(name + ": \"" + m.forms[0].toStdString() + "\" is neither LTR nor RTL");
}

}  // namespace

std::vector<std::string> TsFaults(const QByteArray& xml, const QString& language) {
  std::vector<std::string> faults;
  QXmlStreamReader reader(xml);
  if (!reader.readNextStartElement() || reader.name() != QLatin1String("TS")) {
    faults.push_back("not a .ts file: no <TS> element first");
    return faults;
  }
  const QString named = reader.attributes().value("language").toString();
  if (named != language)
    faults.push_back("<TS> names the language \"" + named.toStdString() + "\", not \"" + language.toStdString() + "\"");
  bool hasName = false;
  while (reader.readNextStartElement()) {
    if (reader.name() != QLatin1String("context")) {
      reader.skipCurrentElement();
      continue;
    }
    // Filled by <name>, which has to come before the messages for their faults to carry it.
    QString context;
    while (reader.readNextStartElement()) {
      if (reader.name() == QLatin1String("name")) {
        context = reader.readElementText();
      } else if (reader.name() == QLatin1String("message")) {
        const Message m = ReadMessage(reader, context);
        // Looks only for a finished entry; an empty name is left to Check, which reports it as an
        // empty translation.
        hasName = hasName || (m.context == "Translation" && m.source == "LANGUAGE_NAME" && m.type.isEmpty());
        Check(m, faults);
      } else {
        reader.skipCurrentElement();
      }
    }
  }
  // The missing name is reported only for a file read to its end, because in a broken one it may
  // lie beyond the error.
  if (reader.hasError())
    faults.push_back("line " + std::to_string(reader.lineNumber()) + ": " + reader.errorString().toStdString());
  else if (!hasName)
    faults.push_back("the language's own name (Translation: \"LANGUAGE_NAME\") is not translated");
  return faults;
}

}  // namespace munchy::test
