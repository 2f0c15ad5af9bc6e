#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis {

class AbilitiesGroupView;

// The ability groups of a window, made from its three group templates in one
// holder: at most one unlocked group, kept first, and the locked groups
// below it (the first from the locked template, the others hidden).
class AbilityGroupsList {
public:
    struct Templates {
        const Engine::Template* unlocked = nullptr;
        const Engine::Template* locked = nullptr;
        const Engine::Template* hidden = nullptr;
    };

    void SetUp(const Templates& templates, Engine::Transform* holder);

    // Replaces the unlocked group; an empty list leaves none.
    void ShowUnlocked(int level, const std::vector<std::string>& abilities);
    // A locked group after the others: the locked template's for the first, else the hidden one's.
    void AddLocked(int level, const std::vector<std::string>& abilities);
    void ClearUnlocked();
    void ClearLocked();
    void Clear();
    void MoveUnlockedToTop();

    AbilitiesGroupView* Unlocked() const { return _unlocked.Get(); }
    const std::vector<Engine::Ref<AbilitiesGroupView>>& Locked() const { return _locked; }

private:
    AbilitiesGroupView* Make(const Engine::Template* original, int level, const std::vector<std::string>& abilities);
    static void Destroy(AbilitiesGroupView* group);

    Templates _templates;
    Engine::Ref<Engine::Transform> _holder;
    Engine::Ref<AbilitiesGroupView> _unlocked;
    std::vector<Engine::Ref<AbilitiesGroupView>> _locked;
};

}  // namespace Tundralis
