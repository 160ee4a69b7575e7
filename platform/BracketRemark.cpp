/*
 * Cuts one remark off the end of a text and puts a closing 。 back; when nothing qualifies, the
 * text is returned as it came, outer blanks included.
 */
#include "platform/BracketRemark.h"

#include <algorithm>

namespace speech {
namespace {

struct Brackets {
    QChar open;
    QChar close;
};
constexpr std::array<Brackets, 3> kBrackets{{{u'（', u'）'}, {u'(', u')'}, {u'〔', u'〕'}}};

bool isRemark(QStringView inside)
{
    return std::any_of(kRemarkWords.begin(), kRemarkWords.end(),
                       [inside](QStringView word) { return inside.contains(word); });
}

}  // namespace

QString withoutTrailingRemark(const QString& text)
{
    QStringView body = QStringView(text).trimmed();
    QStringView after;
    if (body.endsWith(u'。')) {
        after = body.last(1);
        body.chop(1);
        body = body.trimmed();
    }
    for (const Brackets& brackets : kBrackets) {
        if (!body.endsWith(brackets.close))
            continue;
        const qsizetype open = body.lastIndexOf(brackets.open);
        // At -1 the opening bracket is missing, at 0 nothing would remain before it. For 駅前（回送用）
        // open is 2 and the size 7, so the 3 characters between the brackets are tested.
        if (open <= 0 || !isRemark(body.sliced(open + 1, body.size() - open - 2)))
            return text;
        return body.first(open).trimmed().toString() + after.toString();
    }
    return text;
}

}  // namespace speech
