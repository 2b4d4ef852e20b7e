#include "translation/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QSet>
#include <utility>

#include "translation/language_match.h"
#include "translation/shipped_languages.h"

namespace munchy::translation {

namespace {

// The Alt letter of a caption ("&System": s), lower case; none without one.
QChar LetterOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

// A language's own name as a caption: an "&" in it shown as it is, and its first letter that no
// item before it has taken made its Alt letter ("Polski" after "Português": "P&olski").
QString CaptionOf(const QString& name, QSet<QChar>& taken) {
  QString caption = QString(name).replace('&', "&&");
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      ++i;
      continue;
    }
    const QChar letter = caption[i].toLower();
    if (!caption[i].isLetterOrNumber() || taken.contains(letter)) continue;
    taken.insert(letter);
    caption.insert(i, '&');
    break;
  }
  return caption;
}

}  // namespace

LanguageMenu::LanguageMenu(LanguageChoice choice, QWidget* parent)
    : LanguageMenu(std::move(choice), TranslationsFolder(), parent) {}

LanguageMenu::LanguageMenu(LanguageChoice choice, const QString& folder, QWidget* parent)
    : QMenu(parent), choice_(std::move(choice)) {
  //: The menu of the windows' language; a new choice is shown from the program's next start.
  setTitle(tr("&Language (at next start)"));
  setObjectName("LanguageMenu");
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  const QString chosen = choice_.Chosen();
  const QStringList shipped = ShippedLanguages();
  auto add = [this, group, &chosen](const QString& caption, const QString& code) {
    QAction* item = addAction(caption);
    item->setObjectName(code.isEmpty() ? QString("LanguageSystem") : "Language_" + code);
    item->setCheckable(true);
    item->setChecked(code == chosen);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, code] { choice_.Choose(code); });
    return item;
  };
  //: The item that shows the windows in the desktop's own language.
  QAction* system = add(tr("&System"), QString());
  // A kept choice this build does not ship is read as the desktop's language, as at start-up.
  if (!shipped.contains(chosen) && chosen != kPseudoLanguage) system->setChecked(true);
  addSeparator();
  QSet<QChar> taken{LetterOf(system->text())};
  for (const QString& code : shipped)
    if (const QString name = LanguageName(folder, code); !name.isEmpty()) add(CaptionOf(name, taken), code);
}

}  // namespace munchy::translation
