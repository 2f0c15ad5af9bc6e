#pragma once

#include <string>

#include "hud/INpcLook.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "scavenges/NpcType.h"

namespace Tundralis {

// How one NPC is shown to the player. Lookups meet on the very same asset.
class NpcSettings : public Engine::ScriptableObject, public INpcLook {
public:
    ENGINE_CLASS(NpcSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& Name() const override { return _name; }
    const std::string& Portrait() const override { return _portrait; }
    const std::string& SimpleIcon() const { return _simpleIcon; }
    Tundralis::NpcType NpcType() const { return _npcType; }

private:
    std::string _name;
    std::string _portrait;
    std::string _simpleIcon;
    Tundralis::NpcType _npcType = Tundralis::NpcType::None;
};

}  // namespace Tundralis
