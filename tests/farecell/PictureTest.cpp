// A board-like row of cells in each face, as a picture for the docs
// (written to the build tree as degit-cells.png) and read back.
#include "FareCellProbe.h"

#include <QPalette>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(FareCellPicture, RowsOfFareCellsInEveryFace)
{
    // The two arrays go together by index. In the default zero mode the empty value and 0 show
    // nothing, -1 is shown as it is, and 12345 loses its first digit.
    const QVariant fares[] = {QVariant(), 160, 180, 200, 230, 250, 280, 310, 1040, 0, -1, 12345};
    const char* const shown[] = {"    ", " 160", " 180", " 200", " 230", " 250",
                                 " 280", " 310", "1040", "    ", "  -1", "2345"};
    QWidget board;
    board.setAutoFillBackground(true);
    QPalette dark = board.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    board.setPalette(dark);

    // These pointers do not own the cells. The board is their parent and deletes them when it goes
    // out of scope.
    std::vector<FareCell*> cells;
    const int gap = 8;
    int y = gap;
    for (FareCell::DigitStyle style :
         {FareCell::DigitStyle::Slanted, FareCell::DigitStyle::Upright, FareCell::DigitStyle::Rounded}) {
        int x = gap;
        for (const QVariant& fare : fares) {
            auto* cell = new FareCell(&board);
            cell->setDigitStyle(style);
            cell->move(x, y);
            cell->setValue(fare);
            cells.push_back(cell);
            x += cell->width() + gap;
        }
        // The board grows with each row. Twelve cells of 52 pixels with gaps of 8 make it 8 + 12 *
        // 60 = 728 wide, and three rows make it 64 + 20 + 8 = 92 high.
        board.resize(x, y + FareCell::positionSize(0).height() + gap);
        y += FareCell::positionSize(0).height() + gap;
    }

    // The rows follow each other in the list and repeat the same fares, so cell 12 starts the
    // second row and is compared with shown[0] again.
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(probe::read(*cells[i]), QString::fromLatin1(shown[i % std::size(shown)])) << i;
    EXPECT_TRUE(grabToPng(&board, QStringLiteral(FB_BINARY_DIR "/degit-cells.png")));
}
