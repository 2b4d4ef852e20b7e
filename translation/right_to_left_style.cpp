#include "translation/right_to_left_style.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace munchy::translation {

RightToLeftStyle::RightToLeftStyle(QStyle* style) : QProxyStyle(style) { setObjectName("RightToLeftStyle"); }

void RightToLeftStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // The wrapped style puts the icon on the right and asks for the words at the right of the
  // room left of it, an alignment the painter (laid out right to left) would turn round again.
  const bool mend = element == CE_PushButtonLabel && button != nullptr && option->direction == Qt::RightToLeft &&
                    !button->icon.isNull() && !button->text.isEmpty();
  if (!mend) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  placedWords_ = true;
  QProxyStyle::drawControl(element, option, painter, widget);
  placedWords_ = false;
}

void RightToLeftStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const {
  if (placedWords_) flags |= Qt::AlignAbsolute;
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void UseRightToLeftStyle() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (qobject_cast<RightToLeftStyle*>(QApplication::style()) != nullptr) return;
  // The application owns the new style, and the new style the one it wraps.
  QApplication::setStyle(new RightToLeftStyle(QApplication::style()));
}

}  // namespace munchy::translation
