#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/CastCache.h"
#include "platform/core/Event.h"
#include "player/character/WallHeadingData.h"
#include "spine/helpers/UniqueKeyList.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class CharacterController;
}
namespace Pellumo {
class IAdBannerAutoRefresh;
}

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterSettings;
class InputModel;
class ICharacterGathering;
class ICharacterCombat;
class IRvoController;
class IPlayerFollowCamera;

// Turns the joystick into camera-relative motion with a smoothed start and
// stop, moves and turns the avatar, and raises the movement events. Speed
// changes go only through keyed multipliers, of which the lowest applies.
// Gathering, combat, the camera and the SDK are optional: without a camera
// the joystick moves along the world axes.
class CharacterMovementModel : public ModelBase, public IUpdateListener {
public:
    static constexpr float MovementThreshold = 0.5f;
    static constexpr float SeparationStrength = 10.0f;
    static constexpr float NearEndThreshold = 0.7f;

    struct Collaborators {
        ICharacterGathering* gathering = nullptr;
        ICharacterCombat* combat = nullptr;
        Pellumo::IAdBannerAutoRefresh* pellumo = nullptr;
        IPlayerFollowCamera* camera = nullptr;
    };

    CharacterMovementModel(const CharacterSettings& settings, InputModel& inputModel, Character& character,
                           Collaborators collaborators);

    Engine::Event<> MovementStarted;
    Engine::Event<> MovementNearEnd;
    Engine::Event<> MovementEnded;
    Engine::Event<> OnMovementSpeedChanged;
    Engine::Event<float> OnWallHeadingChanged;

    void SetEnabled(bool enabled);
    bool Enabled() const { return _enabled; }
    const glm::vec3& InputMotion() const { return _inputMotion; }
    const glm::vec3& SmoothedMoveDir() const { return _smoothedMoveDir; }
    float CurrentWallHeading() const { return _currentWallHeading; }

    int AddUniqueMoveSpeedMultiplier(float multiplier);
    bool UpdateUniqueMoveSpeedMultiplier(int key, float multiplier);
    bool RemoveUniqueMoveSpeedMultiplier(int key);
    float GetTotalUniqueMoveSpeedMultiplier() const;
    bool IsSlowedDown() const { return GetTotalUniqueMoveSpeedMultiplier() < 0.9f; }
    float GetStateDependantMovementSpeed() const;
    Engine::CharacterController* GetCharacterController() const;
    void AddManualMove(const glm::vec3& motion) { _addedMotion = motion; }
    void SetWallHeading(const WallHeadingData& data) { _wallHeading = data; }
    void ClearWallHeading();
    void ForceMovementEnd();

    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

private:
    void UpdateRotation(float delta);
    void UpdateMovement(float delta);
    void UpdateWallHeading(float delta);
    glm::vec3 LookPoint() const;

    const CharacterSettings& _settings;
    InputModel& _inputModel;
    Character& _characterView;
    Collaborators _collaborators;
    glm::vec3 _smoothedMoveDir{0.0f};
    glm::vec3 _inputMotion{0.0f};
    glm::vec3 _addedMotion{0.0f};
    std::optional<WallHeadingData> _wallHeading;
    bool _enabled = true;
    float _currentWallHeading = 0.0f;
    UniqueKeyList<float> _temporaryMoveSpeedChanges;
    // The avoidance agent the view names, cast once while it stays the same live component.
    Engine::CastCache<IRvoController> _rvo;
    // The camera's turn of the joystick, kept while the camera's forward is
    // bit for bit the same; and the rotation facing the last look direction.
    struct KeptTurn {
        bool kept = false;
        glm::vec3 from{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    };
    KeptTurn _cameraTurn;
    KeptTurn _lookRotation;
};

}  // namespace Tundralis::Gameplay
