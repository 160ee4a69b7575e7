#pragma once
// Building blocks for the control panel's controls: fonts by face name
// and point size, colours in 0x00BBGGRR, and labels.
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QWidget;

namespace panellook {

// No back colour: the container shows through.
inline constexpr std::optional<int32_t> kTransparent = std::nullopt;

QFont face(const char* faceName, double points, bool bold = false);

// Text colour, and a back colour filled behind the widget unless
// transparent.
void setColors(QWidget* widget, int32_t foreColor, std::optional<int32_t> backColor);
// The same for a check box, whose style draws it with the button roles.
void setCheckBoxColors(QWidget* checkBox, int32_t foreColor, int32_t backColor);

// A label with its text at the top, aligned horizontally as given; the
// application's font unless one is given.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, int32_t foreColor,
              std::optional<int32_t> backColor, Qt::Alignment horizontal = Qt::AlignLeft,
              const std::optional<QFont>& font = std::nullopt);

}  // namespace panellook
