/*
 * Forwards the four plug-in calls to the companion library's ZT4 functions, unless a replacement
 * set through setSeirikenCalls is in use.
 */
#include "ticket/mdlSeiriken.h"

namespace {
// Not owned: whoever installs an object must keep it alive until it is replaced or reset with
// nullptr.
SeirikenCalls* installed = nullptr;
}  // namespace

int32_t SeirikenCalls::GetPlgInfo(const QByteArray& path, PlgInfo& info) { return ZT4_GetPlgInfo(path, info); }

int32_t SeirikenCalls::SetPlgComment(const QByteArray& path, HWND textBox) { return ZT4_SetPlgComment(path, textBox); }

int32_t SeirikenCalls::SetCorpAddList(const QByteArray& path, HWND comboBox)
{
    return ZT4_SetCorpAddList(path, comboBox);
}

int32_t SeirikenCalls::DrawSeiriken(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date,
                                    const QByteArray& time, int32_t routeNo, int16_t ticketNo, int16_t stopNo,
                                    int16_t corp)
{
    return ZT4_DrawSeiriken(path, dc, stopName, date, time, routeNo, ticketNo, stopNo, corp);
}

SeirikenCalls& seirikenCalls()
{
    // Built on the first call and kept, so returned references to it stay valid.
    static SeirikenCalls library;
    return installed ? *installed : library;
}

void setSeirikenCalls(SeirikenCalls* calls) { installed = calls; }
