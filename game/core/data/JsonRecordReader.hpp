#pragma once
// Reads the members of one JSON object into a record of the saved game or of a catalogue, never
// trusting the file (through engine::JsonReader). A member that is absent gives the zero value of its type
// (0, false, the empty string, an empty list); a member of the wrong type is logged as an error and gives the
// caller's fallback, so one damaged value never costs the rest of the record. JSON null reads as the empty
// string where a string belongs.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonRecordReader {
public:
    // `object` must outlive the reader; `where` names the record in log lines: "data.bin:" for a
    // file's root, "data.bin:main" for a nested record.
    JsonRecordReader(const nlohmann::json& object, std::string where);

    const std::string& where() const { return m_where; }
    bool Has(std::string_view member) const;

    int Int(std::string_view member, int onWrongType) const;
    float Float(std::string_view member, float onWrongType) const;
    bool Bool(std::string_view member, bool onWrongType) const;
    std::string String(std::string_view member, const std::string& onWrongType) const;
    // An optional name: absent or null gives nothing.
    std::optional<std::string> OptionalString(std::string_view member) const;

    // A nested record read by `read` (called with a reader of the nested object and the fallback).
    template <class T, class Read> T Record(std::string_view member, const T& onWrongType, Read read) const {
        const Lookup found = FindObject(member);
        if (found.presence == Presence::Absent) {
            return T{};
        }
        if (found.presence == Presence::WrongType) {
            return onWrongType;
        }
        return read(Nested(*found.value, member), onWrongType);
    }

    // A list whose elements are read by `readElement`; an element it rejects (nothing returned) is
    // left out, and the rest of the list is kept.
    template <class T, class ReadElement>
    std::vector<T> List(std::string_view member, const std::vector<T>& onWrongType,
                        ReadElement readElement) const {
        const Lookup found = FindArray(member);
        if (found.presence == Presence::Absent) {
            return {};
        }
        if (found.presence == Presence::WrongType) {
            return onWrongType;
        }
        std::vector<T> result;
        ForEachElement(*found.value, member,
                       [&](const nlohmann::json& element, const std::string& elementWhere) {
                           if (std::optional<T> value = readElement(element, elementWhere)) {
                               result.push_back(std::move(*value));
                           }
                       });
        return result;
    }

    // A list of objects, each read by `read` (called with a reader of the element); elements that
    // are not objects are logged and left out.
    template <class T, class Read>
    std::vector<T> ObjectList(std::string_view member, const std::vector<T>& onWrongType, Read read) const {
        return List(member, onWrongType, [&read](const nlohmann::json& element, const std::string& where) {
            return ObjectElement<T>(element, where, read);
        });
    }

    std::vector<std::string> StringList(std::string_view member,
                                        const std::vector<std::string>& onWrongType) const;
    std::vector<int> IntList(std::string_view member, const std::vector<int>& onWrongType) const;

    // Element readers for `List`: an element of the wrong type is logged and left out.
    static std::optional<int> IntElement(const nlohmann::json& element, const std::string& where);
    static std::optional<std::string> StringElement(const nlohmann::json& element, const std::string& where);
    // Reads an element that must be an object with `read`; anything else is logged and left out.
    template <class T, class Read>
    static std::optional<T> ObjectElement(const nlohmann::json& element, const std::string& where,
                                          Read read) {
        if (!IsObject(element, where)) {
            return std::nullopt;
        }
        return read(JsonRecordReader(element, where));
    }

    // The line saying that the value at `where` has the wrong type and what is done instead, and
    // the operation that logs it.
    static std::string WrongTypeLine(const std::string& where, const nlohmann::json& value,
                                     std::string_view expected, std::string_view consequence);
    static void LogWrongType(const std::string& where, const nlohmann::json& value, std::string_view expected,
                             std::string_view consequence = DEFAULT_USED);
    static constexpr std::string_view DEFAULT_USED = "the default is used";
    static constexpr std::string_view LEFT_OUT = "the entry is left out";

private:
    enum class Presence { Absent, WrongType, Present };
    struct Lookup {
        Presence presence;
        const nlohmann::json* value;
    };

    // A member that must be an object (or, when not `wantObject`, a list).
    Lookup FindStructured(std::string_view member, bool wantObject) const;
    Lookup FindObject(std::string_view member) const { return FindStructured(member, true); }
    Lookup FindArray(std::string_view member) const { return FindStructured(member, false); }
    JsonRecordReader Nested(const nlohmann::json& object, std::string_view member) const;
    std::string Path(std::string_view member) const;
    void ForEachElement(const nlohmann::json& array, std::string_view member,
                        const std::function<void(const nlohmann::json&, const std::string&)>& visit) const;
    static bool IsObject(const nlohmann::json& value, const std::string& where);

    const nlohmann::json& m_object;
    std::string m_where;
};
