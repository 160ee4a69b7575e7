#pragma once
// A label whose caption has drop-down lists standing in its blanks (see
// GapCaption): the caption's pieces are drawn around the lists.
#include <QLabel>
#include <QList>

struct PlacedPiece;

class GapLabel : public QLabel {
    Q_OBJECT
public:
    GapLabel(const QString& caption, QWidget* parent);

    // Sibling widgets standing in the caption's blanks, in reading order.
    void setCaptionLists(const QList<QWidget*>& lists);
    // The caption's pieces as drawn, in the label's own coordinates.
    QList<PlacedPiece> captionLayout() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<QWidget*> lists_;
};
