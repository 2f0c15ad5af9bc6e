#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace Brask {

// What the pools need to know of templates and of the copies they hand out.
class PoolTemplates {
public:
    // The name a copy of the template gets.
    static std::string ObjectName(const Engine::Template& original);
    // The type of the first component on the template's object, when the
    // registry knows it.
    static std::optional<std::type_index> FirstComponentType(const Engine::Template& original);
    // An authored array of template names; empty entries stay null.
    static std::vector<const Engine::Template*> ReadTemplates(const Engine::FieldReader& fields,
                                                              std::string_view field);

    // The copy as the caller's type: the object itself or its first T.
    template <typename T>
    static T* As(Engine::GameObject* copy) {
        if (copy == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) return copy;
        else return copy->GetComponent<T>();
    }

    // Copies destroyed by someone else cannot be handed out again.
    template <typename T>
    static void DropDestroyed(std::vector<Engine::Ref<T>>& copies) {
        std::erase_if(copies, [](const Engine::Ref<T>& copy) { return copy.Get() == nullptr; });
    }

    // Hands out the first free copy as a T, making one when none is free. A
    // new copy that is not a T stays in the scene, in neither list.
    template <typename T, typename CreateCopy>
    static T* TakeFirstFree(std::vector<Engine::Ref<Engine::GameObject>>& inactive,
                            std::vector<Engine::Ref<Engine::GameObject>>& active, CreateCopy&& createCopy) {
        DropDestroyed(inactive);
        if (inactive.empty()) {
            Engine::GameObject* copy = createCopy();
            if (As<T>(copy) == nullptr) {
                BraskLogger::LogError("Casting " + copy->GetName() + " to " + TypeExtensions::GetName(typeid(T)) +
                                      " is not possible.");
                return nullptr;
            }
            inactive.emplace_back(copy);
        }
        Engine::GameObject* copy = inactive.front().Get();
        inactive.erase(inactive.begin());
        active.emplace_back(copy);
        copy->SetActive(true);
        return As<T>(copy);
    }

    template <typename T>
    static Engine::GameObject* ObjectOf(T* instance) {
        if (instance == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) return instance;
        else if constexpr (std::is_base_of_v<Engine::Component, T>) return instance->GetGameObject();
        else {
            auto* component = dynamic_cast<Engine::Component*>(instance);
            return component ? component->GetGameObject() : nullptr;
        }
    }
};

}  // namespace Brask
