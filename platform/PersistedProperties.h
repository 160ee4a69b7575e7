#pragma once
// A widget's persisted properties as one table, registered once by name:
// each entry names the stored property, the field that keeps it (and so
// its type) and its default. The same table writes the widget into a
// PropertyBag, reads it back and gives a new widget its defaults, so no
// default is written twice.
//
// Reading stores straight into the fields, without the limits, resizing,
// redrawing or change reports of the property assignments.
#include "platform/PropertyBag.h"

#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

namespace persisted {

// How a field travels in a bag: a 16-bit number as short, a 32-bit one as
// int, a flag as bool, a variant as it is, an enum as its number.
template <typename T>
QVariant toVariant(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return toVariant(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_same_v<T, int16_t>)
        return QVariant::fromValue<short>(value);
    else
        return QVariant(value);
}

// A number read back is held to the field's range, so that a damaged entry
// cannot wrap round.
template <typename T>
T fromVariant(const QVariant& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(fromVariant<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else
        return static_cast<T>(
            std::clamp<qlonglong>(value.toLongLong(), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <typename Control>
struct Property {
    const char* name;
    QVariant defaultValue;
    QVariant (*read)(const Control&);
    void (*store)(Control&, const QVariant&);
};

// An entry kept in one field. Field is a lambda that takes the widget
// (const or not) and returns the field: [](auto& c) -> auto& { return c.x_; }.
template <typename Control, auto Field, typename T = std::remove_cvref_t<decltype(Field(std::declval<Control&>()))>>
Property<Control> field(const char* name, std::type_identity_t<T> defaultValue)
{
    return {name, toVariant(defaultValue), [](const Control& c) { return toVariant<T>(Field(c)); },
            [](Control& c, const QVariant& v) { Field(c) = fromVariant<T>(v); }};
}

// The entries of one control's table: Of<FareCell>::field<...>(name, default).
template <typename Control>
struct Of {
    template <auto Field, typename T = std::remove_cvref_t<decltype(Field(std::declval<Control&>()))>>
    static Property<Control> field(const char* name, std::type_identity_t<T> defaultValue)
    {
        return persisted::field<Control, Field>(name, defaultValue);
    }
};

template <typename Control>
void readAll(std::span<const Property<Control>> table, Control& control, const PropertyBag& bag)
{
    for (const Property<Control>& p : table)
        p.store(control, bag.read(QString::fromLatin1(p.name), p.defaultValue));
}

// Entries equal to their defaults are left out of the bag.
template <typename Control>
void writeAll(std::span<const Property<Control>> table, const Control& control, PropertyBag& bag)
{
    for (const Property<Control>& p : table)
        bag.write(QString::fromLatin1(p.name), p.read(control), p.defaultValue);
}

template <typename Control>
void storeDefaults(std::span<const Property<Control>> table, Control& control)
{
    for (const Property<Control>& p : table)
        p.store(control, p.defaultValue);
}

}  // namespace persisted
