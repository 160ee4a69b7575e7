#pragma once
// The ticket plug-in functions of the companion library, as the options
// dialog and the ticket preview call them. They go through one replaceable
// table so that tests can see every call and answer it; the one in use
// calls the companion library.
#include "companion/ApiLib.h"

class SeirikenCalls {
public:
    virtual ~SeirikenCalls() = default;
    virtual int32_t GetPlgInfo(const QByteArray& path, PlgInfo& info);
    virtual int32_t SetPlgComment(const QByteArray& path, HWND textBox);
    virtual int32_t SetCorpAddList(const QByteArray& path, HWND comboBox);
    virtual int32_t DrawSeiriken(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date,
                                 const QByteArray& time, int32_t routeNo, int16_t ticketNo, int16_t stopNo,
                                 int16_t corp);
};

// The calls in use; nullptr puts the companion library's back.
SeirikenCalls& seirikenCalls();
void setSeirikenCalls(SeirikenCalls* calls);
