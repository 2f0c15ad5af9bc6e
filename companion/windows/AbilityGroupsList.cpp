/*
 * Builds ability groups by instantiating one of three templates under a shared holder, and takes
 * them down again. The lists hold only groups whose creation succeeded, so a missing template or
 * holder leaves nothing behind. The holder must be set before any group is added.
 */
#include "companion/windows/AbilityGroupsList.h"

#include "companion/windows/AbilitiesGroupView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Tundralis {

void AbilityGroupsList::SetUp(const Templates& templates, Engine::Transform* holder) {
    _templates = templates;
    _holder = holder;
}

AbilitiesGroupView* AbilityGroupsList::Make(const Engine::Template* original, int level,
                                            const std::vector<std::string>& abilities) {
    Engine::Transform* holder = _holder.Get();
    if (original == nullptr || holder == nullptr) return nullptr;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*original, holder);
    AbilitiesGroupView* group = made != nullptr ? made->GetComponent<AbilitiesGroupView>() : nullptr;
    if (group == nullptr) {
        // An instance without the group component is destroyed here, since no list would ever
        // refer to it.
        if (made != nullptr) Engine::Destroy(made);
        return nullptr;
    }
    group->Init(level, abilities);
    return group;
}

void AbilityGroupsList::Destroy(AbilitiesGroupView* group) {
    // The mark check makes a repeated call on the same group do nothing.
    if (group == nullptr || group->IsMarkedForDestroy()) return;
    group->Dispose();
    Engine::GameObject* object = group->GetGameObject();
    // Destruction waits for the frame's end: out of the holder at once.
    object->GetTransform().SetParent(nullptr, false);
    Engine::Destroy(object);
}

void AbilityGroupsList::ShowUnlocked(int level, const std::vector<std::string>& abilities) {
    ClearUnlocked();
    if (abilities.empty()) return;
    _unlocked = Make(_templates.unlocked, level, abilities);
    MoveUnlockedToTop();
}

void AbilityGroupsList::AddLocked(int level, const std::vector<std::string>& abilities) {
    // Three calls on an empty list use the locked, hidden and hidden templates. A failed creation
    // stores nothing, so the next call still picks the locked one.
    const Engine::Template* original = _locked.empty() ? _templates.locked : _templates.hidden;
    if (AbilitiesGroupView* group = Make(original, level, abilities)) _locked.emplace_back(group);
}

void AbilityGroupsList::ClearUnlocked() {
    Destroy(_unlocked.Get());
    _unlocked.Reset();
}

void AbilityGroupsList::ClearLocked() {
    // Destroying a group leaves the vector untouched, so it can be walked here and emptied
    // afterwards.
    for (const Engine::Ref<AbilitiesGroupView>& group : _locked) Destroy(group.Get());
    _locked.clear();
}

void AbilityGroupsList::Clear() {
    ClearUnlocked();
    ClearLocked();
}

void AbilityGroupsList::MoveUnlockedToTop() {
    // Sibling order is display order within the holder, and locked groups may already be there.
    if (AbilitiesGroupView* group = _unlocked.Get()) group->GetTransform()->SetAsFirstSibling();
}

}  // namespace Tundralis
