#pragma once
// Building blocks for the control panel's controls: fonts by face name
// and point size, colours, and labels.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace panellook {

// No back colour: the container shows through.
inline constexpr std::optional<QColor> kTransparent = std::nullopt;

QFont face(const char* faceName, double points, bool bold = false);

// Text colour, and a back colour filled behind the widget unless
// transparent.
void setColors(QWidget* widget, const QColor& foreColor, std::optional<QColor> backColor);
// The same for a check box, whose style draws it with the button roles.
void setCheckBoxColors(QWidget* checkBox, const QColor& foreColor, const QColor& backColor);

// A label with its text at the top, aligned horizontally as given; the
// application's font unless one is given.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QColor& foreColor,
              std::optional<QColor> backColor, Qt::Alignment horizontal = Qt::AlignLeft,
              const std::optional<QFont>& font = std::nullopt);

}  // namespace panellook
