#pragma once

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::Gameplay {

class AmbientSnowfallModel;
class Character;
class CharacterInteractionModel;
class CharacterMovementModel;
class CharacterVisualModel;
class ColdAreaZonesModel;
class GameplaySceneContext;
class ICharacterGunRange;
class ICompanionsManagementModel;
class ICompanionsSpawnModel;
class IGameplayCameraEvents;
class TemperatureModel;

// The models a zone's modifiers act on, copied into each modifier. Any may
// be null where the state has no such model; a modifier then does nothing.
struct ModifyingZoneContext {
    GameplaySceneContext* SceneContext = nullptr;
    Character* Avatar = nullptr;
    CharacterMovementModel* CharMovement = nullptr;
    Tundralis::SettingsModel* Settings = nullptr;
    TemperatureModel* Temperature = nullptr;
    AmbientSnowfallModel* AmbientSnowfall = nullptr;
    CharacterVisualModel* CharacterVisual = nullptr;
    CharacterInteractionModel* CharacterInteraction = nullptr;
    ColdAreaZonesModel* ColdAreaZones = nullptr;
    IGameplayCameraEvents* Camera = nullptr;
    // The player combat model, once combat is built.
    ICharacterGunRange* CombatGunRange = nullptr;
    // The companion models, once the companion is built.
    ICompanionsSpawnModel* CompanionSpawnModel = nullptr;
    ICompanionsManagementModel* CompanionsManagementModel = nullptr;
};

}  // namespace Tundralis::Gameplay
