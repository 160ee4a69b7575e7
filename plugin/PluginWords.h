/*
 * Ties each word of the format to its enum value, flag or letter, in one constant table per kind
 * of value. The choices function hands a table to a reader as a span, and wordFor goes the other
 * way, from value to word, for messages. Both work on the same tables, so a new word needs just
 * one new row to be accepted and named.
 */
#pragma once
// The words of the .4sp format: every text value a key may take and what it
// stands for. docs/ticket-plugins.md lists the same words.
#include "plugin/StrictToml.h"
#include "plugin/TicketPlugin.h"

#include <span>

namespace ticket::words {

inline constexpr Choice<Field> kFields[] = {
    {"stop_name", Field::StopName}, {"date", Field::Date},   {"time", Field::Time},       {"route", Field::Route},
    {"ticket", Field::TicketNo},    {"stop", Field::StopNo}, {"company", Field::Company},
};
inline constexpr Choice<DataField> kDataFields[] = {
    {"code", DataField::Code},   {"route", DataField::Route},     {"direction", DataField::Direction},
    {"stop", DataField::StopNo}, {"ticket", DataField::TicketNo}, {"company", DataField::Company},
};
inline constexpr Choice<Symbology> kSymbologies[] = {
    {"code128", Symbology::Code128}, {"itf", Symbology::Itf}, {"nw7", Symbology::Nw7}, {"code39", Symbology::Code39}};
// The plus sign is part of the word; nothing splits or evaluates it.
inline constexpr Choice<BarcodeMode> kModes[] = {{"sequential", BarcodeMode::Sequential},
                                                 {"route+direction", BarcodeMode::RouteDirection}};
inline constexpr Choice<Face> kFaces[] = {{"gothic", Face::Gothic}, {"mincho", Face::Mincho}};
inline constexpr Choice<Align> kAligns[] = {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
inline constexpr Choice<VAlign> kVAligns[] = {
    {"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}};
inline constexpr Choice<LineStyle> kLineStyles[] = {
    {"solid", LineStyle::Solid}, {"dash", LineStyle::Dash}, {"dot", LineStyle::Dot}};
// The words show the printed pattern, and formatDate does the work: 5 March 2024 is 2024/03/05,
// 24.03.05, 2024年3月5日 or 3月5日. Single m and d mean no padding.
inline constexpr Choice<DateForm> kDateForms[] = {{"as-given", DateForm::AsGiven},
                                                  {"yyyy/mm/dd", DateForm::Slashed},
                                                  {"yy.mm.dd", DateForm::Dotted},
                                                  {"yyyy年m月d日", DateForm::Kanji},
                                                  {"m月d日", DateForm::MonthDay}};
inline constexpr Choice<TimeForm> kTimeForms[] = {{"as-given", TimeForm::AsGiven}, {"hh:mm", TimeForm::HourMinute}};
// True matches NumberForm's zeroFill, which formatNumber reads.
inline constexpr Choice<bool> kFills[] = {{"zero", true}, {"space", false}};
inline constexpr Choice<QChar> kNw7Ends[] = {{"A", u'A'}, {"B", u'B'}, {"C", u'C'}, {"D", u'D'}};

enum class Kind { Text, Line, Rect, Barcode, Picture };
inline constexpr Choice<Kind> kKinds[] = {{"text", Kind::Text},
                                          {"line", Kind::Line},
                                          {"rect", Kind::Rect},
                                          {"barcode", Kind::Barcode},
                                          {"picture", Kind::Picture}};

// What [ticket] "prints" may name, and the text field that prints it.
struct PrintWord {
    const char* word;
    Field field;
    // A pointer to a member lets one loop over the table read or set the flag that belongs to each
    // word, without a branch per word.
    bool Prints::*flag;
};
inline constexpr PrintWord kPrintWords[] = {
    {"date", Field::Date, &Prints::date},
    {"time", Field::Time, &Prints::time},
    {"route", Field::Route, &Prints::route},
    {"stop_name", Field::StopName, &Prints::stopName},
};

// These are the fields that FieldText lays out with formatNumber, so digits and fill have an
// effect on them alone.
inline bool isNumberField(Field f) { return f == Field::Route || f == Field::TicketNo || f == Field::StopNo; }

// The length is deduced from the array, so the span covers the whole table even after rows are
// added. It points into the table and copies nothing.
template <class Value, size_t N>
std::span<const Choice<Value>> choices(const Choice<Value> (&table)[N])
{
    return std::span<const Choice<Value>>(table, N);
}

// The word of a value, for messages.
template <class Value, size_t N>
QString wordFor(const Choice<Value> (&table)[N], Value value)
{
    // The first row with the value wins, so if two words shared a value, messages would name the
    // earlier one. A value without a row gives a null string.
    for (const auto& c : table) {
        if (c.value == value)
            return QString::fromUtf8(c.word);
    }
    return {};
}

}  // namespace ticket::words
