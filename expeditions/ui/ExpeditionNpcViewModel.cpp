#include "expeditions/ui/ExpeditionNpcViewModel.h"

#include <algorithm>

#include "expeditions/hub/ExpeditionSettings.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"

namespace Tundralis::Gameplay {

namespace {

// The NPCs an expedition rescues; the others stay at home or come by story.
constexpr NpcType RescuableNpcs[] = {NpcType::Policeman, NpcType::Pete, NpcType::Alice, NpcType::Jackie};

}  // namespace

ExpeditionNpcViewModel::ExpeditionNpcViewModel(const ExpeditionsControllerModel* controller) {
    if (controller == nullptr || controller->PreloadedSettings() == nullptr) return;
    Build(controller->PreloadedSettings()->NpcType(), controller->GetRescuedNpcsFromExpedition());
}

ExpeditionNpcViewModel::ExpeditionNpcViewModel(NpcType target, const std::vector<NpcType>& rescued) {
    Build(target, rescued);
}

void ExpeditionNpcViewModel::Build(NpcType target, const std::vector<NpcType>& rescued) {
    for (NpcType type : RescuableNpcs)
        _items.emplace_back(type, type == target, std::find(rescued.begin(), rescued.end(), type) != rescued.end());
}

const ExpeditionNpcItemViewModel* ExpeditionNpcViewModel::Find(NpcType type) const {
    for (const ExpeditionNpcItemViewModel& item : _items)
        if (item.Type() == type) return &item;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
