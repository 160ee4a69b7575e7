// The dialog at its fixed size with the substituted Japanese faces: every
// caption fits its control, the lists stand in the blanks of their
// captions, and the labels placed beside their controls overlap nothing.
#include "core/BoardApp.h"
#include "core/BoardDefaults.h"
#include "platform/Grab.h"
#include "settings/GapCaption.h"
#include "settings/GapLabel.h"
#include "settings/OptionButton.h"
#include "settings/OptionCheckBox.h"
#include "settings/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class OptionsLayout : public ::testing::Test {
protected:
    // The dialog's own controls: children of the window or of its frames
    // (not the parts inside a list or text box).
    QList<QWidget*> controls()
    {
        QList<QWidget*> found;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            QWidget* parent = w->parentWidget();
            if (!w->isWindow() && (parent == &dialog || qobject_cast<QGroupBox*>(parent)))
                found.append(w);
        }
        return found;
    }

    // Polished as showing it does: the labels beside their controls take
    // their size and place then.
    void SetUp() override { dialog.ensurePolished(); }

    BoardApp app;
    OptionsDialog& dialog = board::optionsDialog();
};

// The pixels that text actually inks when drawn from the top-left of an
// area of the given width with no height limit: what could be cut off.
// (A face's line box is taller than its Japanese glyphs; only ink counts.)
QRect inkRect(const QFont& font, int width, int flags, const QString& text)
{
    QImage image(width + 40, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width, image.height()), flags, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

int wrappedInkBottom(const QWidget* w, const QRect& area, const QString& text)
{
    return inkRect(w->font(), area.width(), Qt::TextWordWrap, text).bottom() + 1;
}

QString describe(const QWidget* w, const char* what)
{
    const QString text = w->property("text").toString();
    return QStringLiteral("%1 '%2': %3")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, QString::fromLatin1(what));
}

// The pieces of a caption with lists lie inside their control and clear of
// every list.
void checkPieces(const QWidget* w, const QList<PlacedPiece>& pieces, const QList<QRect>& lists, QStringList& faults)
{
    if (pieces.size() != captionPieces(w->property("text").toString()).size())
        faults << describe(w, "pieces lost");
    for (const PlacedPiece& piece : pieces) {
        const QRect ink = inkRect(w->font(), piece.rect.width(), Qt::AlignLeft | Qt::AlignTop, piece.text)
                              .translated(piece.rect.topLeft());
        if (!w->rect().contains(ink))
            faults << describe(w, "piece outside") + " " + piece.text;
        for (const QRect& list : lists)
            if (ink.intersects(list))
                faults << describe(w, "piece under a list") + " " + piece.text;
    }
}

QList<QRect> siblingRects(const QWidget* w, const QList<QWidget*>& siblings)
{
    QList<QRect> rects;
    for (const QWidget* s : siblings)
        rects.append(s->geometry().translated(-w->pos()));
    return rects;
}

QStringList captionFaults(QWidget* w)
{
    QStringList faults;
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* gap = qobject_cast<GapLabel*>(w)) {
        checkPieces(w, gap->captionLayout(), siblingRects(w, {board::optionsDialog().controls().stepSoundColumnList}),
                    faults);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (wrappedInkBottom(label, label->rect(), label->text()) > label->height())
            faults << describe(w, "cut off at the bottom");
    } else if (auto* box = qobject_cast<OptionCheckBox*>(w)) {
        QList<QRect> lists;
        for (QComboBox* c : w->parentWidget()->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
            if (c->geometry().intersects(w->geometry()))
                lists.append(c->geometry().translated(-w->pos()));
        if (!lists.isEmpty())
            checkPieces(w, box->captionLayout(), lists, faults);
        else if (box->captionLeft() + metrics.horizontalAdvance(box->text()) > box->width())
            faults << describe(w, "too wide");
        if (metrics.height() > box->height())
            faults << describe(w, "too low");
    } else if (auto* option = qobject_cast<OptionButton*>(w)) {
        // Drawn centred on its height: the ink, so shifted, must fit.
        const QRect area = option->captionRect();
        const int lines =
            metrics.boundingRect(QRect(0, 0, area.width(), 400), Qt::TextWordWrap, option->text()).height();
        const QRect ink = inkRect(option->font(), area.width(), Qt::TextWordWrap, option->text())
                              .translated(0, (area.height() - lines) / 2);
        if (ink.top() < 0 || ink.bottom() >= area.height())
            faults << describe(w, "cut off") +
                          QStringLiteral(" ink %1..%2 of %3").arg(ink.top()).arg(ink.bottom()).arg(area.height());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (metrics.horizontalAdvance(button->text()) + 6 > button->width())
            faults << describe(w, "too wide");
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        if (metrics.horizontalAdvance(frame->title()) + 16 > frame->width())
            faults << describe(w, "title too wide");
    }
    return faults;
}

