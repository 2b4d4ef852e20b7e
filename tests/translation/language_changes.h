#pragma once
// LanguageChanges, which counts the LanguageChange events the application receives while it
// lives: Qt sends one for each translator installed or removed, so none means no translator at
// all came into place. Used by the translators' and the desktop language's tests.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class LanguageChanges : public QObject {
 public:
  LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
  ~LanguageChanges() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) ++count;
    return false;
  }
};
