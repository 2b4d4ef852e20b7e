/*
 * Parses a whole .ts document into contexts and messages, then writes a new one from them in the
 * same order. Output starts only once the input has parsed without error, so a failed call leaves
 * out as it was. Elements the readers do not ask for, such as source locations and earlier
 * translations, are skipped and so do not reach the result.
 */
#include "pseudo_ts.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

#include "pseudo_text.h"

namespace munchy::tools::pseudo {

namespace {

struct Message {
  QString source;
  QString comment;
  bool numerus = false;
};

struct Context {
  QString name;
  std::vector<Message> messages;
};

// The text of the element the reader is at, nested elements left out.
QString Text(QXmlStreamReader& reader) { return reader.readElementText(QXmlStreamReader::SkipChildElements); }

// Starts at the message's start tag and ends at its end tag, where readNextStartElement returns
// false; ReadContext then goes on with the next sibling. Each branch must consume its child to the
// end, or the loop would stop early at the child's end tag.
Message ReadMessage(QXmlStreamReader& reader) {
  Message message;
  message.numerus = reader.attributes().value("numerus") == QLatin1String("yes");
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("source"))
      message.source = Text(reader);
    else if (reader.name() == QLatin1String("comment"))
      message.comment = Text(reader);
    else
      reader.skipCurrentElement();
  }
  return message;
}

Context ReadContext(QXmlStreamReader& reader) {
  Context context;
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("name"))
      context.name = Text(reader);
    else if (reader.name() == QLatin1String("message"))
      context.messages.push_back(ReadMessage(reader));
    else
      reader.skipCurrentElement();
  }
  return context;
}

void Write(QXmlStreamWriter& writer, const Message& message) {
  writer.writeStartElement("message");
  if (message.numerus) writer.writeAttribute("numerus", "yes");
  writer.writeTextElement("source", message.source);
  // Qt looks a text up by its disambiguation too, so dropping this comment would leave such a
  // message untranslated.
  if (!message.comment.isEmpty()) writer.writeTextElement("comment", message.comment);
  const QString text = PseudoText(message.source);
  if (message.numerus) {
    // English has two forms, one and many; the pseudo-language shows the same text in both.
    writer.writeStartElement("translation");
    writer.writeTextElement("numerusform", text);
    writer.writeTextElement("numerusform", text);
    writer.writeEndElement();
  } else {
    writer.writeTextElement("translation", text);
  }
  writer.writeEndElement();
}

}  // namespace

bool PseudoTranslation(const QByteArray& source, const QString& language, QByteArray& out, QString& error) {
  QXmlStreamReader reader(source);
  std::vector<Context> contexts;
  // Empty input also ends here, as it has no first element.
  if (!reader.readNextStartElement() || reader.name() != QLatin1String("TS")) {
    error = "not a .ts file: its first element is not <TS>";
    return false;
  }
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("context"))
      contexts.push_back(ReadContext(reader));
    else
      reader.skipCurrentElement();
  }
  // The loop above ends the same way at </TS> and at a parse error; without this check a truncated
  // file would pass as a shorter one.
  if (reader.hasError()) {
    error = QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return false;
  }
  out.clear();
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeDTD("<!DOCTYPE TS>");
  writer.writeStartElement("TS");
  writer.writeAttribute("version", "2.1");
  writer.writeAttribute("language", language);
  writer.writeAttribute("sourcelanguage", "en");
  for (const Context& context : contexts) {
    writer.writeStartElement("context");
    writer.writeTextElement("name", context.name);
    for (const Message& message : context.messages) Write(writer, message);
    writer.writeEndElement();
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return true;
}

}  // namespace munchy::tools::pseudo
