/*
 * Reads typed members out of one JSON object and answers each bad value with a log line and a
 * substitute. Absent members give the zero value and wrongly typed ones the caller's fallback, so
 * the getters settle presence before they read. Members go mostly through one shared engine
 * reader, while optional strings and list elements are checked here. Nested readers and elements
 * extend the parent's path, so a log line names the exact spot in the file.
 */
#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

namespace {

// The saved game's field reader: null is a value (of the wrong kind where a number belongs), whole
// floats count as integers, and a member of the wrong kind is logged with its path.
const engine::JsonReader& Fields() {
    // Built on first use and then shared by all readers; it holds only options, and the object and
    // its path are passed with each call.
    static const engine::JsonReader fields([] {
        engine::JsonReader::Options options;
        options.wholeFloatsAreIntegers = true;
        options.wrongKind = [](std::string_view place, std::string_view key, const nlohmann::json& found,
                               engine::JsonReader::Kind kind) {
            // Indexed by the numeric value of Kind, so the order must match that enum, and a value
            // above 5 would read past the end.
            static constexpr std::string_view KINDS[] = {"a 32-bit integer", "a number",  "true or false",
                                                         "a string",         "an object", "a list"};
            return JsonRecordReader::WrongTypeLine(engine::JsonReader::MemberPlace(place, key), found,
                                                   KINDS[static_cast<int>(kind)],
                                                   JsonRecordReader::DEFAULT_USED);
        };
        return options;
    }());
    return fields;
}

} // namespace

JsonRecordReader::JsonRecordReader(const nlohmann::json& object, std::string where)
    : m_object(object), m_where(std::move(where)) {}

std::string JsonRecordReader::WrongTypeLine(const std::string& where, const nlohmann::json& value,
                                            std::string_view expected, std::string_view consequence) {
    // Gives, for example, "data.bin:main holds string where an object belongs; the default is
    // used".
    return where + " holds " + value.type_name() + " where " + std::string(expected) + " belongs; " +
           std::string(consequence);
}

void JsonRecordReader::LogWrongType(const std::string& where, const nlohmann::json& value,
                                    std::string_view expected, std::string_view consequence) {
    engine::Log::Error(WrongTypeLine(where, value, expected, consequence));
}

std::string JsonRecordReader::Path(std::string_view member) const {
    return engine::JsonReader::MemberPlace(m_where, member);
}

bool JsonRecordReader::Has(std::string_view member) const {
    return Fields().Has(m_object, member);
}

JsonRecordReader::Lookup JsonRecordReader::FindStructured(std::string_view member, bool wantObject) const {
    // Absence has to be settled first, since a null pointer from the lookup below is taken to mean
    // the wrong type. Record and List answer the two cases differently.
    if (!Has(member)) {
        return {Presence::Absent, nullptr};
    }
    const nlohmann::json* value =
        wantObject ? Fields().Object(m_object, member, m_where) : Fields().List(m_object, member, m_where);
    return {value != nullptr ? Presence::Present : Presence::WrongType, value};
}

JsonRecordReader JsonRecordReader::Nested(const nlohmann::json& object, std::string_view member) const {
    return JsonRecordReader(object, Path(member));
}

int JsonRecordReader::Int(std::string_view member, int onWrongType) const {
    // The engine call takes a single fallback, so absence is handled before it and gives 0;
    // onWrongType is left for a member that is there but unusable. A whole float such as 3.0 reads
    // as 3. Float and Bool follow the same pattern.
    return Has(member) ? Fields().Int(m_object, member, onWrongType, m_where) : 0;
}

float JsonRecordReader::Float(std::string_view member, float onWrongType) const {
    return Has(member) ? Fields().Float(m_object, member, onWrongType, m_where) : 0.0f;
}

bool JsonRecordReader::Bool(std::string_view member, bool onWrongType) const {
    return Has(member) && Fields().Bool(m_object, member, onWrongType, m_where);
}

std::string JsonRecordReader::String(std::string_view member, const std::string& onWrongType) const {
    const nlohmann::json* value = Fields().Find(m_object, member);
    // Null counts as no text, so it gives the empty string and not the caller's fallback.
    if (value == nullptr || value->is_null()) {
        return std::string();
    }
    return Fields().String(m_object, member, onWrongType, m_where);
}

std::optional<std::string> JsonRecordReader::OptionalString(std::string_view member) const {
    const nlohmann::json* value = Fields().Find(m_object, member);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    // There is no caller's fallback here: a wrong type gives nothing, just as an absent name does,
    // but leaves a log line.
    LogWrongType(Path(member), *value, "a string");
    return std::nullopt;
}

void JsonRecordReader::ForEachElement(
    const nlohmann::json& array, std::string_view member,
    const std::function<void(const nlohmann::json&, const std::string&)>& visit) const {
    const std::string path = Path(member);
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The index is the position in the file, from 0, so the second entry is logged with "[1]"
        // even when the first was left out.
        visit(array[i], path + "[" + std::to_string(i) + "]");
    }
}

bool JsonRecordReader::IsObject(const nlohmann::json& value, const std::string& where) {
    if (value.is_object()) {
        return true;
    }
    // An element has no fallback to take its place, so the message says it is left out.
    LogWrongType(where, value, "an object", LEFT_OUT);
    return false;
}

// A rejected element closes up the list: [1, "x", 3] gives 1 and 3 and logs the entry at "[1]".
// Positions in the result can therefore differ from those in the file.
std::optional<int> JsonRecordReader::IntElement(const nlohmann::json& element, const std::string& where) {
    if (std::optional<int> value = engine::JsonReader::AsInt(element, true)) {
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
    // The fallback applies only when the member is not a list at all. A list whose entries are all
    // rejected gives an empty list, and ["a", null, 7] gives just "a", with a log line for the 7
    // alone.
    return List(member, onWrongType, &StringElement);
}

std::vector<int> JsonRecordReader::IntList(std::string_view member,
                                           const std::vector<int>& onWrongType) const {
    return List(member, onWrongType, &IntElement);
}
