/*
 * Runs a program as a child process and talks to it in lines over two pipes. The constructor
 * forks, wires up the pipes and starts the program; send() writes one line to it, and
 * awaitReport() collects its output in buffered_, which carries unfinished lines over to the next
 * call. stop() ends the program and reaps it, after which pid_ is -1 and a further stop() does
 * nothing.
 */
#include "Child.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string kPrefix = "fb-bench ";

[[noreturn]] void failInChild(const char* what)
{
    std::fprintf(stderr, "program_bench: %s: %s\n", what, std::strerror(errno));
    // Skips exit handlers and buffered output, which are copies of the parent's and not the
    // child's to run.
    std::_Exit(127);
}

}  // namespace

Child::Child(const Launch& launch)
{
    int in[2], out[2];
    // Close-on-exec keeps the pipe ends out of the program. The copies dup2() makes do not carry
    // the flag, so standard input and output stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // Prepared before the fork: the child only calls what is safe there.
    std::vector<char*> argv{const_cast<char*>(launch.program.c_str()), nullptr};
    startedAt_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        const int log = open(launch.errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0)
            dup2(log, STDERR_FILENO);
        // Before execv(), so a relative program path is looked up from the working folder.
        if (chdir(launch.workingDir.c_str()) != 0)
            failInChild("chdir");
        for (const std::string& e : launch.environment)
            putenv(const_cast<char*>(e.c_str()));
        execv(argv[0], argv.data());
        failInChild("exec");
    }
    close(in[0]);
    // With our copy of the write end open, read() would never report the end of the output.
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
}

Child::~Child()
{
    stop();
    close(toChild_);
    close(fromChild_);
}

void Child::send(const std::string& line)
{
    const std::string text = line + "\n";
    if (write(toChild_, text.data(), text.size()) != ssize_t(text.size()))
        throw std::runtime_error("cannot write to the program");
}

std::optional<std::string> Child::awaitReport(std::chrono::milliseconds timeout)
{
    // Fixed once, so lines without the prefix, which are dropped, cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (size_t end = buffered_.find('\n'); end != std::string::npos; end = buffered_.find('\n')) {
            const std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            if (line.rfind(kPrefix, 0) == 0)
                return line.substr(kPrefix.size());
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{fromChild_, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;  // the program ended
        buffered_.append(chunk, size_t(n));
    }
}

void Child::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // 200 waits of 10 ms make the two seconds.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
