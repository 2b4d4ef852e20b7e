// The .ts check that guards the shipped translations: each fault it must name, in a small file
// of its own, and a file with none.

#include <gtest/gtest.h>

#include <QByteArray>

#include "ts_check.h"

using munchy::test::TsFaults;

namespace {

// A German .ts holding its language's name and the messages given (XML inside <context>).
QByteArray Ts(const QByteArray& messages, const QByteArray& language = "de") {
  // The finished LANGUAGE_NAME entry and the default "de" meet the checks on the whole file, so a
  // case built with this shows only the faults of its own messages.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language +
         "\" sourcelanguage=\"en\">\n"
         "<context><name>Translation</name><message><source>LANGUAGE_NAME</source>"
         "<translation>Deutsch</translation></message></context>\n"
         "<context><name>munchy::game::ui::GameWindow</name>" +
         messages + "</context>\n</TS>\n";
}

// Both parts go into the XML as they are, so the caller writes "&amp;" for "&". translation is the
// whole element, which lets a case set its type or, with "", leave it out.
QByteArray Message(const QByteArray& source, const QByteArray& translation) {
  return "<message><source>" + source + "</source>" + translation + "</message>";
}

}  // namespace

// Each message comes close to a fault without being one: a doubled ampersand that is no Alt
// letter, a singular form without %n beside a plural that has it, and an Alt letter moved to the
// end in brackets.
TEST(TsCheck, AGoodFileHasNoFault) {
  // The numerus message is written out because Message cannot set the numerus attribute.
  const QByteArray messages =
      Message("&amp;Start", "<translation>&amp;Starten</translation>") +
      Message("Level %1 of %2", "<translation>Level %2 von %1</translation>") +  // placeholders reordered
      Message("Tom &amp;&amp; Jerry", "<translation>Tom &amp;&amp; Jerry</translation>") +
      "<message numerus=\"yes\"><source>%n pill(s)</source><translation><numerusform>eine Pille</numerusform>"
      "<numerusform>%n Pillen</numerusform></translation></message>" +
      Message("&amp;Quit", "<translation>Beenden(&amp;Q)</translation>");
  // Compares the whole list with an empty one, so a failure prints the faults that were found.
  EXPECT_EQ(TsFaults(Ts(messages), "de"), std::vector<std::string>{});
}

// Each case breaks one rule and gives a part of the line that must report it. It asks only that
// this part appears, since one mistake can bring more than one line: an unfinished LANGUAGE_NAME
// is reported both as an unfinished message and as a missing name.
TEST(TsCheck, EachFaultIsNamed) {
  struct Case {
    const char* what;
    QByteArray ts;
    const char* said;
  };
  // Three pairs can be traced by hand. "Level %1" has the set {%1} against the source's {%1, %2};
  // "%L1" and "%1" are different placeholders; "&Star&ten" counts 2 Alt letters against 1. In the
  // empty numerus form the other form does show %n, so only the emptiness is at fault. The layout
  // direction and the missing name are written from the root because Ts fixes the contexts and
  // always adds a finished name.
  const std::vector<Case> cases = {
      {"new in the sources", Ts(Message("Start", "<translation type=\"unfinished\"></translation>")),
       "munchy::game::ui::GameWindow: \"Start\": unfinished"},
      {"changed, old text kept", Ts(Message("Start", "<translation type=\"unfinished\">Starten</translation>")),
       "\"Start\": unfinished"},
      {"gone from the sources", Ts(Message("Start", "<translation type=\"vanished\">Starten</translation>")),
       "\"Start\": vanished"},
      {"obsolete", Ts(Message("Start", "<translation type=\"obsolete\">Starten</translation>")), "\"Start\": obsolete"},
      {"empty", Ts(Message("Start", "<translation></translation>")), "\"Start\": an empty translation"},
      {"no translation", Ts(Message("Start", "")), "\"Start\": no translation"},
      {"a placeholder lost", Ts(Message("Level %1 of %2", "<translation>Level %1</translation>")),
       "the placeholders of \"Level %1\" are not the source's"},
      {"a placeholder added", Ts(Message("Level", "<translation>Level %1</translation>")), "are not the source's"},
      {"%L1 made %1", Ts(Message("%L1 points", "<translation>%1 Punkte</translation>")), "are not the source's"},
      {"the Alt letter lost", Ts(Message("&amp;Start", "<translation>Starten</translation>")),
       "\"Starten\" has 0 Alt letters, the source 1"},
      {"an Alt letter added", Ts(Message("Start", "<translation>&amp;Starten</translation>")), "has 1 Alt letters"},
      {"two Alt letters", Ts(Message("&amp;Start", "<translation>&amp;Star&amp;ten</translation>")),
       "has 2 Alt letters"},
      {"an empty numerus form",
       Ts("<message numerus=\"yes\"><source>%n pill(s)</source><translation><numerusform>%n Pille</numerusform>"
          "<numerusform></numerusform></translation></message>"),
       "\"%n pill(s)\": an empty translation"},
      {"%n in no form",
       Ts("<message numerus=\"yes\"><source>%n pill(s)</source><translation><numerusform>Pille</numerusform>"
          "<numerusform>Pillen</numerusform></translation></message>"),
       "no numerus form shows %n"},
      {"a layout direction that is none",
       "<TS version=\"2.1\" language=\"de\"><context><name>Translation</name><message><source>LANGUAGE_NAME</source>"
       "<translation>Deutsch</translation></message></context><context><name>QGuiApplication</name>"
       "<message><source>QT_LAYOUT_DIRECTION</source><translation>links</translation></message></context></TS>",
       "\"links\" is neither LTR nor RTL"},
      {"another language", Ts("", "de_DE"), "<TS> names the language \"de_DE\", not \"de\""},
      {"no name of its own",
       "<TS version=\"2.1\" language=\"de\"><context><name>Translation</name><message><source>LANGUAGE_NAME</source>"
       "<translation type=\"unfinished\"></translation></message></context></TS>",
       "the language's own name (Translation: \"LANGUAGE_NAME\") is not translated"},
      {"not XML", "<TS language=\"de\"><context><name>x</name>", "line "},
      {"not a .ts file", "<html></html>", "not a .ts file"},
  };
  for (const Case& c : cases) {
    // Puts the case's description into the failure message, as they all fail at the same line.
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = TsFaults(c.ts, "de");
    // The lines are joined so that the search need not know which fault comes first; the line
    // breaks keep them apart when a failure prints them.
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_NE(all.find(c.said), std::string::npos) << all;
  }
}
