#pragma once
// The control panel's ticket preview as the options dialog and the board's
// composition reach it (the panel implements it; see the README's named
// calls): the preview box, whose picture keeps what the plug-in drew, the
// company list, and the date kept at the last route set.
#include <QString>

class QComboBox;
class QImage;

class TicketPreviewBox {
public:
    virtual ~TicketPreviewBox() = default;

    // The preview box: its size in pixels, its persistent picture (at least
    // as large as the box), clearing it to its white background (with a
    // hint where to choose a plug-in while none is chosen), and showing
    // what was drawn into it.
    virtual void setPreviewSize(int width, int height) = 0;
    virtual QImage& previewPicture() = 0;
    virtual void clearPreview() = 0;
    virtual void refreshPreview() = 0;

    // The company names of the plug-in.
    virtual QComboBox& companyList() = 0;

    // The date kept at the last route set.
    virtual QString routeDate() const = 0;
    virtual void setRouteDate(const QString& date) = 0;
};
