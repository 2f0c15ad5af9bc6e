#include "platform/ui/CanvasGroupUtility.h"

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
}  // namespace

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

float CanvasGroupUtility::Alpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

}  // namespace Engine
