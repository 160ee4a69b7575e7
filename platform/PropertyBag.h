#pragma once
// The persisted properties of a widget: name/value entries. An entry
// equal to its default is left out when written; a missing entry reads as
// its default; names are matched without regard to letter case.
#include <QList>
#include <QString>
#include <QVariant>

class PropertyBag {
public:
    QVariant read(const QString& name, const QVariant& defaultValue) const;
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& name) const;
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    const Entry* find(const QString& name) const;
    QList<Entry> entries_;
};
