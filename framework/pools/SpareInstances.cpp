/*
 * Lets copies be made ahead of need: Make queues them inactive, and Take hands one over or makes
 * one on the spot. All templates share one list in order of making, matched by template address.
 */
#include "framework/pools/SpareInstances.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Brask {

void SpareInstances::Make(const Engine::Template& original, Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Instantiate(original, parent);
    // Inactive until taken: nothing of it wakes, shows or takes touches before.
    made->SetActive(false);
    _waiting.push_back({&original, made});
    ++_made;
}

Engine::GameObject* SpareInstances::Take(const Engine::Template& original, Engine::Transform* holder) {
    // Destroyed copies of any template are dropped on the way to the match; entries behind it are
    // not looked at.
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        Engine::GameObject* spare = it->object.Get();
        if (spare == nullptr) {
            it = _waiting.erase(it);
            continue;
        }
        if (it->original != &original) {
            ++it;
            continue;
        }
        _waiting.erase(it);
        // Moved before activation, so the copy becomes active under its holder.
        spare->GetTransform().SetParent(holder, false);
        spare->SetActive(true);
        return spare;
    }
    return Engine::Instantiate(original, holder);
}

}  // namespace Brask
