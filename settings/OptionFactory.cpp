#include "settings/OptionFactory.h"

#include "platform/Twips.h"
#include "settings/ColorButton.h"
#include "settings/OptionCheckBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace optionui {

void setPlace(QWidget* widget, Place place)
{
    widget->setGeometry(twipsRect(place.x, place.y, place.width, place.height));
}

QLabel* label(QWidget* parent, const QString& caption, Place place, Qt::Alignment align)
{
    auto* l = new QLabel(caption, parent);
    l->setWordWrap(true);
    l->setAlignment(align | Qt::AlignTop);
    setPlace(l, place);
    return l;
}

namespace {
constexpr int LabelGap = 3;  // pixels between a label and its control

QLabel* fittedLabel(QWidget* parent, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    const QFontMetrics metrics = l->fontMetrics();
    l->resize(metrics.horizontalAdvance(caption) + 1, metrics.height());
    return l;
}
}  // namespace

QLabel* labelBefore(QWidget* parent, const QString& caption, const QWidget* control)
{
    QLabel* l = fittedLabel(parent, caption);
    const QRect c = control->geometry();
    l->move(c.left() - LabelGap - l->width(), c.center().y() - l->height() / 2);
    return l;
}

QLabel* labelAbove(QWidget* parent, const QString& caption, const QWidget* control)
{
    QLabel* l = fittedLabel(parent, caption);
    const QRect c = control->geometry();
    l->move(c.left(), c.top() - 1 - l->height());
    return l;
}

QPushButton* button(QWidget* parent, const QString& caption, Place place)
{
    auto* b = new QPushButton(caption, parent);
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

QLineEdit* textBox(QWidget* parent, Place place)
{
    auto* t = new QLineEdit(parent);
    setPlace(t, place);
    return t;
}

OptionCheckBox* checkBox(QWidget* parent, const QString& caption, Place place)
{
    auto* c = new OptionCheckBox(caption, parent);
    setPlace(c, place);
    return c;
}

OptionButton* optionButton(QWidget* parent, const QString& caption, Place place, OptionButton::Look look)
{
    auto* o = new OptionButton(caption, look, parent);
    setPlace(o, place);
    return o;
}

QGroupBox* frame(QWidget* parent, const QString& caption, Place place)
{
    auto* f = new QGroupBox(caption, parent);
    setPlace(f, place);
    return f;
}

QComboBox* dropDown(QWidget* parent, Place place)
{
    auto* c = new QComboBox(parent);
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    setPlace(c, place);
    return c;
}

}  // namespace optionui
