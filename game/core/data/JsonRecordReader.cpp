#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

JsonRecordReader::JsonRecordReader(const nlohmann::json& object, std::string where)
    : m_object(object), m_where(std::move(where)) {}

void JsonRecordReader::LogWrongType(const std::string& where, const nlohmann::json& value,
                                    std::string_view expected, std::string_view consequence) {
    engine::Log::Error(where + " holds " + value.type_name() + " where " + std::string(expected) +
                       " belongs; " + std::string(consequence));
}

std::string JsonRecordReader::Path(std::string_view member) const {
    const bool root = !m_where.empty() && m_where.back() == ':';
    return m_where + (root ? "" : ".") + std::string(member);
}

JsonRecordReader::Lookup JsonRecordReader::Find(std::string_view member) const {
    if (!m_object.is_object()) {
        return {Presence::Absent, nullptr};
    }
    const auto it = m_object.find(std::string(member));
    if (it == m_object.end()) {
        return {Presence::Absent, nullptr};
    }
    return {Presence::Present, &*it};
}

bool JsonRecordReader::Has(std::string_view member) const {
    return Find(member).presence == Presence::Present;
}

JsonRecordReader::Lookup JsonRecordReader::FindStructured(std::string_view member, bool wantObject) const {
    Lookup found = Find(member);
    if (found.presence == Presence::Present &&
        (wantObject ? !found.value->is_object() : !found.value->is_array())) {
        LogWrongType(Path(member), *found.value, wantObject ? "an object" : "a list");
        found.presence = Presence::WrongType;
    }
    return found;
}

JsonRecordReader JsonRecordReader::Nested(const nlohmann::json& object, std::string_view member) const {
    return JsonRecordReader(object, Path(member));
}

namespace {

// A JSON number as a 32-bit integer: integers in range, and floats with an integral value in range
// (some writers put 120.0 for 120).
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

} // namespace

template <class T, class Convert>
T JsonRecordReader::Scalar(std::string_view member, T onWrongType, Convert convert,
                           std::string_view expected) const {
    const Lookup found = Find(member);
    if (found.presence == Presence::Absent) {
        return T{};
    }
    if (std::optional<T> value = convert(*found.value)) {
        return std::move(*value);
    }
    LogWrongType(Path(member), *found.value, expected);
    return onWrongType;
}

int JsonRecordReader::Int(std::string_view member, int onWrongType) const {
    return Scalar(member, onWrongType, &AsInt, "a 32-bit integer");
}

float JsonRecordReader::Float(std::string_view member, float onWrongType) const {
    return Scalar(member, onWrongType, &AsFloat, "a number");
}

bool JsonRecordReader::Bool(std::string_view member, bool onWrongType) const {
    return Scalar(
        member, onWrongType,
        [](const nlohmann::json& value) {
            return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
        },
        "true or false");
}

std::string JsonRecordReader::String(std::string_view member, const std::string& onWrongType) const {
    return Scalar(
        member, onWrongType,
        [](const nlohmann::json& value) -> std::optional<std::string> {
            if (value.is_null()) {
                return std::string();
            }
            return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
        },
        "a string");
}

std::optional<std::string> JsonRecordReader::OptionalString(std::string_view member) const {
    const Lookup found = Find(member);
    if (found.presence == Presence::Absent || found.value->is_null()) {
        return std::nullopt;
    }
    if (found.value->is_string()) {
        return found.value->get<std::string>();
    }
    LogWrongType(Path(member), *found.value, "a string");
    return std::nullopt;
}

void JsonRecordReader::ForEachElement(
    const nlohmann::json& array, std::string_view member,
    const std::function<void(const nlohmann::json&, const std::string&)>& visit) const {
    const std::string path = Path(member);
    for (std::size_t i = 0; i < array.size(); ++i) {
        visit(array[i], path + "[" + std::to_string(i) + "]");
    }
}

bool JsonRecordReader::IsObject(const nlohmann::json& value, const std::string& where) {
    if (value.is_object()) {
        return true;
    }
    LogWrongType(where, value, "an object", LEFT_OUT);
    return false;
}

std::optional<int> JsonRecordReader::IntElement(const nlohmann::json& element, const std::string& where) {
    if (std::optional<int> value = AsInt(element)) {
        return value;
    }
    LogWrongType(where, element, "a 32-bit integer", LEFT_OUT);
    return std::nullopt;
}

std::optional<std::string> JsonRecordReader::StringElement(const nlohmann::json& element,
                                                           const std::string& where) {
    if (element.is_string()) {
        return element.get<std::string>();
    }
    // A null entry names nothing; it is dropped without complaint.
    if (!element.is_null()) {
        LogWrongType(where, element, "a string", LEFT_OUT);
    }
    return std::nullopt;
}

std::vector<std::string> JsonRecordReader::StringList(std::string_view member,
                                                      const std::vector<std::string>& onWrongType) const {
    return List(member, onWrongType, &StringElement);
}

std::vector<int> JsonRecordReader::IntList(std::string_view member,
                                           const std::vector<int>& onWrongType) const {
    return List(member, onWrongType, &IntElement);
}
