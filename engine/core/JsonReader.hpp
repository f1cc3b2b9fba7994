#pragma once
// Reads JSON from outside data without trusting it: the text must parse to one object, members may
// be missing, null or of another kind than asked, numbers may not fit the type they are read as.
// Nothing here throws or inserts. A value of the wrong kind gives the caller's fallback and one
// line for the reader's log, worded by the reader (`Options::wrongKind`), so each file kind keeps the
// messages its authors know; every other line goes out as "<file>: <what>".
//
// Places name where a value sits, for those lines: "main.coins", "layers[2].envelope", or whatever
// the reader chooses ("bone 'hip'"). `MemberPlace` and `ElementPlace` build the dotted form.

#include "engine/core/ReadResult.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // The kinds a member is asked for.
    enum class Kind { Integer, Number, Bool, String, Object, List };

    struct Options {
        // Opens every line of `Error`: "Skeleton 'player'"; none leaves lines as they are.
        std::string file;
        // Receives every line; none logs it as an error.
        std::function<void(const std::string& line)> sink;
        // Words the line for a member `key` at `place` that holds `found` where `expected` belongs;
        // the line goes through `Error`. None reads such members silently as absent.
        std::function<std::string(std::string_view place, std::string_view key, const nlohmann::json& found,
                                  Kind expected)>
            wrongKind;
        // A member that is null reads as absent instead of as a value of the wrong kind.
        bool nullIsAbsent = false;
        // An integer may be written as a float with a whole value (120.0 for 120).
        bool wholeFloatsAreIntegers = false;
    };

    explicit JsonReader(Options options);

    const std::string& file() const { return m_options.file; }
    // Sends "<file>: <what>" (or `what` alone when the file is unnamed) to the sink.
    void Error(std::string_view what) const;

    // The member, or nullptr when `object` is no object, lacks it, or (with `nullIsAbsent`) it is null.
    const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) const;
    bool Has(const nlohmann::json& object, std::string_view key) const {
        return Find(object, key) != nullptr;
    }

    // A member of one kind, or `fallback` when it is absent or (with a line) of another kind.
    int Int(const nlohmann::json& object, std::string_view key, int fallback, std::string_view place) const;
    // A finite number that fits a float.
    float Float(const nlohmann::json& object, std::string_view key, float fallback,
                std::string_view place) const;
    bool Bool(const nlohmann::json& object, std::string_view key, bool fallback,
              std::string_view place) const;
    std::string String(const nlohmann::json& object, std::string_view key, std::string_view fallback,
                       std::string_view place) const;
    // Any JSON number, for a reader that checks its range itself; nothing when absent or not a number.
    std::optional<double> Number(const nlohmann::json& object, std::string_view key,
                                 std::string_view place) const;
    // The member when it is an object (a list); nullptr when absent or (with a line) of another kind.
    const nlohmann::json* Object(const nlohmann::json& object, std::string_view key,
                                 std::string_view place) const;
    const nlohmann::json* List(const nlohmann::json& object, std::string_view key,
                               std::string_view place) const;

    // The conversions themselves, for values that are not members (list elements, map values).
    static std::optional<int> AsInt(const nlohmann::json& value, bool wholeFloats);
    static std::optional<float> AsFloat(const nlohmann::json& value);

    // "<place>.<key>"; just "<key>" after an empty place or one that ends in ':' ("data.bin:").
    static std::string MemberPlace(std::string_view place, std::string_view key);
    // "<place>[<index>]".
    static std::string ElementPlace(std::string_view place, std::size_t index);

    // The object a text holds: an error "is not valid JSON" (with the line and column) or "holds
    // <kind> instead of a JSON object" otherwise, naming `file`.
    static ReadResult<nlohmann::json> ParseObject(std::string_view text, std::string file);

private:
    // The member when `accepts` takes it; nullptr when absent or (with a line) rejected as not `kind`.
    template <class Accepts>
    const nlohmann::json* Typed(const nlohmann::json& object, std::string_view key, Kind kind,
                                std::string_view place, Accepts accepts) const;

    Options m_options;
};

} // namespace engine
