#pragma once
// A check box of the options dialog. Its value is 0, 1 or 2 (unchecked,
// checked, grayed); the grayed state comes only from code, as a settings
// file may store it. A click by the user always goes to checked, or from
// checked to unchecked, never to grayed.
//
// Drop-down lists may stand in the blanks of its caption (see GapCaption);
// the caption's pieces are then drawn around them.
#include <QCheckBox>
#include <QList>

struct PlacedPiece;

class OptionCheckBox : public QCheckBox {
    Q_OBJECT
public:
    OptionCheckBox(const QString& caption, QWidget* parent);

    // Sibling widgets standing in the caption's blanks, left to right.
    void setCaptionLists(const QList<QWidget*>& lists);
    // Where the caption's text starts, in the box's own coordinates.
    int captionLeft() const;
    // The caption's pieces as drawn, in the box's own coordinates.
    QList<PlacedPiece> captionLayout() const;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int indicatorSize() const;

    QList<QWidget*> lists_;
};
