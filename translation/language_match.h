#pragma once
// Which shipped translation serves a reader of the desktop's languages: the reading of
// QLocale::uiLanguages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) against the translations a build
// ships. Used by Translators, which loads what it picks, and the language tests.

#include <QString>
#include <QStringList>

namespace munchy::translation {

// The pseudo-language the tests read the windows in: every word accented and a third longer,
// made at build time from the sources (tools/pseudo). Served only when asked for by its exact
// name (LANGUAGE=en_XA, or kept as the choice), never in place of English.
inline constexpr const char* kPseudoLanguage = "en_XA";

// The code among `shipped` ("de", "pt_BR", "zh_CN"...) that serves a reader of `uiLanguages`,
// the tags in the order the reader prefers them as QLocale::uiLanguages gives them ("de-DE",
// "zh-Hans-CN", "C"); "" for English, the language the programs are written in.
//
// Each tag in turn: "C" or "POSIX" asks for English; a tag that names a shipped code ("de",
// "pt-BR", "en-XA" for the pseudo-language) takes it; an English one ("en-GB") asks for English;
// else a shipped language of the tag's language and script serves it ("de-AT" German, "pt-PT"
// Brazilian Portuguese, "zh-Hans-SG" Simplified Chinese, but "zh-TW", Traditional, is not served
// by zh_CN). A tag nothing serves gives way to the next; when none is served, English.
QString MatchLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// The language to load for a program whose kept choice is `chosen`: chosen itself when it is a
// shipped code or the pseudo-language, else ("" for "System", or anything a hand-edited file
// holds) the one MatchLanguage finds for uiLanguages among shipped and the pseudo-language.
QString LanguageToLoad(const QString& chosen, const QStringList& uiLanguages, const QStringList& shipped);

}  // namespace munchy::translation
