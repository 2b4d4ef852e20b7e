#pragma once
// The .ts file of the pseudo-language, written from the one lupdate makes of the sources: each
// message's source text, disambiguation and numerus kept, its translation PseudoText's. Used by
// munpseudo at build time and by its tests.

#include <QByteArray>
#include <QString>

namespace munchy::tools::pseudo {

// The .ts text of language (en_XA) for the lupdate output in source, every message finished;
// false with the reason in error when source is no .ts file.
bool PseudoTranslation(const QByteArray& source, const QString& language, QByteArray& out, QString& error);

}  // namespace munchy::tools::pseudo
