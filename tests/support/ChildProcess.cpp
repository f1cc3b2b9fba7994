#include "tests/support/ChildProcess.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    m_output = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        Kill();
        Wait();
    }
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

int ChildProcess::Wait() {
    if (m_pid <= 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill(int signal) {
    if (m_pid > 0) {
        ::kill(m_pid, signal);
    }
}
