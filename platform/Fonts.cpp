#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>

namespace {
struct Substitution {
    const char* designFace;
    const char* installedFace;
};

constexpr Substitution substitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    // The numeral faces of the ticket-number labels: a plain bold Gothic.
    {"Q_NumC1", "IPAPGothic"},
    {"オルヴァン数字平体", "IPAPGothic"},
};
}  // namespace

void installFontSubstitutions()
{
    for (const auto& s : substitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.designFace), QString::fromUtf8(s.installedFace));
    // The designs' default face for controls that name none.
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}
