/*
 * Starts a program with fork and exec, and lets a test read its output, wait for its end or stop
 * it. Output goes straight to a file, or to a pipe from which ReadMore fills m_buffered for
 * ReadLine and ReadAll to take. Waiting goes through Reap, which collects the exit status once and
 * keeps it in m_exitCode. Wait does not empty the pipe, so the output of a talkative child has to
 * be read first.
 */
#include "tests/support/ChildProcess.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    Start(arguments, {});
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::filesystem::path& outputFile) {
    Start(arguments, outputFile.string());
}

std::string ChildProcess::BuiltProgram(std::string_view name) {
    return std::string(ZET_BINARY_DIR) + "/bin/" + std::string(name);
}

void ChildProcess::Start(const std::vector<std::string>& arguments, const std::string& outputFile) {
    int pipeEnds[2] = {-1, -1};
    if (outputFile.empty() && ::pipe(pipeEnds) != 0) {
        return;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers lead into the caller's strings, which stay alive until exec has copied
        // them.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Between fork and exec the child only makes system calls: the test may have threads.
    m_pid = ::fork();
    if (m_pid == 0) {
        if (outputFile.empty()) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
        } else {
            // A file takes both streams, while the pipe carries standard output alone.
            const int file = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(file, STDOUT_FILENO);
            ::dup2(file, STDERR_FILENO);
            ::close(file);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent gives up its writing end, or reading would never reach the end of the output.
    if (outputFile.empty()) {
        ::close(pipeEnds[1]);
        m_output = pipeEnds[0];
    }
}

ChildProcess::~ChildProcess() {
    Kill();
    Wait();
    if (m_output >= 0) {
        ::close(m_output);
    }
}

bool ChildProcess::ReadMore() {
    char chunk[4096];
    while (m_output >= 0) {
        const ssize_t count = ::read(m_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        m_buffered.append(chunk, static_cast<std::size_t>(count));
        return true;
    }
    return false;
}

std::string ChildProcess::ReadLine() {
    std::size_t end = m_buffered.find('\n');
    while (end == std::string::npos && ReadMore()) {
        end = m_buffered.find('\n');
    }
    // No newline is left to come: the unfinished last line is handed out, and after it empty
    // strings.
    if (end == std::string::npos) {
        return std::exchange(m_buffered, {});
    }
    std::string line = m_buffered.substr(0, end);
    m_buffered.erase(0, end + 1);
    return line;
}

std::string ChildProcess::ReadAll() {
    while (ReadMore()) {
    }
    return std::exchange(m_buffered, {});
}

bool ChildProcess::Reap(int options) {
    if (m_pid <= 0 || m_exitCode) {
        return true;
    }
    int status = 0;
    pid_t result = 0;
    while ((result = ::waitpid(m_pid, &status, options)) < 0 && errno == EINTR) {
    }
    // Zero comes only with WNOHANG and means the child is still running.
    if (result == 0) {
        return false;
    }
    // A child ended by a signal has no exit code and gets -1, as does a failed wait.
    m_exitCode = result == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

int ChildProcess::Wait() {
    Reap(0);
    return m_exitCode.value_or(-1);
}

bool ChildProcess::EndsWithin(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Reap(WNOHANG)) {
        // Past the deadline the child is killed and collected before the answer is false.
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            Wait();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void ChildProcess::Kill(int signal) {
    // Once collected, the pid may belong to another process, and kill with 0 or -1 would reach
    // whole groups of them.
    if (m_pid > 0 && !m_exitCode) {
        ::kill(m_pid, signal);
    }
}
