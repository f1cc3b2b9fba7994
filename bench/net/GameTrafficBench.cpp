// bench_net_game: the real game played by two processes, measured on the wire. A host and a client
// (`zet --headless --paced` in the player playground, each player run left and right and jumping
// from an input script) talk through a relay on loopback that counts every datagram at the IP
// level. Prints kbit/s and datagrams/s per direction over the measured window, and the resident
// memory of both processes at its start and end. With --delay-ms and --loss the relay plays a slow,
// lossy network, and the run tells whether the client stayed connected: the soak.
//
//   bench_net_game [--seconds S] [--delay-ms D] [--loss SHARE] [--zet PATH]

#include "UdpRelay.hpp"
#include "tests/support/FreePort.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Turns the schedule's seconds into the frame counts given to `--frames` and the input scripts;
// the script offsets below are frames at the same rate.
constexpr int FRAMES_PER_SECOND = 60;
// The client joins this long after the host starts, and the counting starts this long after that.
constexpr double JOIN_AFTER = 0.5;
// With JOIN_AFTER at 0.5 the first sample falls 3.5 s after the host starts.
constexpr double SETTLE = 3.0;

// `delayMs` is divided by 1000 for the relay, which is opened with seconds, and `loss` is a share,
// so 0.02 prints as 2.0 %. `zet` has no default here; main fills it in.
struct Options {
    double seconds = 20.0;
    double delayMs = 0.0;
    double loss = 0.0;
    fs::path zet;
};

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Runs right, jumps, runs left, jumps, over and over: a player moving all the time.
void WriteScript(const fs::path& path, int frames, int offset) {
    std::ofstream out(path);
    out << "{\"events\": [\n";
    // Empty before the first event and a comma after it, so the JSON list gets no trailing comma.
    const char* separator = "";
    const auto event = [&](int frame, const std::string& action) {
        out << separator << "  {\"frame\": " << frame << ", " << action << "}";
        separator = ",\n";
    };
    // One lap is 240 frames: right at +0, left at +120, and a jump held for 18 frames in each
    // half. With an offset of 20 the events come at 20, 50, 68, 140, 170 and 188, then again from
    // 260. The last lap is written whole, so some of its events may lie past `frames`.
    for (int start = offset; start < frames; start += 4 * FRAMES_PER_SECOND) {
        event(start, "\"axis\": \"Horizontal\", \"value\": 1.0");
        event(start + 30, "\"press\": \"Jump\"");
        event(start + 48, "\"release\": \"Jump\"");
        event(start + 120, "\"axis\": \"Horizontal\", \"value\": -1.0");
        event(start + 150, "\"press\": \"Jump\"");
        event(start + 168, "\"release\": \"Jump\"");
    }
    out << "\n]}\n";
}

