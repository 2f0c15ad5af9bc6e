#pragma once

#include "expeditions/ui/IExpeditionNpcItemViewModel.h"
#include "scavenges/NpcType.h"

namespace Tundralis::Gameplay {

// The navigation window's NPC strip as its view binds it.
class IExpeditionNpcViewModel {
public:
    virtual ~IExpeditionNpcViewModel() = default;
    // Null when that NPC has no item (its view keeps its authored look).
    virtual const IExpeditionNpcItemViewModel* Find(NpcType type) const = 0;
};

}  // namespace Tundralis::Gameplay
