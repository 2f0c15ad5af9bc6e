#include "platform/ui/CanvasGroupUtility.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine {

namespace {
// Visits the enabled groups up the chain; visit returns false to stop early.
// Walks the components in place: pointer rays ask this of every element, every frame.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* node = &object; node != nullptr; node = node->GetParent()) {
        bool stop = false;
        for (const auto& component : node->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (group == nullptr || !group->IsEnabled()) continue;
            if (!visit(*group)) return;
            if (group->GetIgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

// The same over a collected chain: a group that ignores its parents ends the
// walk after the rest of its object's groups.
template <typename F>
void ForEachGroup(const CanvasGroupChain& chain, F&& visit) {
    const GameObject* stopAfter = nullptr;
    for (const auto& [group, node] : chain.entries) {
        if (stopAfter != nullptr && node != stopAfter) return;
        if (!group->IsEnabled()) continue;
        if (!visit(*group)) return;
        if (group->GetIgnoreParentGroups()) stopAfter = node;
    }
}
}  // namespace

void CanvasGroupChain::Collect(const GameObject& object) {
    static_assert(std::is_final_v<CanvasGroup>, "a class derived from CanvasGroup would not be collected");
    entries.clear();
    // Collected for every raycast target whenever the hierarchy changes: the
    // group class is final, so its exact type is the test, not a cast of every
    // component up every chain.
    for (const GameObject* node = &object; node != nullptr; node = node->GetParent())
        for (const auto& component : node->Components()) {
            const Component& candidate = *component;
            if (typeid(candidate) == typeid(CanvasGroup))
                entries.emplace_back(static_cast<const CanvasGroup*>(&candidate), node);
        }
}

bool CanvasGroupUtility::IsInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return interactable = group.GetInteractable(); });
    return interactable;
}

bool CanvasGroupUtility::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return blocks = group.GetBlocksRaycasts(); });
    return blocks;
}

bool CanvasGroupUtility::BlocksRaycasts(const CanvasGroupChain& chain) {
    bool blocks = true;
    ForEachGroup(chain, [&](const CanvasGroup& group) { return blocks = group.GetBlocksRaycasts(); });
    return blocks;
}

float CanvasGroupUtility::Alpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

}  // namespace Engine
