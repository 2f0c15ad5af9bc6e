#pragma once

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {

// Sends one pointer event to the handlers of an object, as the toolkit does:
// to every active and enabled component of the object that implements the
// handler interface, in component order. What escapes a handler is logged and
// the others still run.
class ExecuteEvents {
public:
    template <typename Handler>
    using Method = void (Handler::*)(PointerEventData&);

    template <typename Handler>
    static bool CanHandle(const GameObject& target) {
        for (const auto& component : target.Components())
            if (IsRunning(*component) && dynamic_cast<Handler*>(component.get()) != nullptr) return true;
        return false;
    }

    // True when at least one handler ran.
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method, const char* callback) {
        if (target == nullptr || !target->IsActiveInHierarchy()) return false;
        std::vector<std::pair<Component*, Handler*>> handlers;
        for (const auto& component : target->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler != nullptr && IsRunning(*component))
                handlers.emplace_back(component.get(), handler);
        Runtime* runtime = Runtime::TryCurrent();
        for (auto& entry : handlers) {
            Handler* handler = entry.second;
            if (runtime != nullptr) runtime->Invoke(entry.first, callback, [&] { (handler->*method)(data); });
            else (handler->*method)(data);
        }
        return !handlers.empty();
    }

    // The object itself or the nearest ancestor that handles the event; null when none.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* node = target; node != nullptr; node = node->GetParent())
            if (node->IsActiveInHierarchy() && CanHandle<Handler>(*node)) return node;
        return nullptr;
    }

    // Executes on the first object up the hierarchy that handles the event and returns it.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* target, PointerEventData& data, Method<Handler> method,
                                        const char* callback) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler != nullptr) Execute<Handler>(handler, data, method, callback);
        return handler;
    }

private:
    static bool IsRunning(const Component& component) {
        return component.IsActiveAndEnabled() && !component.IsMarkedForDestroy();
    }
};

}  // namespace Engine