TEST_F(OptionsLayout, EveryCaptionFitsItsControl)
{
    QStringList faults;
    for (QWidget* w : controls()) {
        faults << captionFaults(w);
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faults << describe(w, "outside its container");
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

TEST_F(OptionsLayout, ListsStandInTheBlanksOfTheirCaptions)
{
    // The pieces on either side of each list, in the box's coordinates.
    struct Case {
        QCheckBox* box;
        std::vector<QComboBox*> lists;
    };
    const std::vector<Case> cases = {
        {dialog.controls().infoDigitSwitches[OptionsDialog::kStopOrderDigit],
         {dialog.controls().infoDigitLists[OptionsDialog::kStopOrderDigit]}},
        {dialog.controls().infoDigitSwitches[OptionsDialog::kTicketNoDigit],
         {dialog.controls().infoDigitLists[OptionsDialog::kTicketNoDigit]}},
        {dialog.controls().infoDigitSwitches[OptionsDialog::kRouteNoDigit],
         {dialog.controls().infoDigitLists[OptionsDialog::kRouteNoDigit]}},
        {dialog.controls().infoDigitSwitches[OptionsDialog::kDataColumnDigit],
         {dialog.controls().infoDigitLists[OptionsDialog::kDataColumnChoice],
          dialog.controls().infoDigitLists[OptionsDialog::kDataColumnDigit]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->text().toStdString());
        const QList<PlacedPiece> pieces = static_cast<OptionCheckBox*>(c.box)->captionLayout();
        ASSERT_EQ(pieces.size(), static_cast<qsizetype>(c.lists.size() + 1));
        for (size_t i = 0; i < c.lists.size(); ++i) {
            const QRect list = c.lists[i]->geometry().translated(-c.box->pos());
            EXPECT_LE(pieces[i].rect.right(), list.left());
            EXPECT_GE(pieces[i + 1].rect.left(), list.right());
            EXPECT_LE(pieces[i + 1].rect.left(), list.right() + 6);  // the text goes on right after the list
        }
    }
}

TEST_F(OptionsLayout, LabelsBesideTheirControlsOverlapNothing)
{
    const QList<QLabel*> placed = {dialog.controls().ticketNumberCaptions[2], dialog.controls().ticketNumberCaptions[3],
                                   dialog.controls().ticketNumberCaptions[4], dialog.controls().ticketNumberCaptions[5],
                                   dialog.controls().digitColorCaptions[0],   dialog.controls().digitColorCaptions[1],
                                   dialog.controls().digitColorCaptions[2],   dialog.controls().stripColorCaptions[0],
                                   dialog.controls().stripColorCaptions[1],   dialog.controls().stripFontCaption,
                                   dialog.controls().soundCaptions[0],        dialog.controls().soundCaptions[1],
                                   dialog.controls().soundCaptions[3],        dialog.controls().soundCaptions[4],
                                   dialog.controls().soundCaptions[5],        dialog.controls().soundCaptions[9],
                                   dialog.controls().soundCaptions[10],       dialog.controls().soundCaptions[11]};
    for (QLabel* label : placed) {
        for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != label && !sibling->isHidden()) {
                EXPECT_FALSE(label->geometry().intersects(sibling->geometry()))
                    << qPrintable(label->text()) << " overlaps " << sibling->metaObject()->className();
            }
        }
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << qPrintable(label->text());
    }
}

// Pictures of the six pages after the start-up defaults, beside the test
// program (docs/img keeps copies). Every frame is shown: page 1 with the
// panel pictures set one by one, page 5 as it is with the ticket preview on.
TEST_F(OptionsLayout, EveryPageRendersAtTheWindowSize)
{
    applyDefaults();
    dialog.controls().panelPictureChoices[1]->setChecked(true);
    dialog.controls().ticketPreviewSwitch->setCheckState(Qt::Checked);
    dialog.controls().pluginFrame->setVisible(true);
    dialog.controls().pluginFrame->setEnabled(true);
    dialog.controls().ticketDateFrame->setVisible(true);
    dialog.controls().ticketDateFrame->setEnabled(true);
    for (int page = 0; page < 6; ++page) {
        dialog.controls().pageButtons[page]->setChecked(true);
        const QImage picture = grabWidget(&dialog);
        EXPECT_EQ(picture.size(), QSize(638, 374));
        picture.save(QStringLiteral(FB_BINARY_DIR "/options-page%1.png").arg(page));
    }
}

}  // namespace
