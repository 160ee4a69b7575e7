#pragma once
// A finding of the plug-in reader, at the line and column of the file where
// it stands (line 0 for the file as a whole).
#include <QString>
#include <vector>

namespace ticket {

struct PluginError {
    int line = 0;
    int column = 0;
    QString message;
};

// "file:line:column: error: message", or "file: error: message" for the
// file as a whole.
QString formatError(const QString& file, const PluginError& error);

// Findings in the order of the file, bounded so that a file full of
// mistakes costs no more than a few.
class ErrorList {
public:
    void add(int line, int column, const QString& message);
    bool empty() const { return errors_.empty(); }
    std::vector<PluginError> sorted() const;

private:
    std::vector<PluginError> errors_;
};

}  // namespace ticket
