#include "settings/OptionFactory.h"

#include "platform/Twips.h"
#include "settings/ColorButton.h"
#include "settings/FittedLabel.h"
#include "settings/OptionCheckBox.h"
#include "settings/SettingsCodec.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace optionui {

void setPlace(QWidget* widget, Place place)
{
    // The geometry is relative to the widget's parent, so a place inside a frame counts from that
    // frame's corner.
    widget->setGeometry(twipsRect(place.x, place.y, place.width, place.height));
}

QLabel* label(QWidget* parent, const QString& caption, Place place, Qt::Alignment align)
{
    auto* l = new QLabel(caption, parent);
    l->setWordWrap(true);
    // AlignTop is added to whatever the caller passes, so align should carry only a horizontal
    // flag: AlignRight becomes right and top.
    l->setAlignment(align | Qt::AlignTop);
    setPlace(l, place);
    return l;
}

QLabel* labelBefore(QWidget* parent, const QString& caption, const QWidget* control)
{
    return new FittedLabel(caption, parent, control, FittedLabel::Side::Before);
}

QLabel* labelAbove(QWidget* parent, const QString& caption, const QWidget* control)
{
    return new FittedLabel(caption, parent, control, FittedLabel::Side::Above);
}

QPushButton* button(QWidget* parent, const QString& caption, Place place)
{
    auto* b = new QPushButton(caption, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
    // would then answer the Enter key.
    b->setAutoDefault(false);
    setPlace(b, place);
    return b;
}

ColorButton* colorButton(QWidget* parent, int32_t color, Place place)
{
    auto* b = new ColorButton(parent);
    b->setAutoDefault(false);
    b->setBackColor(color);
    setPlace(b, place);
    return b;
}

namespace {
// A new control of kind T made with args, at place.
template <class T, class... Args>
T* placed(Place place, Args&&... args)
{
    // The arguments are forwarded in the order of T's own constructor, which is why callers put
    // the caption before the parent. The place comes first because the argument pack must stand
    // last.
    auto* control = new T(std::forward<Args>(args)...);
    setPlace(control, place);
    return control;
}
}  // namespace

QLineEdit* textBox(QWidget* parent, Place place)
{
    auto* box = placed<QLineEdit>(place, parent);
    // Qt's default of 32767 characters cut a longer stored text at the
    // dialog's OK; the settings file holds up to this many bytes, and a
    // text of more bytes is refused by the save, naming its field.
    box->setMaxLength(ini::kMaxTextBytes);
    return box;
}

OptionCheckBox* checkBox(QWidget* parent, const QString& caption, Place place)
{
    return placed<OptionCheckBox>(place, caption, parent);
}

OptionButton* optionButton(QWidget* parent, const QString& caption, Place place, OptionButton::Look look)
{
    // The look has to be given at construction, as OptionButton has no setter for it.
    return placed<OptionButton>(place, caption, look, parent);
}

QGroupBox* frame(QWidget* parent, const QString& caption, Place place)
{
    return placed<QGroupBox>(place, caption, parent);
}

QComboBox* dropDown(QWidget* parent, Place place)
{
    auto* c = placed<QComboBox>(place, parent);
    c->setEditable(false);
    // Twelve entries show at once; a longer list scrolls.
    c->setMaxVisibleItems(12);
    return c;
}

}  // namespace optionui
