#pragma once

#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/CrafterType.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IWorkshopInfo.h"

namespace Engine {
class ScriptableObject;
}

namespace Tests {

// A crafter NPC that the notices point at: the mechanic's converter, with no
// settings and the workshops the test lists.
class StandInCrafterNpc : public Tundralis::ICrafterNPC {
public:
    Tundralis::CrafterId CrafterId() const override { return Tundralis::CrafterId::MechanicCraft; }
    Tundralis::CrafterType CrafterType() const override { return Tundralis::CrafterType::Converter; }
    const Engine::ScriptableObject* NpcSettings() const override { return nullptr; }
    const std::vector<const Tundralis::IWorkshopInfo*>& WorkshopsInfo() const override { return workshops; }

    std::vector<const Tundralis::IWorkshopInfo*> workshops;
};

}  // namespace Tests
