#pragma once

#include <functional>

namespace KorvaneAudio {
class IAudioMixerControl;
}
namespace Pellumo {
class IAdBannerAutoRefresh;
class IInterstitialsSwitch;
}  // namespace Pellumo
namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IDefencesSwitch;
class IEntitiesSpawnSwitch;
class IGameplaySessionTasks;
class IModelsHolder;
class IStoryProgress;
class IUpgradableObjectLevels;
namespace UI {
class IGameplayWindowsPresenter;
class ISpeechBubblesSwitch;
}  // namespace UI
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class Character;
class CharacterAnimationModel;
class CharacterGatheringModel;
class CharacterMovementModel;
class CharacterVisualModel;
class FlareModel;
class GameplaySceneContext;
class ICharacterCombatSwitch;
class ICompanionsSpawnSwitch;
class IGameplayCameraEvents;
class LadderModel;
class TemperatureModel;

}  // namespace Tundralis::Gameplay

namespace Tundralis {
class IFlyingResources;
}

namespace Tundralis::Gameplay {

// What a cinematic model switches and reads, taken from the gameplay state's
// models when the row is made. Every collaborator may be missing: its steps
// are skipped.
struct CinematicModelContext {
    IModelsHolder* models = nullptr;
    GameplaySceneContext* sceneContext = nullptr;
    IGameplaySessionTasks* session = nullptr;
    IStoryProgress* globalProgress = nullptr;
    IGameplayCameraEvents* camera = nullptr;
    CharacterMovementModel* movement = nullptr;
    CharacterGatheringModel* gathering = nullptr;
    TemperatureModel* temperature = nullptr;
    UI::ISpeechBubblesSwitch* speechBubbles = nullptr;
    LadderModel* ladders = nullptr;
    FlareModel* flares = nullptr;
    ICharacterCombatSwitch* combat = nullptr;
    IEntitiesSpawnSwitch* spawning = nullptr;
    ICompanionsSpawnSwitch* companions = nullptr;
    IDefencesSwitch* defences = nullptr;
    Pellumo::IInterstitialsSwitch* interstitials = nullptr;
    Pellumo::IAdBannerAutoRefresh* adBanner = nullptr;
    CharacterAnimationModel* characterAnimation = nullptr;
    CharacterVisualModel* characterVisual = nullptr;
    // The scene's player character; null in a scene without one.
    Character* character = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    UI::IGameplayWindowsPresenter* windows = nullptr;
    IFlyingResources* flyingResources = nullptr;
    IUpgradableObjectLevels* upgradableObjects = nullptr;
    // The audio facade's mixer control as it is now; null while audio is off.
    std::function<KorvaneAudio::IAudioMixerControl*()> mixer;
};

}  // namespace Tundralis::Gameplay
