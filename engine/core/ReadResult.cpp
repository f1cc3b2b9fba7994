/*
 * Formats a read failure for the log; an empty place drops its parentheses too.
 */
#include "engine/core/ReadResult.hpp"

namespace engine {

std::string ReadError::Line() const {
    return file + " " + what + (place.empty() ? std::string() : " (" + place + ")");
}

} // namespace engine
