#pragma once

#include <vector>

#include "scavenges/NpcType.h"

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// One NPC of the navigation window's strip.
struct ExpeditionNpcItemViewModel {
    NpcType Type = NpcType::None;
    bool IsTarget = false;
    bool IsPassed = false;
    bool IsEnabled() const { return IsTarget || IsPassed; }
};

// The NPCs an expedition can rescue: the one of the chosen expedition is the
// target, those rescued in done segments are passed.
class ExpeditionNpcViewModel final {
public:
    explicit ExpeditionNpcViewModel(const ExpeditionsControllerModel* controller);
    ExpeditionNpcViewModel(NpcType target, const std::vector<NpcType>& rescued);

    const std::vector<ExpeditionNpcItemViewModel>& Items() const { return _items; }
    // Null when that NPC has no item.
    const ExpeditionNpcItemViewModel* Find(NpcType type) const;

private:
    void Build(NpcType target, const std::vector<NpcType>& rescued);

    std::vector<ExpeditionNpcItemViewModel> _items;
};

}  // namespace Tundralis::Gameplay
