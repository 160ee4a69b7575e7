#pragma once
// A remark in brackets at the end of a name, such as 駅前（回送用） or
// 東麻布二丁目（田町ルート）, is written for the driver or the timetable, not
// said aloud. A bracket that ends the text (after blanks and a closing 。)
// is dropped when what it holds is such a remark: it holds one of the
// words of kRemarkWords. Other brackets (妙典三丁目（徳願寺）, the name of a
// place) are read.
#include <QString>
#include <QStringView>
#include <array>

namespace speech {

// Words of remarks only; a place name rarely holds one (行 alone would
// take 行徳, 用 用賀).
constexpr std::array<QStringView, 20> kRemarkWords{
    u"回送", u"ルート", u"方面",   u"経由", u"行き", u"系統", u"降車",   u"乗車", u"臨時", u"始発",
    u"専用", u"のりば", u"乗り場", u"乗場", u"方向", u"循環", u"止まり", u"通過", u"平日", u"休日"};

// The text without its trailing bracketed remark.
QString withoutTrailingRemark(const QString& text);

}  // namespace speech
