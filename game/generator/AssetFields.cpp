#include "game/generator/AssetFields.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

std::optional<int> ToInt(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<float> ToFloat(const nlohmann::json& value) {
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

AssetFields::AssetFields(const nlohmann::json& object, std::string where)
    : m_object(object), m_where(std::move(where)) {}

const nlohmann::json* AssetFields::Find(std::string_view key) const {
    if (!m_object.is_object()) {
        return nullptr;
    }
    const auto found = m_object.find(std::string(key));
    return found == m_object.end() ? nullptr : &*found;
}

bool AssetFields::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void AssetFields::Fail(std::string_view key, std::string_view what) {
    m_failed = true;
    engine::Log::Error(m_where + ": " + std::string(key) + ": " + std::string(what));
}

int AssetFields::Int(std::string_view key, int fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto number = ToInt(*value)) {
        return *number;
    }
    Fail(key, "expected a whole number");
    return fallback;
}

float AssetFields::Float(std::string_view key, float fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto number = ToFloat(*value)) {
        return *number;
    }
    Fail(key, "expected a finite number");
    return fallback;
}

bool AssetFields::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    Fail(key, "expected true or false");
    return fallback;
}

std::string AssetFields::String(std::string_view key, std::string fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    Fail(key, "expected a string");
    return fallback;
}

IntVec2 AssetFields::Cell(std::string_view key, IntVec2 fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_array() && value->size() == 2) {
        const auto x = ToInt((*value)[0]);
        const auto y = ToInt((*value)[1]);
        if (x && y) {
            return {*x, *y};
        }
    }
    Fail(key, "expected [x, y] of whole numbers");
    return fallback;
}

engine::Vector2 AssetFields::Vector(std::string_view key, engine::Vector2 fallback) {
    const nlohmann::json* const value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_array() && value->size() == 2) {
        const auto x = ToFloat((*value)[0]);
        const auto y = ToFloat((*value)[1]);
        if (x && y) {
            return {*x, *y};
        }
    }
    Fail(key, "expected [x, y] of numbers");
    return fallback;
}

std::vector<float> AssetFields::Floats(std::string_view key) {
    std::vector<float> result;
    const nlohmann::json* const list = List(key);
    if (list == nullptr) {
        return result;
    }
    for (const nlohmann::json& element : *list) {
        const auto number = ToFloat(element);
        if (!number) {
            Fail(key, "expected a list of finite numbers");
            return {};
        }
        result.push_back(*number);
    }
    return result;
}

std::vector<std::string> AssetFields::Strings(std::string_view key) {
    std::vector<std::string> result;
    const nlohmann::json* const list = List(key);
    if (list == nullptr) {
        return result;
    }
    for (const nlohmann::json& element : *list) {
        if (!element.is_string()) {
            Fail(key, "expected a list of strings");
            return {};
        }
        result.push_back(element.get<std::string>());
    }
    return result;
}

const nlohmann::json* AssetFields::Object(std::string_view key) {
    const nlohmann::json* const value = Find(key);
    if (value != nullptr && !value->is_object()) {
        Fail(key, "expected an object");
        return nullptr;
    }
    return value;
}

const nlohmann::json* AssetFields::List(std::string_view key) {
    const nlohmann::json* const value = Find(key);
    if (value != nullptr && !value->is_array()) {
        Fail(key, "expected a list");
        return nullptr;
    }
    return value;
}

std::optional<nlohmann::json> AssetFields::LoadObject(std::string_view name) {
    const auto text = engine::Resources::LoadText(name);
    if (!text) {
        engine::Log::Error("Generator asset '" + std::string(name) + "' is missing");
        return std::nullopt;
    }
    nlohmann::json root = nlohmann::json::parse(text->text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Error("Generator asset '" + std::string(name) + "' is not a JSON object");
        return std::nullopt;
    }
    return root;
}
