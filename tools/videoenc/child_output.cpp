/*
 * Runs a helper program in a forked child whose standard output or error goes into one end of a
 * pipe, with /dev/null on its other streams. The parent reads the pipe until it closes or a
 * monotonic deadline passes. On timeout the child is killed and the text is dropped, and the child
 * is always reaped before returning.
 */
#include "child_output.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace videoenc {

namespace {

long long nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Monotonic milliseconds, so changes to the wall clock cannot move the deadline.
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

std::string ChildOutput(const std::vector<std::string> &argv, int timeoutMs, bool fromErrors)
{
    if (argv.empty())
        return {};
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(fds[1], fromErrors ? 2 : 1);
        ::dup2(null, 0);
        ::dup2(null, fromErrors ? 1 : 2);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return {};
    }
    std::string text;
    const long long deadline = nowMs() + timeoutMs;
    for (;;) {
        const long long left = deadline - nowMs();
        pollfd p{fds[0], POLLIN, 0};
        // A deadline already past counts as poll answering 0.
        const int ready = left > 0 ? ::poll(&p, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) { // no answer in time
            ::kill(pid, SIGKILL);
            text.clear();
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Output past 1 MiB is still read but dropped, so the child never blocks on a full pipe.
        if (text.size() < (1u << 20))
            text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // With fromErrors, the text is returned whatever the exit status.
    return fromErrors || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? text : std::string();
}

} // namespace videoenc
