// The face names that the windows ask for: each keeps its name on the font
// and draws in its installed face.
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, NamedFacesDrawInTheirInstalledFaces)
{
    const struct {
        const char* named;
        const char* installed;
    } faces[] = {
        {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},  {"Q_NumC1", "IPAPGothic"},  {"オルヴァン数字平体", "IPAPGothic"},
    };
    for (const auto& f : faces) {
        QFont font(QString::fromUtf8(f.named), 12);
        font.setBold(true);
        EXPECT_EQ(font.family(), QString::fromUtf8(f.named));
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(f.installed)) << f.named;
    }
    // Controls that name no face.
    EXPECT_EQ(QFontInfo(QFont()).family(), QStringLiteral("IPAPGothic"));
}
