/*
 * Looks up members of parsed JSON and turns them into C++ values, replacing what does not fit with
 * a fallback. The typed getters go through Typed, which gets the member from Find, tests it with a
 * predicate and reports a mismatch through Error. Int and Float test with the same static
 * conversion they then read with, so a value that passes can be converted. ParseObject stands
 * apart: it needs no reader and returns its failure to the caller instead of logging it.
 */
#include "engine/core/JsonReader.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

using nlohmann::json;

JsonReader::JsonReader(Options options) : m_options(std::move(options)) {}

void JsonReader::Error(std::string_view what) const {
    std::string line = m_options.file.empty() ? std::string(what) : m_options.file + ": " + std::string(what);
    if (m_options.sink) {
        m_options.sink(line);
    } else {
        Log::Error(line);
    }
}

// The pointer refers into `object`, so it must not be kept after that value is changed or
// destroyed.
const json* JsonReader::Find(const json& object, std::string_view key) const {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end() || (m_options.nullIsAbsent && found->is_null())) {
        return nullptr;
    }
    return &*found;
}

// An absent member gives nullptr without a line; one that is there but fails `accepts` is reported
// if the reader supplied `wrongKind`. Callers see nullptr in both cases.
template <class Accepts>
const json* JsonReader::Typed(const json& object, std::string_view key, Kind kind, std::string_view place,
                              Accepts accepts) const {
    const json* member = Find(object, key);
    if (member == nullptr || accepts(*member)) {
        return member;
    }
    if (m_options.wrongKind) {
        Error(m_options.wrongKind(place, key, *member, kind));
    }
    return nullptr;
}

// A number outside the int range counts as the wrong kind: 3000000000 gives the fallback, not a
// wrapped value.
int JsonReader::Int(const json& object, std::string_view key, int fallback, std::string_view place) const {
    const bool wholeFloats = m_options.wholeFloatsAreIntegers;
    const json* member = Typed(object, key, Kind::Integer, place, [wholeFloats](const json& value) {
        return AsInt(value, wholeFloats).has_value();
    });
    return member != nullptr ? *AsInt(*member, wholeFloats) : fallback;
}

float JsonReader::Float(const json& object, std::string_view key, float fallback,
                        std::string_view place) const {
    const json* member =
        Typed(object, key, Kind::Number, place, [](const json& value) { return AsFloat(value).has_value(); });
    return member != nullptr ? *AsFloat(*member) : fallback;
}

bool JsonReader::Bool(const json& object, std::string_view key, bool fallback, std::string_view place) const {
    const json* member =
        Typed(object, key, Kind::Bool, place, [](const json& value) { return value.is_boolean(); });
    return member != nullptr ? member->get<bool>() : fallback;
}

std::string JsonReader::String(const json& object, std::string_view key, std::string_view fallback,
                               std::string_view place) const {
    const json* member =
        Typed(object, key, Kind::String, place, [](const json& value) { return value.is_string(); });
    return member != nullptr ? member->get<std::string>() : std::string(fallback);
}

// Unlike Float, this does not check the size: 1e39 comes back as it is, where Float gives its
// fallback.
std::optional<double> JsonReader::Number(const json& object, std::string_view key,
                                         std::string_view place) const {
    const json* member =
        Typed(object, key, Kind::Number, place, [](const json& value) { return value.is_number(); });
    return member != nullptr ? std::optional(member->get<double>()) : std::nullopt;
}

const json* JsonReader::Object(const json& object, std::string_view key, std::string_view place) const {
    return Typed(object, key, Kind::Object, place, [](const json& value) { return value.is_object(); });
}

const json* JsonReader::List(const json& object, std::string_view key, std::string_view place) const {
    return Typed(object, key, Kind::List, place, [](const json& value) { return value.is_array(); });
}

std::optional<int> JsonReader::AsInt(const json& value, bool wholeFloats) {
    constexpr auto LOWEST = std::numeric_limits<int>::min();
    constexpr auto HIGHEST = std::numeric_limits<int>::max();
    // Unsigned values come first because is_number_integer is true for them too;
    // 18446744073709551615 read as a signed 64-bit number would turn into -1 and pass the range
    // check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(HIGHEST) ? std::optional(static_cast<int>(number))
                                                             : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= LOWEST && number <= HIGHEST ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (wholeFloats && value.is_number_float()) {
        const double number = value.get<double>();
        // 120.0 gives 120 and 120.5 gives nothing. NaN fails the first comparison and infinity the
        // range, so neither reaches the cast.
        if (std::trunc(number) == number && number >= LOWEST && number <= HIGHEST) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::optional<float> JsonReader::AsFloat(const json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // Checked while still a double, because casting a value beyond the float range is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::string JsonReader::MemberPlace(std::string_view place, std::string_view key) {
    // The empty test must come first, since back() on an empty view is undefined.
    const bool bare = place.empty() || place.back() == ':';
    return std::string(place) + (bare ? "" : ".") + std::string(key);
}

std::string JsonReader::ElementPlace(std::string_view place, std::size_t index) {
    return std::string(place) + "[" + std::to_string(index) + "]";
}

namespace {

// "line L, column C" of the byte at `offset` (counted from 1, as the parser reports it).
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset == 0 ? 0 : offset - 1, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

} // namespace

ReadResult<json> JsonReader::ParseObject(std::string_view text, std::string file) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // Only parse_error carries a byte position, so it is caught before its base class.
        return ReadError{std::move(file), LineAndColumn(text, error.byte), "is not valid JSON"};
    } catch (const json::exception&) {
        // Not only syntax: a number too large for a double is an out-of-range error.
        return ReadError{std::move(file), "", "is not valid JSON"};
    }
    // A text such as [1] parses but is turned down here, because callers expect named members.
    if (!root.is_object()) {
        return ReadError{std::move(file), "",
                         std::string("holds ") + root.type_name() + " instead of a JSON object"};
    }
    return root;
}

} // namespace engine
