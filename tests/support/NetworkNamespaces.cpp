/*
 * Builds the simulated network by running the ip program once per step, and stops at the first
 * step that fails, whose command and output become the error. The constructor makes the bridge's
 * namespace first, then joins each device to it by a veth pair. The names kept along the way drive
 * the clean-up in the destructor, also after a partial set-up. Programs enter a device's namespace
 * through a command line, code of this process through a thread.
 */
#include "tests/support/NetworkNamespaces.hpp"

#include "tests/support/ChildProcess.hpp"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace {

// The first of the usual places that holds an executable ip; empty when none does, which
// Unavailable turns into its second reason.
std::string IpProgram() {
    for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
        if (::access(path, X_OK) == 0) {
            return path;
        }
    }
    return {};
}

} // namespace

std::optional<std::string> NetworkNamespaces::Unavailable() {
    if (::geteuid() != 0) {
        return "making network namespaces needs root; run the test as root to simulate devices on a network";
    }
    if (IpProgram().empty()) {
        return "the 'ip' program (iproute2) is not installed";
    }
    return std::nullopt;
}

std::string NetworkNamespaces::Address(int device) {
    return "10.77.0." + std::to_string(device + 1);
}

NetworkNamespaces::NetworkNamespaces(int devices) {
    if (Unavailable()) {
        m_error = *Unavailable();
        return;
    }
    // Named after this process, so tests running at the same time never share a namespace.
    const std::string prefix = "zet-" + std::to_string(::getpid());
    // Kept before the namespace is made, so the destructor tries to delete it even when the set-up
    // stops early.
    m_bridge = prefix + "-bridge";
    bool ok = Run({"netns", "add", m_bridge}) && Run({"-n", m_bridge, "link", "add", "br0", "type", "bridge"}) &&
              Run({"-n", m_bridge, "link", "set", "br0", "up"});
    for (int device = 0; ok && device < devices; ++device) {
        const std::string name = prefix + "-" + std::to_string(device);
        const std::string port = "port" + std::to_string(device);
        ok = Run({"netns", "add", name});
        if (ok) {
            // Recorded as soon as the namespace exists, so a failure in the links below still
            // leaves it to the destructor.
            m_devices.push_back(name);
        }
        ok = ok && Run({"-n", name, "link", "set", "lo", "up"}) &&
             Run({"-n", name, "link", "add", "eth0", "type", "veth", "peer", "name", port, "netns", m_bridge}) &&
             Run({"-n", name, "addr", "add", Address(device) + "/24", "brd", "+", "dev", "eth0"}) &&
             Run({"-n", name, "link", "set", "eth0", "up"}) &&
             Run({"-n", m_bridge, "link", "set", port, "master", "br0"}) &&
             Run({"-n", m_bridge, "link", "set", port, "up"});
    }
    m_ready = ok;
}

NetworkNamespaces::~NetworkNamespaces() {
    // Deleting a namespace takes its interfaces, and the veth peers with them.
    for (const std::string& device : m_devices) {
        Run({"netns", "delete", device});
    }
    if (!m_bridge.empty()) {
        Run({"netns", "delete", m_bridge});
    }
}

bool NetworkNamespaces::Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{IpProgram()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess ip(command);
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    const std::string output = ip.ReadAll();
    if (ip.Wait() == 0) {
        return true;
    }
    std::string line = "ip";
    for (const std::string& argument : arguments) {
        line += " " + argument;
    }
    // The first failure is kept; later ones, such as those of the clean-up, do not replace it.
    if (m_error.empty()) {
        m_error = line + " failed " + output;
    }
    return false;
}

std::vector<std::string> NetworkNamespaces::Inside(int device, const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{IpProgram(), "netns", "exec", name(device)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

bool NetworkNamespaces::RunInside(int device, const std::function<void()>& work) const {
    const std::string path = "/var/run/netns/" + name(device);
    bool entered = false;
    // setns moves only the calling thread, so a thread of its own leaves the test's thread in its
    // network. When entering fails, `work` is not run and the result is false.
    std::thread worker([&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        entered = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (entered) {
            work();
        }
    });
    worker.join();
    return entered;
}
