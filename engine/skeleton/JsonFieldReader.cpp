/*
 * Turns the members of a JSON object into plain values, with a default whenever a member is absent
 * or unusable. Every getter first goes through `Member`, which settles absence silently; a value
 * that is present but unfit is reported through `WrongType` and `Error`, so the log line always
 * starts with the file. The list and object getters share `Typed` and hand back pointers into the
 * caller's document, which has to outlive them.
 */
#include "engine/skeleton/JsonFieldReader.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

void JsonFieldReader::Error(std::string_view what) const {
    Log::Error(m_file + ": " + std::string(what));
}

// Folds three cases into null: `object` is not an object, the key is missing, or its value is an
// explicit JSON null. Callers therefore treat `"x": null` like an absent field and log nothing.
const json* JsonFieldReader::Member(const json& object, const char* key) const {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() && !found->is_null() ? &*found : nullptr;
}

void JsonFieldReader::WrongType(const char* key, const char* expected, std::string_view where) const {
    Error(std::string(where) + ": '" + key + "' should be " + expected);
}

float JsonFieldReader::Number(const json& object, const char* key, float fallback,
                              std::string_view where) const {
    const json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    // Compared as a double before narrowing: 1e39 is a valid double but exceeds the float range,
    // so it gives the fallback. The negated `<=` also turns away NaN, for which every comparison
    // is false.
    if (!member->is_number() || !(std::fabs(member->get<double>()) <= std::numeric_limits<float>::max())) {
        WrongType(key, "a finite number", where);
        return fallback;
    }
    return member->get<float>();
}

int JsonFieldReader::Integer(const json& object, const char* key, int fallback,
                             std::string_view where) const {
    const json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    // A number written 3.0 is held as floating point and refused here. The range is tested as
    // `long long`, so 3000000000 gives the fallback instead of being cut down to an int.
    if (!member->is_number_integer() || member->get<long long>() < std::numeric_limits<int>::min() ||
        member->get<long long>() > std::numeric_limits<int>::max()) {
        WrongType(key, "a whole number", where);
        return fallback;
    }
    return member->get<int>();
}

std::string JsonFieldReader::String(const json& object, const char* key, std::string_view fallback,
                                    std::string_view where) const {
    const json* member = Member(object, key);
    if (member == nullptr) {
        return std::string(fallback);
    }
    if (!member->is_string()) {
        WrongType(key, "a string", where);
        return std::string(fallback);
    }
    return member->get<std::string>();
}

Color JsonFieldReader::ColorField(const json& object, const char* key, std::string_view where) const {
    const std::string text = String(object, key, "", where);
    // A missing field and one of the wrong type both arrive as empty text; `String` has already
    // logged the second, so white is returned without another error.
    if (text.empty()) {
        return Color::white();
    }
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        WrongType(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", where);
        return Color::white();
    }
    return Color::FromHex(text.c_str());
}

// `isKind` is the json type test to run on the member, which lets lists and objects share one
// path.
const json* JsonFieldReader::Typed(const json& object, const char* key, bool (json::*isKind)() const noexcept,
                                   const char* expected, std::string_view where) const {
    const json* member = Member(object, key);
    if (member != nullptr && !(member->*isKind)()) {
        WrongType(key, expected, where);
        return nullptr;
    }
    return member;
}

const json* JsonFieldReader::Array(const json& object, const char* key, std::string_view where) const {
    return Typed(object, key, &json::is_array, "a list", where);
}

const json* JsonFieldReader::Object(const json& object, const char* key, std::string_view where) const {
    return Typed(object, key, &json::is_object, "an object", where);
}

} // namespace engine
