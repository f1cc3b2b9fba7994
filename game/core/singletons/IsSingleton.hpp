#pragma once
// A process-wide component instance of T built from the object template named after the class.
//
// `Instance()` returns the instance it already knows; otherwise the active T in the loaded scenes
// or, when there is none, a copy of the template named after T ("Context", "DialogSystem") with its
// T component, or a bare object with a T when no such template exists. A created instance survives
// scene changes, is named "[IS: T]", and then gets `Init()`. Its own creation code (Awake) has run
// by then: it runs when the copy or the component is made.

#include "game/core/singletons/ClassName.hpp"
#include "game/core/singletons/SingletonLookup.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Resources.hpp"

#include <string>

template <class T> class IsSingleton : public engine::Component {
public:
    static T* Instance() {
        if (m_instance == nullptr) {
            m_instance = SingletonLookup::FindOrCreate<T>(&Create, SingletonLookup::Count::Omitted);
        }
        return m_instance.get();
    }

    // Called once on a created instance, after its creation code and naming.
    virtual void Init() {}

protected:
    IsSingleton() = default;

private:
    static T* Create() {
        const std::string className = ClassName<T>();
        const bool hasTemplate = engine::Resources::HasTemplate(className);
        engine::GameObject* object = hasTemplate ? engine::Resources::Instantiate(className) : nullptr;
        T* instance = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (object == nullptr) {
            object = &engine::GameObject::Create();
        } else if (instance == nullptr) {
            SingletonLookup::ReportTemplateWithout(className);
        }
        if (instance == nullptr) {
            instance = &object->AddComponent<T>();
        }
        engine::DontDestroyOnLoad(*object);
        object->setName("[IS: " + className + "]");
        // Known before Init, so code reached from Init finds this instance instead of making another.
        m_instance = instance;
        instance->Init();
        return instance;
    }

    inline static engine::Ref<T> m_instance;
};
