/*
 * Looks the face up in a small table of family pairs and builds a QFont from it in pixel size and
 * weight; a face without a row would keep the default family.
 */
#include "plugin/TicketFonts.h"

namespace ticket {

namespace {
struct FaceNames {
    Face face;
    const char* designName;
    const char* installedName;
};

constexpr FaceNames kFaces[] = {
    {Face::Gothic, "ＭＳ ゴシック", "IPAGothic"},
    {Face::Mincho, "ＭＳ 明朝", "IPAMincho"},
};
}  // namespace

QFont ticketFont(Face face, int pixelSize, bool bold)
{
    QFont font;
    for (const FaceNames& names : kFaces) {
        if (names.face == face)
            font.setFamilies({QString::fromUtf8(names.designName), QString::fromUtf8(names.installedName)});
    }
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace ticket
