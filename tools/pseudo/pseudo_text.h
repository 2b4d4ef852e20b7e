#pragma once
// The pseudo-language en_XA: English made to look foreign and a third longer, so that a test (or
// a look at the windows) finds text that never passed through tr() (it stays plain English) and
// boxes that cut words (the "~" at the end of each text is missing). Used by the generator
// munpseudo, which writes the .ts of en_XA from the sources at build time, and by its tests.

#include <QString>

namespace munchy::tools::pseudo {

// source in the pseudo-language: every letter accented ("Start" -> "Šţáŕţ"), then "~" for a
// third of its length. What a program reads in the text passes unchanged: placeholders ("%1",
// "%L2", "%n"), an Alt letter ("&Start" -> "&Sţáŕţ", the letter itself kept for the key),
// "&&", HTML tags and entities ("<b>", "&amp;"), a key sequence ("Ctrl+Shift+S", "F5"), and
// Qt's layout direction entry (QT_LAYOUT_DIRECTION stays "LTR"). A text with no letter at all
// ("%1 / %2") is kept as it is.
QString PseudoText(const QString& source);

}  // namespace munchy::tools::pseudo