// Starts one game process and returns its pid to the caller, which must reap it with waitpid. The
// script, event log, console output and data directory all take their names from `name`, so the
// two players need different names.
pid_t StartZet(const Options& options, const fs::path& folder, const std::string& name, int frames,
               std::vector<std::string> more) {
    std::vector<std::string> arguments = {options.zet.string(),
                                          "--headless",
                                          "--paced",
                                          "--scene",
                                          "PlayerPlayground",
                                          "--frames",
                                          std::to_string(frames),
                                          "--input",
                                          (folder / (name + ".json")).string(),
                                          "--events",
                                          (folder / (name + ".jsonl")).string(),
                                          "--data-dir",
                                          (folder / (name + "-data")).string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const pid_t pid = fork();
    if (pid == 0) {
        // Both output streams of the child go to its own text file, which keeps the game's output
        // out of the figures printed here.
        const int out = ::open((folder / (name + ".txt")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        // These pointers refer to the strings in `arguments`, which must stay alive and unchanged
        // until execv has taken them.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 shows up as the exit code in the final report.
        _exit(127);
    }
    return pid;
}

// Resident memory in MiB, or 0 when the process is gone.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The value is in kB: the text after the six characters of the label reads as a number up
        // to its unit, so 51200 kB gives 50.0. A process that has exited but is not yet reaped has
        // no such line and also gives 0.
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// The network events of one side with this name in a run's event log.
int CountNetEvents(const fs::path& log, const std::string& event, const std::string& side) {
    std::ifstream in(log);
    int count = 0;
    // The quotes are part of the search text, so looking for "connected" does not also count
    // "disconnected". The match is on plain text and depends on the log having no spaces around
    // its colons. A log that cannot be opened counts 0.
    const std::string wanted = "\"event\":\"" + event + "\"";
    const std::string from = "\"side\":\"" + side + "\"";
    for (std::string line; std::getline(in, line);) {
        count += line.find("\"type\":\"net\"") != std::string::npos &&
                         line.find(wanted) != std::string::npos && line.find(from) != std::string::npos
                     ? 1
                     : 0;
    }
    return count;
}

// The two counts are running totals of the relay, so a rate comes from the difference of two
// samples. `time` is in seconds since the host started, and 0.0 marks a sample not yet taken.
struct Sample {
    UdpRelay::Count toHost;
    UdpRelay::Count toClient;
    double time = 0.0;
    double hostMiB = 0.0;
    double clientMiB = 0.0;
};

// `window` must be above zero, which Run checks first. For example, 1000 datagrams with 100000
// bytes in 20 s print as 40.0 kbit/s, 50.0 datagrams/s and 100 bytes a datagram.
void PrintDirection(const char* name, const UdpRelay::Count& from, const UdpRelay::Count& to, double window) {
    const double datagrams = static_cast<double>(to.datagrams - from.datagrams);
    const double bytes = static_cast<double>(to.ipBytes - from.ipBytes);
    std::printf("%s: %.1f kbit/s, %.1f datagrams/s, %.0f bytes a datagram (IP level)\n", name,
                bytes * 8.0 / 1000.0 / window, datagrams / window, datagrams > 0 ? bytes / datagrams : 0.0);
}

// Starts the host, then the client through the relay, samples both while pumping the relay, and
// judges the run by the client's event log and both exit codes. Returns 0 for a run that passed
// and 1 otherwise.
int Run(const Options& options) {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/zet-bench-net-game-XXXXXX";
    const fs::path folder = ::mkdtemp(pattern);
    const std::uint16_t hostPort = static_cast<std::uint16_t>(FreePort());
    UdpRelay relay;
    if (!relay.Open(hostPort, {options.delayMs / 1000.0, options.loss, 1})) {
        std::fprintf(stderr, "bench_net_game: cannot open the relay's sockets\n");
        return 1;
    }
    // By default the client gets 3 + 20 + 1 = 24 s, or 1440 frames, and the host 2 s more, or
    // 1560. As the host starts 0.5 s earlier, it should outlast the client by about 1.5 s at the
    // paced rate, so that its exit does not count as a drop.
    const int clientFrames = static_cast<int>((SETTLE + options.seconds + 1.0) * FRAMES_PER_SECOND);
    const int hostFrames = clientFrames + static_cast<int>((JOIN_AFTER + 1.5) * FRAMES_PER_SECOND);
    // The different offsets keep the two players from turning and jumping on the same frame.
    WriteScript(folder / "host.json", hostFrames, 20);
    WriteScript(folder / "client.json", clientFrames, 50);

    const auto start = Clock::now();
    const pid_t host = StartZet(options, folder, "host", hostFrames, {"--host", std::to_string(hostPort)});
    while (Seconds(start) < JOIN_AFTER) {
        relay.Pump(0.01);
    }
    // The client is given the relay's port, not the host's; otherwise its traffic would bypass the
    // counters.
    const pid_t client = StartZet(options, folder, "client", clientFrames,
                                  {"--connect", "enet://127.0.0.1:" + std::to_string(relay.port())});
    const double measureFrom = JOIN_AFTER + SETTLE;
    const double measureTo = measureFrom + options.seconds;
    Sample first;
    Sample last;
    double peakHost = 0.0;
    double peakClient = 0.0;
    double nextSample = measureFrom;
    int running = 2;
    int hostStatus = 0;
    int clientStatus = 0;
    // Pumping goes on after the last sample until both processes have exited, because the players'
    // only path to each other is this loop.
    while (running > 0) {
        relay.Pump(0.005);
        const double now = Seconds(start);
        if (now >= nextSample && now <= measureTo + 0.5) {
            // The first sample fills `first` and each later one overwrites `last`, so the rates
            // span the whole window while the peaks take in every sample.
            Sample sample{relay.toHost(), relay.toClient(), now, ResidentMiB(host), ResidentMiB(client)};
            peakHost = std::max(peakHost, sample.hostMiB);
            peakClient = std::max(peakClient, sample.clientMiB);
            (first.time == 0.0 ? first : last) = sample;
            // Samples are a second apart, and the last is pulled back to the end of the window. By
            // default they are due from 3.5 s up to 23.5 s; then the next is set to 24.5 s, beyond
            // the 0.5 s of lateness allowed above, so no more are taken.
            nextSample = std::min(now + 1.0, measureTo);
            if (now >= measureTo) {
                nextSample = measureTo + 1.0;
            }
        }
        for (const pid_t pid : {host, client}) {
            int status = 0;
            // WNOHANG returns 0 while the child still runs and its pid just once, when it is
            // reaped, so each child lowers `running` a single time.
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                (pid == host ? hostStatus : clientStatus) = status;
                --running;
            }
        }
    }
    // `last.time` is still 0 when fewer than two samples were taken. Leaving here also keeps the
    // window from being zero in the divisions below.
    if (last.time <= first.time) {
        std::fprintf(stderr, "bench_net_game: the run ended before the measurement; see %s\n",
                     folder.c_str());
        return 1;
    }
    const double window = last.time - first.time;
    std::printf("two players moving in the player playground, %.0f s measured", window);
    if (options.delayMs > 0 || options.loss > 0) {
        std::printf(", %.0f ms delay and %.1f %% loss each way", options.delayMs, options.loss * 100.0);
    }
    std::printf("\n");
    PrintDirection("host to client", first.toClient, last.toClient, window);
    PrintDirection("client to host", first.toHost, last.toHost, window);
    std::printf("resident memory, MiB: host %.1f -> %.1f (peak %.1f), client %.1f -> %.1f (peak %.1f)\n",
                first.hostMiB, last.hostMiB, peakHost, first.clientMiB, last.clientMiB, peakClient);
    const int lost = CountNetEvents(folder / "client.jsonl", "disconnected", "client");
    const int joined = CountNetEvents(folder / "client.jsonl", "connected", "client");
    std::printf("client: joined %d time(s), dropped %d time(s); exit codes host %d, client %d\n", joined,
                lost, WIFEXITED(hostStatus) ? WEXITSTATUS(hostStatus) : -1,
                WIFEXITED(clientStatus) ? WEXITSTATUS(clientStatus) : -1);
    // Exactly one join is required, so a client that dropped and came back fails as well. A
    // process ended by a signal has no exit code; it prints as -1 and fails too.
    const bool ok = joined == 1 && lost == 0 && WIFEXITED(hostStatus) && WEXITSTATUS(hostStatus) == 0 &&
                    WIFEXITED(clientStatus) && WEXITSTATUS(clientStatus) == 0;
    if (ok) {
        fs::remove_all(folder);
    } else {
        std::printf("logs kept in %s\n", folder.c_str());
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // By default the game is looked for in the directory of this program, as given by the path it
    // was started with.
    options.zet = fs::path(argv[0]).parent_path() / "zet";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seconds") {
            options.seconds = std::stod(argv[i + 1]);
        } else if (arg == "--delay-ms") {
            options.delayMs = std::stod(argv[i + 1]);
        } else if (arg == "--loss") {
            options.loss = std::stod(argv[i + 1]);
        } else if (arg == "--zet") {
            options.zet = argv[i + 1];
        } else {
            std::fprintf(stderr, "bench_net_game: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Checked before anything is forked, so a wrong path gives this message instead of two
    // children exiting with 127.
    if (!fs::exists(options.zet)) {
        std::fprintf(stderr, "bench_net_game: no game executable at %s (--zet PATH)\n", options.zet.c_str());
        return 2;
    }
    return Run(options);
}
