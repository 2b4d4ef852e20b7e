#pragma once
// What is wrong with a translation's .ts file: the checks the CTest entries translation_files
// (the shipped files as they stand) and translation_sources_current (the same files after
// lupdate has read the sources again) run through the program ts_check, and their own tests.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace munchy::test {

// The faults of the .ts text xml, which should be the translation into language ("de"), one
// line a fault naming the message: a message lupdate marked unfinished (new or changed in the
// sources), vanished or obsolete (gone from them), an empty translation or numerus form, a
// placeholder (%1, %L2) of the source missing or one added, %n missing from every numerus form,
// an Alt letter ("&") lost, added or doubled, a QT_LAYOUT_DIRECTION other than LTR or RTL, the
// language's own name (LANGUAGE_NAME) missing, another language named at the top, or XML that
// does not read.
std::vector<std::string> TsFaults(const QByteArray& xml, const QString& language);

}  // namespace munchy::test
