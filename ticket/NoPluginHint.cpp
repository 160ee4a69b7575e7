#include "ticket/NoPluginHint.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace ticket {

namespace {

constexpr int kMargin = 4;       // pixels kept clear at each edge of the box
constexpr int kFontPixels = 12;  // the panel's own text size
const QColor kHintColor(96, 96, 96);

}  // namespace

QString noPluginHintText()
{
    return QStringLiteral("整理券のプラグインが選ばれていません。\n"
                          "設定... → 整理券プレビュー で\n"
                          "プラグインを選んでください。");
}

void drawNoPluginHint(QImage& picture, const QSize& box)
{
    QPainter painter(&picture);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    painter.setPen(kHintColor);
    const QRect area = QRect(QPoint(0, 0), box).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, noPluginHintText());
}

}  // namespace ticket
