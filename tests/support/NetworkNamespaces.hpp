#pragma once
// Devices on a local network of their own, for tests that need more than loopback: one network
// namespace per device, each with one interface, "eth0", at 10.77.0.<device + 1>/24 (broadcast
// 10.77.0.255), all plugged into a bridge that sits in a namespace of its own, so nothing of the
// machine's network is touched and no packet leaves the simulated network. Making namespaces needs root;
// `Unavailable` says why a test cannot have them. Everything is removed when the object goes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class NetworkNamespaces {
public:
    // Why namespaces cannot be made here, or none when they can.
    static std::optional<std::string> Unavailable();

    explicit NetworkNamespaces(int devices);
    ~NetworkNamespaces();
    NetworkNamespaces(const NetworkNamespaces&) = delete;
    NetworkNamespaces& operator=(const NetworkNamespaces&) = delete;

    // Whether every namespace, link and address was made.
    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }
    int deviceCount() const { return static_cast<int>(m_devices.size()); }
    const std::string& name(int device) const { return m_devices.at(static_cast<std::size_t>(device)); }
    static std::string Address(int device);

    // The command line that runs `arguments` (a program by its path, then its arguments) inside the
    // namespace of `device`.
    std::vector<std::string> Inside(int device, const std::vector<std::string>& arguments) const;
    // Runs `work` on a thread of this process that has entered the namespace of `device`: sockets it
    // opens belong to that device.
    bool RunInside(int device, const std::function<void()>& work) const;

private:
    bool Run(const std::vector<std::string>& arguments);

    std::string m_bridge;
    std::vector<std::string> m_devices;
    bool m_ready = false;
    std::string m_error;
};
