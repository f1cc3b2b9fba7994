#pragma once
// Lookups of companion components that must be there: a missing one is reported as an error on
// the asking object, and the caller gets none to handle as it sees fit.

#include "engine/core/GameObject.hpp"
#include "engine/core/TypeName.hpp"

#include <string_view>

class ComponentExtensions {
public:
    // The T on the component's own object.
    template <class T> static T* GetRequiredComponent(const engine::Component& component) {
        T* const found = component.GetComponent<T>();
        if (found == nullptr) {
            ReportMissing(engine::TypeName<T>(), component);
        }
        return found;
    }

    // The first T on the component's object or its children, depth first.
    template <class T> static T* GetRequiredComponentInChildren(const engine::Component& component) {
        T* const found = component.GetComponentInChildren<T>();
        if (found == nullptr) {
            ReportMissing(engine::TypeName<T>(), component);
        }
        return found;
    }

    // The error of a required companion of that type missing on the component's object.
    static void ReportMissing(std::string_view typeName, const engine::Component& component);
};
