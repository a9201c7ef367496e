/*
 * Starts other programs for the tests and gathers what they print and how they end. runProgram()
 * forks and executes a program directly, while runTool() passes a command line to the shell. Both
 * read the output to its end before they wait for the process, and statusOf() turns the wait
 * status into one number.
 */
#include "ProgramRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace kavtest {

namespace {

// A program killed by SIGKILL (9) gives 137, one that returns 3 gives 3.
int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

}  // namespace

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::size_t addressSpaceLimit) {
    ProgramResult result;
    // Built before the fork: the child of a process with other threads (a server's, say) must
    // not allocate, as another thread may have held the allocator's lock at the fork.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[1]);
        // Set in the child, so the test process keeps its own limit; it stays in force across
        // execv().
        if (addressSpaceLimit > 0) {
            const rlimit limit{addressSpaceLimit, addressSpaceLimit};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    ssize_t count = 0;
    // The read ends once no process holds the write end, hence the parent's close above. Waiting
    // for the child first could hang, as a child that fills the pipe blocks until someone reads.
    while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int waitStatus = 0;
    // After a failed fork `pid` is -1, which waitpid() would take as any child of the test; the
    // status then stays -1.
    if (pid > 0 && ::waitpid(pid, &waitStatus, 0) == pid) result.status = statusOf(waitStatus);
    return result;
}

std::string runTool(const std::string& command, int* status) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    std::string output;
    if (!pipe) {
        if (status) *status = -1;
        return output;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        output.append(buffer, count);
    // Released first, so that the pointer's deleter does not close the stream a second time.
    const int waitStatus = ::pclose(pipe.release());
    if (status) *status = statusOf(waitStatus);
    return output;
}

}  // namespace kavtest
