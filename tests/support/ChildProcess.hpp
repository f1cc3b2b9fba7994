#pragma once
// A child process for tests that need a second process: started with arguments, its standard
// output read through a pipe, waited for or killed.

#include <csignal>
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of its output, without the line break; empty at the end of the output.
    std::string ReadLine();
    // All remaining output.
    std::string ReadAll();
    // Waits for it to end; its exit code, or -1 when it did not exit normally.
    int Wait();
    void Kill(int signal = SIGKILL);

private:
    // Appends what the pipe holds next; false at its end.
    bool ReadMore();

    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffered;
};
