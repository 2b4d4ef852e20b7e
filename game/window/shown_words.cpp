/*
 * Translates finished English messages, whose names and numbers are already filled in, by
 * recognising the sentence each was made from. Sentences() turns every known sentence once into a
 * pattern with a group for each marker, and sorts the patterns so that the most specific is tried
 * first. ShownWords takes the first that matches, translates the sentence, runs itself on each
 * numbered part, since a reason may be a sentence too, and Placed puts the parts back. Text that
 * no pattern knows comes back unchanged, so a sentence reworded where it is written must be
 * reworded here as well, or it stays English.
 */
#include "game/window/shown_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "translation/problem_words.h"

namespace munchy::game::ui {

namespace {

// Each sentence as the library writes it, "%1" to "%4" where it puts a name, a number or a
// reason, "%n" where it puts a count.
constexpr const char* kSentences[] = {
    // The rules: a level that cannot be loaded, a sprite, the sound.
    QT_TRANSLATE_NOOP("ShownWords", "Level %1 cannot be loaded from %2 and %3: %4"),
    QT_TRANSLATE_NOOP("ShownWords", "the level folder cannot be read (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "the picture is a symbolic link, not followed"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file is a symbolic link, not followed"),
    QT_TRANSLATE_NOOP("ShownWords", "the picture is missing"),
    QT_TRANSLATE_NOOP("ShownWords", "both files are missing"),
    QT_TRANSLATE_NOOP("ShownWords", "the picture cannot be loaded (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file is missing"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file is not a file"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file cannot be read (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file has %1 of its %2 lines"),
    QT_TRANSLATE_NOOP("ShownWords", "the data file is %1"),
    QT_TRANSLATE_NOOP("ShownWords", "%1; a level file is under 400 bytes"),
    QT_TRANSLATE_NOOP("ShownWords", "larger than %1 bytes"),
    QT_TRANSLATE_NOOP("ShownWords", "The sprite picture \"%1\" could not be loaded: %2."),
    QT_TRANSLATE_NOOP("ShownWords", "ERROR: Unable to allocate sound channels - sound disabled"),
    QT_TRANSLATE_NOOP("ShownWords", "Random maze %1 of seed %2 cannot be made: %3"),
    QT_TRANSLATE_NOOP("ShownWords", "the levels run from 1 to %1"),
    // A picture's file, as the pictures' reader says it.
    QT_TRANSLATE_NOOP("ShownWords", "file not found"),
    QT_TRANSLATE_NOOP("ShownWords", "a folder, not a picture file"),
    QT_TRANSLATE_NOOP("ShownWords", "not a file but a pipe or a device"),
    QT_TRANSLATE_NOOP("ShownWords", "file could not be read"),
    QT_TRANSLATE_NOOP("ShownWords", "file is larger than 64 MB, too large for a picture"),
    QT_TRANSLATE_NOOP("ShownWords", "not a picture this program can read"),
    QT_TRANSLATE_NOOP("ShownWords", "file is cut short"),
    QT_TRANSLATE_NOOP("ShownWords", "picture is stored in more than %1 scans, more than this program reads"),
    QT_TRANSLATE_NOOP("ShownWords", "picture has more pixels than %1 x %2, more than this program reads"),
    QT_TRANSLATE_NOOP("ShownWords", "not enough memory for the picture"),
    QT_TRANSLATE_NOOP("ShownWords", "not a JPEG picture"),
    QT_TRANSLATE_NOOP("ShownWords", "a symbolic link, not followed"),
    QT_TRANSLATE_NOOP("ShownWords", "a folder, not a file"),
    QT_TRANSLATE_NOOP("ShownWords", "not a regular file"),
    // The level sets.
    QT_TRANSLATE_NOOP("ShownWords", "no level: the folder holds no grid1.jpg with grid1.dat"),
    QT_TRANSLATE_NOOP("ShownWords", "level %1: %2"),
    // The high score tables.
    QT_TRANSLATE_NOOP("ShownWords",
                      "The high scores file %1 cannot be used: %2.\n\nIt is kept as it is. Your next score starts a "
                      "fresh table, and the old file is then kept as %3."),
    QT_TRANSLATE_NOOP("ShownWords", "The high scores file %1 cannot be used: %2."),
    QT_TRANSLATE_NOOP("ShownWords", "It is kept as %1, and a fresh table starts with this game's score."),
    QT_TRANSLATE_NOOP("ShownWords", "Your score cannot be saved: the folder %1 cannot be made."),
    QT_TRANSLATE_NOOP("ShownWords",
                      "Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one."),
    QT_TRANSLATE_NOOP("ShownWords",
                      "Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is."),
    QT_TRANSLATE_NOOP("ShownWords", "Your score cannot be saved in %1: %2."),
    QT_TRANSLATE_NOOP("ShownWords", "it is a symbolic link, not a plain file"),
    QT_TRANSLATE_NOOP("ShownWords", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("ShownWords", "it is not a plain file"),
    QT_TRANSLATE_NOOP("ShownWords", "it cannot be read (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "it is too large to be a high scores file"),
    QT_TRANSLATE_NOOP("ShownWords", "it is not a high scores file of this game"),
    QT_TRANSLATE_NOOP("ShownWords", "it holds more than %1 entries"),
    QT_TRANSLATE_NOOP("ShownWords", "line %1 is longer than %2 bytes"),
    QT_TRANSLATE_NOOP("ShownWords", "line %1 is not a score entry"),
    QT_TRANSLATE_NOOP("ShownWords", "line %1 holds a control character"),
    QT_TRANSLATE_NOOP("ShownWords", "line %1 is out of order"),
    QT_TRANSLATE_NOOP("ShownWords", "another copy of the game holds its lock file %1"),
    QT_TRANSLATE_NOOP("ShownWords", "its lock file %1 cannot be made (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "its lock file %1 cannot be made"),
    // The replays.
    QT_TRANSLATE_NOOP("ShownWords", "the game is closing"),
    QT_TRANSLATE_NOOP("ShownWords", "larger than %1 MiB, more than a replay holds"),
    QT_TRANSLATE_NOOP("ShownWords", "not a Gulpo replay"),
    QT_TRANSLATE_NOOP("ShownWords", "made by a newer Gulpo: replay form %1, this one reads forms 1 to %2"),
    QT_TRANSLATE_NOOP("ShownWords", "no version of the replay form"),
    QT_TRANSLATE_NOOP("ShownWords", "cut short: the last line is not \"replay end\""),
    QT_TRANSLATE_NOOP("ShownWords", "text after \"replay end\""),
    QT_TRANSLATE_NOOP("ShownWords", "no command: a game's replay begins with Game > Start"),
    QT_TRANSLATE_NOOP("ShownWords", "line %1: %2"),
    QT_TRANSLATE_NOOP("ShownWords", "not a command"),
    QT_TRANSLATE_NOOP("ShownWords", "the replay does not begin with Game > Start"),
    QT_TRANSLATE_NOOP("ShownWords",
                      "the level set \"%1\" has changed since the replay was recorded, or is not installed"),
    QT_TRANSLATE_NOOP("ShownWords", "%1; a game of one level played with --level is verified with --level PICTURE"),
    QT_TRANSLATE_NOOP("ShownWords", "the replay is longer than %1 game ticks"),
    QT_TRANSLATE_NOOP("ShownWords", "the replay went another way: command %1 %2"),
    QT_TRANSLATE_NOOP("ShownWords", "is a game tick while the game's timer is stopped"),
    QT_TRANSLATE_NOOP("ShownWords", "is a second of power mode while its timer is stopped"),
    QT_TRANSLATE_NOOP("ShownWords", "the game's pictures, levels and sounds cannot be found: %1"),
    QT_TRANSLATE_NOOP("ShownWords", "\"%1\" is not a name of the replays the game writes"),
    QT_TRANSLATE_NOOP("ShownWords", "the game cannot be written as a replay: %1"),
    QT_TRANSLATE_NOOP("ShownWords", "the folder %1 cannot be made"),
    QT_TRANSLATE_NOOP("ShownWords", "nothing can be written in %1: %2"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is there already"),
    QT_TRANSLATE_NOOP("ShownWords", "the leftovers in %1 are left for next time: %2"),
    QT_TRANSLATE_NOOP("ShownWords", "the leftover %1 cannot be removed: %2"),
    // The level sets' installer.
    QT_TRANSLATE_NOOP("ShownWords", "it does not exist"),
    QT_TRANSLATE_NOOP("ShownWords", "it is a folder, not an archive"),
    QT_TRANSLATE_NOOP("ShownWords", "it is %1, not an archive"),
    QT_TRANSLATE_NOOP("ShownWords", "it is %1, more than a level set's archive can be"),
    QT_TRANSLATE_NOOP("ShownWords", "it is empty, not an archive"),
    QT_TRANSLATE_NOOP("ShownWords", "it is not a zip or tar archive (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive reader cannot start"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive is damaged or cut short at %1 (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive is damaged or cut short (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds more than %1 entries"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds no files"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive unpacks to more than %1 MB"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds more than one folder (%1 and %2)"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds files both inside and outside the folder %1"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive's folder %1 cannot name a level set"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds %1, a kind of file a level set never holds"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds %1 twice"),
    QT_TRANSLATE_NOOP("ShownWords", "the archive holds no level 1 (\"grid1.jpg\" with \"grid1.dat\")"),
    QT_TRANSLATE_NOOP("ShownWords",
                      "the archive does not name its set: its files lie in no folder and it has no readable %1"),
    QT_TRANSLATE_NOOP("ShownWords", "an entry has no name"),
    QT_TRANSLATE_NOOP("ShownWords",
                      "an entry's name cannot be read as text (it is missing, or not in the encoding the archive "
                      "gives)"),
    QT_TRANSLATE_NOOP("ShownWords", "the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 has an absolute path"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 would land outside the set's folder"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 has a path no set folder holds"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 is encrypted; a level set's archive holds its files as they are"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 is a hard link"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 is a symbolic link"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 is a device, a pipe or a socket, not a file"),
    QT_TRANSLATE_NOOP("ShownWords", "the entry %1 lies deeper than one folder; a set's files lie together"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is larger than %2 bytes, more than the game reads"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is not a JPEG picture"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 cannot be read as a picture (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is %2 x %3; a level's picture is %4"),
    QT_TRANSLATE_NOOP("ShownWords", "the set's name %1 cannot name a folder"),
    QT_TRANSLATE_NOOP("ShownWords", "the name %1 belongs to the game's own levels"),
    QT_TRANSLATE_NOOP("ShownWords", "a level set named %1 is already installed in %2"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is a symbolic link, not a level set installed there; it was left alone"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is a file, not a level set; it was left alone"),
    QT_TRANSLATE_NOOP("ShownWords", "%1 is neither a folder nor a file; it was left alone"),
    QT_TRANSLATE_NOOP("ShownWords",
                      "cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game "
                      "puts it back when it next starts"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot put the set in place (%1); the installed set was not changed"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot move the installed set aside (%1); the installed set was not changed"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot put the set in place (%1)"),
    QT_TRANSLATE_NOOP("ShownWords", "there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot make the folder %1 (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot make a folder in %1 (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot remove the folder %1 (%2)"),
    QT_TRANSLATE_NOOP("ShownWords", "cannot put the level set %1 back from %2 (%3)"),
    QT_TRANSLATE_NOOP("ShownWords", "the level set %1 is in %2, and something that is no level set is in its place"),
    // Two paragraphs, or two sayings one after the other, each said on its own.
    QT_TRANSLATE_NOOP("ShownWords", "%1\n\n%2"),
    QT_TRANSLATE_NOOP("ShownWords", "%1; %2"),
};

// A sentence, the context of its translation, and the expression that finds it in a text and
// takes its parts apart; fixed, the number of its own characters.
struct Sentence {
  // ShownWords for the list above, ProblemWords for the level checker's; translate() looks the
  // sentence up under this name.
  const char* context;
  // The pointer is kept, not a copy, so the text must live as long as the static list. It serves
  // as the key for the translation and is read again for its markers after a match.
  const char* english;
  // Holds one capturing group for each marker, left to right as they stand in the English,
  // whatever their numbers. ShownWords relies on this to pair groups with markers.
  QRegularExpression pattern;
  // Set when the sentence has a %n, which needs the translate() call that takes a number and
  // chooses the plural form.
  bool counted = false;
  // Used only for sorting: markers do not count, so a sentence that is mostly markers comes late.
  qsizetype fixed = 0;
};

// Built on the first call and only read afterwards, since compiling every pattern again for each
// message, and for each part of it, would be wasted work.
const std::vector<Sentence>& Sentences() {
  static const std::vector<Sentence> sentences = [] {
    // Group 1 is what follows the percent sign: one digit from 1 to 9, or n. The same expression
    // in ShownWords must stay equal to this one, or groups and markers fall out of step.
    static const QRegularExpression kPlace(QStringLiteral("%([1-9]|n)"));
    // The level checker's problems (a set's check says the first one it finds) and the game's own.
    std::vector<std::pair<const char*, const char*>> all;
    // These come first, and the sort below keeps the order of equals, so a sentence in both lists
    // is translated as ProblemWords.
    for (const char* english : translation::ProblemSentences()) all.emplace_back("ProblemWords", english);
    for (const char* english : kSentences) all.emplace_back("ShownWords", english);
    std::vector<Sentence> made;
    for (const auto& [context, english] : all) {
      const QString text = QString::fromUtf8(english);
      QString pattern = QStringLiteral("^");
      bool counted = false;
      qsizetype from = 0, fixed = 0;
      for (const QRegularExpressionMatch& place : kPlace.globalMatch(text)) {
        // The sentence's own text is escaped so that its punctuation stands for itself. In "it
        // cannot be read (%1)" bare brackets would open a group of their own and push the marker's
        // capture from group 1 to group 2.
        pattern += QRegularExpression::escape(text.mid(from, place.capturedStart() - from));
        fixed += place.capturedStart() - from;
        const bool count = place.captured(1) == QStringLiteral("n");
        counted = counted || count;
        // A count takes digits only, with perhaps a minus; any other marker takes as little text
        // as lets the rest match. "a; b; c" against "%1; %2" therefore gives "a" and "b; c", and
        // the second part is split again when ShownWords runs on it.
        pattern += count ? QStringLiteral("(-?[0-9]+)") : QStringLiteral("(.*?)");
        from = place.capturedEnd();
      }
      // The tail after the last marker, or the whole sentence when it has none. "line %1 is longer
      // than %2 bytes" gives 5, 16 and 6 characters, so fixed is 27, and the pattern reads ^line
      // (.*?) is longer than (.*?) bytes$ but for the backslashes that escape() puts before the
      // spaces.
      pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
      fixed += text.size() - from;
      // Without this option a dot stops at a line break, and a part that itself has several lines,
      // as either half of the two-paragraph sentence may, would not be found.
      made.push_back({context, english, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
                      counted, fixed});
    }
    // The sentence with the most words of its own first: "it is empty, not an archive" is tried
    // before "it is %1, not an archive", and "%1; %2" last of all.
    std::stable_sort(made.begin(), made.end(), [](const Sentence& a, const Sentence& b) { return a.fixed > b.fixed; });
    // Equals keep their list order. The two joining sentences, by empty line and by semicolon,
    // both have 2 characters of their own; the paragraph one stands first in the list, so a text
    // with both is cut into paragraphs before it is cut at semicolons. "it is empty, not an
    // archive" has 27 against 22 for "it is %1, not an archive".
    return made;
  }();
  return sentences;
}

// text with its place markers %1, %2... filled with parts, in one pass.
QString Placed(const QString& text, const QStringList& parts) {
  // QString::arg with several strings fills them all at once, where one call after another would
  // also replace markers inside parts already placed. Four is the limit: the default case reads
  // parts[3], so a sentence with a marker above %4 would need a case of its own.
  switch (parts.size()) {
    case 0: return text;
    case 1: return text.arg(parts[0]);
    case 2: return text.arg(parts[0], parts[1]);
    case 3: return text.arg(parts[0], parts[1], parts[2]);
    default: return text.arg(parts[0], parts[1], parts[2], parts[3]);
  }
}

}  // namespace

QString ShownWords(const QString& text) {
  // A marker can capture nothing, so the recursion meets empty parts, which have no sentence to
  // look for.
  if (text.isEmpty()) return text;
  // The recursion ends because a part is shorter than the text it came from, which holds as long
  // as each sentence has at least one character besides its markers; a sentence of "%1" alone
  // would capture the whole text and call itself without end.
  for (const Sentence& sentence : Sentences()) {
    const QRegularExpressionMatch match = sentence.pattern.match(text);
    if (!match.hasMatch()) continue;
    // The parts by their numbers; a count is Qt's own to place.
    static const QRegularExpression kPlace(QStringLiteral("%([1-9]|n)"));
    QStringList parts;
    int n = 0;
    int group = 0;
    // Walks the markers in the order the pattern's groups were made. "Level 3 cannot be loaded
    // from a.jpg and a.dat: file not found" gives the parts "3", "a.jpg", "a.dat" and "file not
    // found", the last of which is a sentence with a translation of its own.
    for (const QRegularExpressionMatch& place : kPlace.globalMatch(QString::fromUtf8(sentence.english))) {
      const QString part = match.captured(++group);
      if (place.captured(1) == QStringLiteral("n")) {
        // The count stays out of parts, so that it takes no numbered place; translate() writes it
        // where %n stands.
        n = part.toInt();
        continue;
      }
      const int number = place.captured(1).toInt();
      // The marker's number, not its position, chooses the slot, because a translation may name
      // the parts in another order. If %2 came before %1, the list would grow to two with the
      // first left empty until its turn.
      if (parts.size() < number) parts.resize(number);
      parts[number - 1] = ShownWords(part);
    }
    // translate() gives back the English when it has no translation, so there is a sentence to
    // fill either way.
    QString shown = sentence.counted ? QCoreApplication::translate(sentence.context, sentence.english, nullptr, n)
                                     : QCoreApplication::translate(sentence.context, sentence.english);
    // Each part put in its place in one pass: a part that holds "%2" (a file's name) stays as it is.
    return Placed(shown, parts);
  }
  // A plain name or number handed over by the recursion ends here as well, so finding no sentence
  // is normal and not an error.
  return text;
}

QString ShownWords(const std::string& text) { return ShownWords(QString::fromStdString(text)); }

}  // namespace munchy::game::ui
