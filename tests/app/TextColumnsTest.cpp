/*
 * Checks text laid out in terminal columns: how wide a string is drawn, and how a table of terms
 * and descriptions is aligned and wrapped by that width.
 */
#include "app/TextColumns.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(TextColumns, FullWidthCharactersTakeTwoColumns)
{
    // "（.hy3）" is 2 + 4 + 2 = 8 columns.
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"--route", 7}, {"<系統>", 6}, {"（.hy3）", 8}, {"１～５", 6}, {"ｶﾅ", 2},  // half-width katakana
        {"𠮷", 2},                                                                            // beyond the basic plane
        {"—", 1},  // ambiguous width: one, as most terminals draw it
    };
    for (const auto& [text, width] : cases)
        EXPECT_EQ(displayWidth(QString::fromUtf8(text)), width) << text;
}

TEST(TextColumns, DescriptionsWrapUnderTheirStartWithoutSplittingWords)
{
    // The longer term is 16 columns wide; with an indent of 2 and a gap of 2, descriptions start
    // at column 20 and have 20 of the 40 columns left, ten full-width characters.
    const QString text = formatColumns(
        {{QStringLiteral("--a"), QStringLiteral("短い説明。")},
         {QStringLiteral("--long-name <値>"), QStringLiteral("かなと漢字の長い説明で、--route と word を割らずに折り返"
                                                             "します。フォルダ")}},
        40);
    const QStringList expected{
        QStringLiteral("  --a               短い説明。"),
        QStringLiteral("  --long-name <値>  かなと漢字の長い説明"),
        QStringLiteral("                    で、--route と word"),
        QStringLiteral("                    を割らずに折り返しま"),
        QStringLiteral("                    す。フォルダ"),
        QString(),
    };
    EXPECT_EQ(text.split(u'\n'), expected) << text.toStdString();
}

TEST(TextColumns, ATermTooWideStandsOnItsOwnLine)
{
    // Such a term does not widen the column: "-a" sets it at 2 + 2 + 2 = 6.
    const QString term(40, u'x');
    EXPECT_EQ(formatColumns({{QStringLiteral("-a"), QStringLiteral("一")}, {term, QStringLiteral("二")}}),
              QStringLiteral("  -a  一\n  ") + term + QStringLiteral("\n      二\n"));
}
