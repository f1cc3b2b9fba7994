#pragma once
// What a read of outside data gives as a whole: the value, or the first problem that stopped it.
// A `ReadError` names the file (or stream, or asset), the place in it when one is known ("line 3,
// column 7", "events[2]") and what is wrong, and writes itself as one line for the log. The caller
// decides the consequence (defaults, moving the file aside, refusing to start) and logs it once.

#include "engine/core/Assert.hpp"

#include <string>
#include <utility>
#include <variant>

namespace engine {

struct ReadError {
    std::string file;
    std::string place;
    // A phrase that follows the file's name: "is not valid JSON", "is not a regular file".
    std::string what;
    // Nothing is there at all: for most stores an absence (defaults apply), not damage.
    bool missing = false;

    // "<file> <what>", then " (<place>)" when the place is known.
    std::string Line() const;
};

template <class T> class ReadResult {
public:
    ReadResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    ReadResult(ReadError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_state.index() == 0; }
    bool has_value() const { return m_state.index() == 0; }
    // Only when it holds a value.
    T& operator*() { return Value(*this); }
    const T& operator*() const { return Value(*this); }
    T* operator->() { return &Value(*this); }
    const T* operator->() const { return &Value(*this); }
    T value_or(T fallback) const { return has_value() ? Value(*this) : std::move(fallback); }
    // Only when it holds none.
    const ReadError& error() const {
        ZET_ASSERT(!has_value(), "ask for the error only of a result that holds no value");
        return std::get<1>(m_state);
    }

private:
    template <class Self> static auto& Value(Self& self) {
        ZET_ASSERT(self.has_value(), "check that the result holds a value before reading it");
        return std::get<0>(self.m_state);
    }

    std::variant<T, ReadError> m_state;
};

} // namespace engine
