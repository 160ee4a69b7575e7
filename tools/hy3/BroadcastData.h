#pragma once
// The broadcast data (<route>tp.csv) of a route: the announcement tape's
// lines in code page 932, ended by CR LF, each "text,step flag,sound flag".
// Line k announces stop k + 1 and steps the board there (step flag 1); the
// line before the last announces the terminal, and the last one, spoken
// there, does not step:
//   次は、<stop 2>です。,1,0
//   ...
//   次は、終点、<stop N>です。,1,0
//   ご乗車ありがとうございました。<stop N>、終点です。,0,0
// A text with a comma is written in double quotes. The tape reads a quoted
// text up to the next quote, so a text can hold no double quote. A stop
// with an English text has it after the Japanese of the lines that step
// the board there:
//   次は、<stop 2>です。 The next stop is <stop 2 in English>.,1,0
#include <QByteArray>
#include <QStringList>

// spoken: for each stop in order, its name as it is to be spoken (at least
// two); english: none, or for each stop the English after the Japanese
// (empty for none). Every text must be code page 932 without double quotes
// or line breaks (checked by the caller).
QByteArray broadcastData(const QStringList& spoken, const QStringList& english = {});
