#pragma once

#include <functional>
#include <memory>

namespace Tundralis::Gameplay {

class CharacterAnimation;
class CharacterVisual;

// What the hands hold in one situation (gathering, no fight, melee,
// shooting, in combat): whether it must be applied now, and applying it.
class IEquipmentVisibility {
public:
    // What every mode reads.
    struct Context {
        CharacterVisual* visual = nullptr;
        CharacterAnimation* animation = nullptr;
        std::function<bool()> gatheringBusy;  // gathering or a failed attempt in progress
        std::function<bool()> combatEnabled;
        std::function<bool()> shovelInUse;
        std::function<void()> selectMainTool;
    };

    virtual ~IEquipmentVisibility() = default;
    virtual bool RequiresUpdate() const = 0;
    virtual void UpdateTool() = 0;
    virtual bool ShouldToolBeVisible() const = 0;
    virtual bool ShouldGunBeVisible() const = 0;
};

// Makes the mode of each situation; null for an unknown one.
enum class EquipmentVisibilityKind { Gathering, Default, Melee, Shooting, Combat };
std::unique_ptr<IEquipmentVisibility> MakeEquipmentVisibility(EquipmentVisibilityKind kind,
                                                              const IEquipmentVisibility::Context& context);

}  // namespace Tundralis::Gameplay
