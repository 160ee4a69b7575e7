// The designs' face names: each keeps its name on the font and draws in its
// installed face.
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, DesignFacesDrawInTheirInstalledFaces)
{
    const struct {
        const char* design;
        const char* installed;
    } faces[] = {
        {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},  {"Q_NumC1", "IPAPGothic"},  {"オルヴァン数字平体", "IPAPGothic"},
    };
    for (const auto& f : faces) {
        QFont font(QString::fromUtf8(f.design), 12);
        font.setBold(true);
        EXPECT_EQ(font.family(), QString::fromUtf8(f.design));
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(f.installed)) << f.design;
    }
    // Controls that name no face.
    EXPECT_EQ(QFontInfo(QFont()).family(), QStringLiteral("IPAPGothic"));
}
