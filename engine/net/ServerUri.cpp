/*
 * Splits a typed server address into host and port, and joins the two into the full URI again.
 * Parse peels the text from the outside in: scheme, one closing slash, port. What is left must be
 * a bare host.
 */
#include "engine/net/ServerUri.hpp"

#include <charconv>

namespace engine {

std::optional<ServerUri> ServerUri::Parse(std::string_view text) {
    if (const auto schemeEnd = text.find("://"); schemeEnd != std::string_view::npos) {
        if (text.substr(0, schemeEnd) != SCHEME) {
            return std::nullopt;
        }
        text.remove_prefix(schemeEnd + 3);
    }
    if (!text.empty() && text.back() == '/') {
        text.remove_suffix(1);
    }
    ServerUri uri;
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        const std::string_view portText = text.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The number must use up the whole port text: "host:", "host:77x" and "host:70000" all
        // fail.
        if (error != std::errc{} || end != portText.data() + portText.size() || value == 0 || value > 65535) {
            return std::nullopt;
        }
        uri.port = static_cast<std::uint16_t>(value);
        text = text.substr(0, colon);
    }
    // A colon still left here refuses bare IPv6: "::1" gives port 1 and leaves ":".
    if (text.empty() || text.find_first_of(":/ ") != std::string_view::npos) {
        return std::nullopt;
    }
    uri.host = std::string(text);
    return uri;
}

std::string ServerUri::ToString() const {
    return std::string(SCHEME) + "://" + host + ":" + std::to_string(port);
}

} // namespace engine
