#pragma once
// How the tape tool's commands write: text in UTF-8, and a wrong command
// line as a UsageError that runTape reports.
#include <QString>
#include <ostream>

inline void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

struct UsageError {
    QString problem;
};
