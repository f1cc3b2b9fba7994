/*
 * Reads typed members from a JSON object and gathers every fault into one flag. The reader's
 * errors and those found here both end in the sink built by FieldOptions, which sets the flag and
 * logs the line, so a caller can read all members first and check failed() once. LoadObject comes
 * before that: it produces the JSON that an AssetFields then refers to, and the caller must keep
 * it alive meanwhile.
 */
#include "game/generator/AssetFields.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

#include <nlohmann/json.hpp>

namespace {

std::string_view KindName(engine::JsonReader::Kind kind) {
    using Kind = engine::JsonReader::Kind;
    switch (kind) {
    case Kind::Integer:
        return "a whole number";
    case Kind::Number:
        return "a finite number";
    case Kind::Bool:
        return "true or false";
    case Kind::String:
        return "a string";
    case Kind::Object:
        return "an object";
    case Kind::List:
        return "a list";
    }
    // Reached only by a value outside the kinds listed above.
    return "another value";
}

engine::JsonReader::Options FieldOptions(std::string where, std::shared_ptr<bool> failed) {
    engine::JsonReader::Options options;
    options.file = std::move(where);
    options.sink = [failed = std::move(failed)](const std::string& line) {
        *failed = true;
        engine::Log::Error(line);
    };
    options.wrongKind = [](std::string_view, std::string_view key, const nlohmann::json& found,
                           engine::JsonReader::Kind expected) {
        // For a member "size" that should be whole but holds the string "big", this gives: size:
        // expected a whole number, found "big".
        return std::string(key) + ": expected " + std::string(KindName(expected)) + ", found " + found.dump();
    };
    options.wholeFloatsAreIntegers = true;
    return options;
}

} // namespace

// The reader's options use m_where and m_failed, so both must stay declared before m_reader in the
// class; members are initialised in declaration order.
AssetFields::AssetFields(const nlohmann::json& object, std::string where)
    : m_object(object), m_where(std::move(where)), m_reader(FieldOptions(m_where, m_failed)) {}

void AssetFields::Fail(std::string_view key, std::string_view what) const {
    // Goes through the reader instead of straight to the log, because its sink is what sets the
    // flag.
    m_reader.Error(std::string(key) + ": " + std::string(what));
}

IntVec2 AssetFields::Cell(std::string_view key, IntVec2 fallback) const {
    const nlohmann::json* const pair = List(key);
    // No second error here: an absent member is no fault, and the reader has already reported one
    // of another kind.
    if (pair == nullptr) {
        return fallback;
    }
    // The pair is taken whole or not at all: [3], [1, 2, 3] and [1, "a"] each give one error and
    // the full fallback, never a mix of the two.
    if (pair->size() == 2) {
        const auto x = engine::JsonReader::AsInt((*pair)[0], true);
        const auto y = engine::JsonReader::AsInt((*pair)[1], true);
        if (x && y) {
            return {*x, *y};
        }
    }
    Fail(key, "expected [x, y] of whole numbers");
    return fallback;
}

engine::Vector2 AssetFields::Vector(std::string_view key, engine::Vector2 fallback) const {
    const nlohmann::json* const pair = List(key);
    if (pair == nullptr) {
        return fallback;
    }
    if (pair->size() == 2) {
        const auto x = engine::JsonReader::AsFloat((*pair)[0]);
        const auto y = engine::JsonReader::AsFloat((*pair)[1]);
        if (x && y) {
            return {*x, *y};
        }
    }
    Fail(key, "expected [x, y] of numbers");
    return fallback;
}

std::vector<float> AssetFields::Floats(std::string_view key) const {
    std::vector<float> result;
    const nlohmann::json* const list = List(key);
    if (list == nullptr) {
        return result;
    }
    for (const nlohmann::json& element : *list) {
        const auto number = engine::JsonReader::AsFloat(element);
        if (!number) {
            Fail(key, "expected a list of finite numbers");
            // One bad element discards those already read, so [1, 2, "x"] gives an empty list. An
            // absent member also gives an empty list; only failed() tells them apart.
            return {};
        }
        result.push_back(*number);
    }
    return result;
}

std::vector<std::string> AssetFields::Strings(std::string_view key) const {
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

// Being static, it has no flag to set: a missing asset or a text that does not parse as an object
// is logged directly, and the empty result is the caller's only sign.
std::optional<nlohmann::json> AssetFields::LoadObject(std::string_view name) {
    const auto text = engine::Resources::LoadText(name);
    if (!text) {
        engine::Log::Error("Generator asset '" + std::string(name) + "' is missing");
        return std::nullopt;
    }
    engine::ReadResult<nlohmann::json> root = engine::JsonReader::ParseObject(text->text, text->name);
    if (!root) {
        engine::Log::Error(root.error().Line());
        return std::nullopt;
    }
    return std::move(*root);
}
