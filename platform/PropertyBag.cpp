/*
 * Keeps a linear list of entries in which each name, compared without case, occurs at most once,
 * since a write first removes the old entry.
 */
#include "platform/PropertyBag.h"

const PropertyBag::Entry* PropertyBag::find(const QString& name) const
{
    for (const Entry& e : entries_) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

QVariant PropertyBag::read(const QString& name, const QVariant& defaultValue) const
{
    const Entry* e = find(name);
    return e ? e->value : defaultValue;
}

void PropertyBag::write(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    // Removed before the default check, so writing a default also erases an earlier value that
    // differed from it.
    entries_.removeIf([&](const Entry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    // Same type and value as the default: left out.
    if (value.metaType() == defaultValue.metaType() && value == defaultValue)
        return;
    entries_.append({name, value});
}

bool PropertyBag::contains(const QString& name) const { return find(name) != nullptr; }
