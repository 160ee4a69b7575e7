#include "companion/ApiLib.h"

// The ticket plug-in host accepts no file as a plug-in yet: every path is
// answered as "not a plug-in", and nothing is drawn.

int32_t ZT4_GetPlgInfo(const QByteArray&, PlgInfo&) { return 0; }

int32_t ZT4_SetPlgComment(const QByteArray&, HWND) { return 0; }

int32_t ZT4_SetCorpAddList(const QByteArray&, HWND) { return 0; }

int32_t ZT4_DrawSeiriken(const QByteArray&, HDC, QByteArray&, QByteArray&, const QByteArray&, int32_t,
                         int16_t, int16_t, int16_t)
{
    return 0;
}
