#pragma once

#include <vector>

#include "expeditions/ui/IExpeditionNpcItemViewModel.h"
#include "expeditions/ui/IExpeditionNpcViewModel.h"
#include "scavenges/NpcType.h"

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// One NPC of the navigation window's strip.
class ExpeditionNpcItemViewModel final : public IExpeditionNpcItemViewModel {
public:
    ExpeditionNpcItemViewModel(NpcType type, bool isTarget, bool isPassed)
        : _type(type), _isTarget(isTarget), _isPassed(isPassed) {}

    NpcType Type() const { return _type; }
    bool IsEnabled() const override { return _isTarget || _isPassed; }
    bool IsTarget() const override { return _isTarget; }
    bool IsPassed() const override { return _isPassed; }

private:
    NpcType _type;
    bool _isTarget;
    bool _isPassed;
};

// The NPCs an expedition can rescue: the one of the chosen expedition is the
// target, those rescued in done segments are passed.
class ExpeditionNpcViewModel final : public IExpeditionNpcViewModel {
public:
    explicit ExpeditionNpcViewModel(const ExpeditionsControllerModel* controller);
    ExpeditionNpcViewModel(NpcType target, const std::vector<NpcType>& rescued);

    const std::vector<ExpeditionNpcItemViewModel>& Items() const { return _items; }
    // Null when that NPC has no item.
    const ExpeditionNpcItemViewModel* Find(NpcType type) const override;

private:
    void Build(NpcType target, const std::vector<NpcType>& rescued);

    std::vector<ExpeditionNpcItemViewModel> _items;
};

}  // namespace Tundralis::Gameplay
