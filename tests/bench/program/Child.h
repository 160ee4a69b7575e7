#pragma once
// A program started for measuring: its standard input and output are pipes
// to us, its standard error goes to a log file. The monotonic time just
// before its start is kept, to set against the times it reports.
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class Child {
public:
    struct Launch {
        std::string program;
        std::string workingDir;
        std::vector<std::string> environment;  // "NAME=value", added to ours
        std::string errorLog;
    };

    explicit Child(const Launch& launch);
    ~Child();  // stops it
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }

    void send(const std::string& line);
    // The next line of its output that starts with "fb-bench ", without that
    // prefix; nothing when none came within the timeout or the program ended.
    std::optional<std::string> awaitReport(std::chrono::milliseconds timeout);
    // SIGTERM, then SIGKILL when it has not ended within two seconds.
    void stop();

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
    std::chrono::steady_clock::time_point startedAt_;
};
