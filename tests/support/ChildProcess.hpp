#pragma once
// A child process for tests that need a second process (the game executable, a peer, a helper
// program): started with arguments, its standard output read through a pipe or written to a file,
// waited for or killed. It is killed and waited for at the latest when the object goes.

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    // Its standard output comes through a pipe (ReadLine, ReadAll); its errors go where the test's go.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    // Its standard output and errors both go to `outputFile`.
    ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // A program of this build tree ("zet", "net_peer", a test's helper), by its name.
    static std::string BuiltProgram(std::string_view name);

    // The next line of its output, without the line break; empty at the end of the output.
    std::string ReadLine();
    // All remaining output.
    std::string ReadAll();
    // Waits for it to end; its exit code, or -1 when it did not exit normally.
    int Wait();
    // Waits at most `seconds` for it to end by itself and kills it after that; whether it ended by itself.
    bool EndsWithin(double seconds);
    void Kill(int signal = SIGKILL);

private:
    void Start(const std::vector<std::string>& arguments, const std::string& outputFile);
    // Appends what the pipe holds next; false at its end.
    bool ReadMore();
    // Records how it ended once it has; false while it still runs.
    bool Reap(int options);

    pid_t m_pid = -1;
    int m_output = -1;
    std::optional<int> m_exitCode;
    std::string m_buffered;
};
