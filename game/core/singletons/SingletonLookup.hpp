#pragma once
// The lookup shared by the persistent singletons: the active instance of T in the loaded scenes,
// or a new one when there is none, with the log lines that tell which of the two happened.

#include "game/core/singletons/ClassName.hpp"

#include "engine/core/Engine.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

class SingletonLookup {
public:
    enum class Count { Logged, Omitted };

    // The first active T in the loaded scenes; when several are active that one is still used,
    // after an error (preceded by their count when asked). `create` makes (and returns) the
    // instance when there is none.
    template <class T, class Create> static T* FindOrCreate(Create&& create, Count count) {
        const std::vector<T*> active = engine::FindObjectsOfType<T>();
        if (active.size() > 1) {
            if (count == Count::Logged) {
                ReportCount(ClassName<T>(), active.size());
            }
            ReportSeveral();
            return active.front();
        }
        if (active.empty()) {
            return create();
        }
        ReportFound(active.front()->gameObject());
        return active.front();
    }

    static void WarnDestroyedOnQuit(std::string_view className);
    // When a template named after the class lacks the class's component.
    static void ReportTemplateWithout(std::string_view className);

private:
    static void ReportCount(std::string_view className, std::size_t count);
    static void ReportSeveral();
    static void ReportFound(const engine::GameObject& object);
};
