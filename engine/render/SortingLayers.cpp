/*
 * Maps layer names to their position in one program-wide list, which setNames replaces whole.
 * Positions are looked up by name on each call, so a new list takes effect at the next IndexOf.
 */
#include "engine/render/SortingLayers.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <set>

namespace engine {

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Background", std::string(SortingLayers::DEFAULT), "Foreground",
                                          "UI"};
    return names;
}

std::set<std::string, std::less<>>& ReportedNames() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

int Find(std::string_view name) {
    const auto& names = Names();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

const std::vector<std::string>& SortingLayers::names() {
    return Names();
}

void SortingLayers::setNames(std::vector<std::string> names) {
    // IndexOf relies on this: its fallback search must find "Default", or it would return -1. A
    // list of "A", "B" becomes "Default", "A", "B", so "A" has index 1.
    if (std::ranges::find(names, DEFAULT) == names.end()) {
        names.insert(names.begin(), std::string(DEFAULT));
    }
    Names() = std::move(names);
    ReportedNames().clear();
}

int SortingLayers::IndexOf(std::string_view name) {
    if (const int index = Find(name); index >= 0) {
        return index;
    }
    // The insertion succeeds just the first time a name is seen, which limits the warning to one
    // until setNames clears the set.
    if (ReportedNames().insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawing it on \"Default\"");
    }
    return Find(DEFAULT);
}

} // namespace engine
