/*
 * Declares the state and entry points of a camera that follows one transform and can be sent along
 * a route of steps to another, held there and returned. A focus request is turned into a route
 * with separate start and end lists, and a small route player works through one list at a time by
 * index. Pans and fade teleports each keep their own progress fields, and Update() is the entry
 * point through which the model is ticked. Waiting is expressed by time values that rest at Never,
 * while a version counter tells work begun for an earlier focus from the current one.
 */
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "crafting/ICameraFocusable.h"
#include "crafting/IGameplayCameraFocus.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "player/IPlayerFollowCamera.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "tasks/core/ITaskTargetCamera.h"
#include "world/camera/FocusRouteStepDefinition.h"
#include "world/camera/GameplayCameraSettings.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Engine {
// Used here through pointers, references and Engine::Ref, so forward declarations are enough; code
// that calls into these classes must include their headers.
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace KorvaneAudio {
class IDynamicListener;
}

namespace Tundralis {
class IGameplayClock;
class IVisionBlockPanel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class Character;
class GameplayCameras;

// The camera of a gameplay scene: keeps the follow camera on the avatar and,
// on request, takes the view along a route to an object, holds it there
// while it blinks, and brings it back.
class GameplayCameraModel final : public ModelBase,
                                  public IUpdateListener,
                                  public IGameplayCameraFocus,
                                  public ITaskTargetCamera,
                                  public IPlayerFollowCamera,
                                  public IGameplayCameraEvents {
public:
    static constexpr float FocusObjectDuration = 1.5f;
    static constexpr float AfterFocusOnTargetStartedInterval = 0.2f;
    static constexpr float BeforeFocusOnTargetEndedInterval = 0.2f;
    static constexpr float CombatCameraDistance = 28.5f;
    static constexpr float RouteStepMinDuration = 0.25f;
    static constexpr float RouteStepTimeout = 5.0f;
    static constexpr float TargetFocusTolerance = 1.25f;
    // At 10 units per second the two pan limits correspond to 7.5 and 25 units of travel.
    static constexpr float MinPanDuration = 0.75f;
    static constexpr float MaxPanDuration = 2.5f;
    static constexpr float MainCameraWaitLimit = 0.5f;  // real seconds
    // The largest finite float serves as "not scheduled". Adding an ordinary duration leaves it
    // unchanged, since max + 1.5 rounds back to max, so a parked timer stays parked.
    static constexpr float Never = std::numeric_limits<float>::max();

    enum class FocusRoutePhase { None = 0, Starting = 1, Ending = 2 };

    // The factories below fill this aggregate by position, so Type must stay declared before
    // Target.
    struct FocusRouteStep {
        FocusRouteStepType Type = FocusRouteStepType::PanToTarget;
        Engine::Ref<Engine::Transform> Target;
        static FocusRouteStep PanTo(Engine::Transform* target) { return {FocusRouteStepType::PanToTarget, target}; }
        static FocusRouteStep FadeTeleportTo(Engine::Transform* target) {
            return {FocusRouteStepType::FadeTeleportToTarget, target};
        }
    };
    // The way back has its own list and need not mirror the way out: a route may pan to its target
    // and return by a fade teleport.
    struct FocusCameraRoute {
        std::vector<FocusRouteStep> StartSteps;
        std::vector<FocusRouteStep> EndSteps;
    };
    struct FramingTransposerDampingState {
        float XDamping = 0.0f;
        float YDamping = 0.0f;
        float ZDamping = 0.0f;
    };

    // What the gameplay state hands over; any of them may be missing.
    struct Collaborators {
        // Plain pointers carry no ownership, and the model keeps this struct as a member, so
        // whatever they point to must stay alive for as long as the model uses it.
        GameplayCameras* cameras = nullptr;
        const GameplayCameraSettings* settings = nullptr;
        const IGameplayClock* clock = nullptr;
        Character* character = nullptr;
        KorvaneAudio::IDynamicListener* listener = nullptr;
        IVisionBlockPanel* visionBlockPanel = nullptr;
        // The UI facade's window switch and input block.
        std::function<void()> disableWindows;
        // A default std::function is empty and throws std::bad_function_call when called, so test
        // these callbacks before use.
        std::function<void()> enableWindows;
        std::function<void(bool)> blockInput;
    };

    explicit GameplayCameraModel(Collaborators collaborators);
    ~GameplayCameraModel() override;

    // IGameplayCameraEvents
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;
    Engine::VirtualCamera* FollowVirtualCamera() const override;

    // Reads the tracked _cameras reference, not the raw pointer held in _collaborators.
    GameplayCameras* Cameras() const { return _cameras.Get(); }

    // Stores the extra hold time, then asks for a focus that keeps the modifiers.
    void FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus, float additionalFocusDuration,
                     bool shouldHideOverlay);
    // Told apart from the timed overload by the type of the second argument: `2.0f, true` picks
    // the timed one and `true, false` picks this one. An int or a double in that place is
    // ambiguous and does not compile.
    void FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay,
                     bool ignoreModifiers) override;
    void FocusObjectOnTaskTarget(bool ignoreModifyingZone, bool disableActiveRendererModifiers,
                                 const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay) override;
    // Objects blinked beside the focus targets; call it right after the request.
    void SetAddedFocusBlink(const std::vector<Engine::GameObject*>& add);

    // IPlayerFollowCamera
    void FollowTarget(Engine::Transform& followTarget) override;
    glm::vec3 MainCameraForward() const override;
    void OnTargetObjectWarped(const glm::vec3& delta) override;

    void SetupFollowDriver(Engine::Transform& target);
    void SetupFollowDriver(const glm::vec3& position, const glm::quat& rotation);

    void UpdateCameraDistance(bool useCombatDistance);
    void ZoomFocusCamera(float zoomValue);
    void AdjustFocusCameraOffset(const glm::vec3& offset);

    // Copies the live camera into the transition camera and activates it;
    // `play` then moves it.
    void MakeTransition(const std::function<void(Engine::VirtualCamera&)>& play);
    void StopCameraTransition();
    void ActivateDrivingCamera(Engine::GameObject& driveTarget);
    void DeactivateDrivingCamera();
    // A plain flag, not a counter: two blocks followed by one unblock leave focusing unblocked.
    void BlockFocusObject() { _focusBlockedByLadder = true; }
    void UnblockFocusObject() { _focusBlockedByLadder = false; }

    void Update() override;
    // The base name is spelled out because an unqualified IsLoaded() would call this override
    // again and recurse without end.
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    // The gameplay clock comes from a later model; until it is set the engine's scaled time is used.
    void SetClock(const IGameplayClock* clock) { _collaborators.clock = clock; }
    // Takes a lookup function instead of a pointer, so the clock need not exist yet when this is
    // called.
    void ResolveClockOn(Engine::Event<>& loaded, std::function<const IGameplayClock*()> find);

    // Route building (also what the end of a focus replays).
    FocusCameraRoute* CreateFocusRoute(ICameraFocusable* focusableTarget, Engine::Transform* focusTarget);
    static float GetRoutePanDuration(const glm::vec3& from, const glm::vec3& to, float unitsPerSecond);

    // Read-outs.
    bool IsFocusing() const { return _mainObjectToFocus.IsAlive(); }
    bool IsHoldingFocus() const { return _isHoldingFocus; }
    bool IsPlayingRoute() const { return _isPlayingRoute; }
    FocusRoutePhase RoutePhase() const { return _routePhase; }
    Engine::Transform* RouteDriver() const;
    Engine::Transform* FocusTarget() const { return _mainObjectToFocus.Get(); }
    float DefaultCameraDistance() const { return _defaultCameraDistance; }
    float PendingAdditionalFocusDuration() const { return _additionalFocusDuration; }
    // Reports the teleport as a whole, not the opacity tween, so the Waiting phase between the two
    // fades is meant to count as well.
    bool IsFading() const { return _teleport.active; }

private:
    // What to do after the last step is stored as a value, not a callback, so a pending route
    // holds no captured pointers.
    enum class RouteCompletion { None, TargetReached, EndFinished };
    enum class TeleportPhase { FadingOut, Waiting, FadingIn };

    struct Teleport {
        bool active = false;
        int version = 0;
        TeleportPhase phase = TeleportPhase::FadingOut;
        Engine::Ref<Engine::Transform> target;
        // Tells whether `saved` holds real values. Its defaults are all zero, so restoring without
        // this check would strip the camera of its damping.
        bool dampingZeroed = false;
        FramingTransposerDampingState saved;
        // Measured on the same real-time scale as MainCameraWaitLimit; comparing it with scaled
        // time would make the limit depend on pauses and slow motion.
        float waitStartedAt = 0.0f;  // real time
    };

    float Now() const;
    void RequestFocus(const std::vector<ICameraFocusable*>& objects, bool shouldHideOverlay, bool ignoreModifiers);
    void StartFocusWithRoute(FocusCameraRoute* route, bool shouldHideOverlay, bool ignoreModifiers);
    void BeginFocusRoute();
    void OnTargetReached();
    void BlinkReachedTargets();
    void RunHoldTimers();
    void EndFocusing();
    void FinishFocus();
    void ResetFocusState();

    // The inline `struct` keyword declares the definition type on the spot, so no include is
    // needed for it here.
    bool CreateRouteFromDefinition(const struct FocusCameraRouteDefinition* definition, Engine::Transform* focusTarget,
                                   FocusCameraRoute& route);
    bool TryBuildRouteSteps(const std::vector<std::shared_ptr<const FocusRouteStepDefinition>>& definitions,
                            Engine::Transform* focusTarget, std::vector<FocusRouteStep>& output);
    FocusCameraRoute* CreateDirectRoute(Engine::Transform* focusTarget);
    void CreateEndRouteStepsForCurrentCharacterArea(std::vector<FocusRouteStep>& output);
    LocationArea CharacterArea() const;

    void StartRoute(const std::vector<FocusRouteStep>& steps, RouteCompletion onCompleted);
    void HandleRouteProgress();
    void MoveToNextRouteStep();
    void CompleteCurrentRoute();
    void NotifyRouteTargetChanged(Engine::Transform* target);
    void PanRouteDriverTo(Engine::Transform* target);
    void KillPan();
    void CutRouteDriverTo(Engine::Transform* target);

    void PlayFadeTeleportToTarget(Engine::Transform* target);
    void OnFadeOutDone();
    void PollMainCameraWait();
    void OnWaitDone();
    void OnFadeInDone();
    // Takes just the end value; the starting point is the current _fadeOpacity, so a fade
    // interrupted at 0.4 can carry on from there without a jump.
    void FadeTo(float opacity);
    void EndTeleport(bool complete);
    bool IsMainCameraCloseToFocusCamera() const;
    // One value goes in for the three axes, and the state that comes back has the type
    // RestoreFocusCameraDamping() takes, so keep it until the restore.
    FramingTransposerDampingState SetFocusCameraDamping(float value);
    void RestoreFocusCameraDamping(const FramingTransposerDampingState& state);
    void EnsureVisionBlockPanel();
    void HideVisionBlockPanel();
    // Lets delayed work detect that it is stale: something begun at version 3 gets false here once
    // the counter stands at 4.
    bool IsCurrentFocusVersion(int version) const { return version == _focusVersion; }

    void PlaceCameraOn(Engine::VirtualCamera& camera, Engine::Transform& target,
                       const GameplayCameraTargetSettings& settings);
    void CutBrain();
    void SetOpacity(float opacity);

    Collaborators _collaborators;
    Engine::Ref<GameplayCameras> _cameras;
    GameplayCameraTargetSettings _followingSettings;
    GameplayCameraTargetSettings _focusingSettings;
    const FocusCameraRouteConfig* _focusRouteConfig = nullptr;
    float _fadeDuration = GameplayCameraSettings::DefaultFadeDuration;

    bool _enabled = true;
    float _defaultCameraDistance = 10.0f;
    Engine::Ref<Engine::GameObject> _routeDriver;
    Engine::Ref<Engine::Transform> _targetToFollow;
    Engine::Ref<Engine::Transform> _mainObjectToFocus;
    Engine::Ref<ICameraFocusable> _currentFocusTarget;
    // Held as Refs because the list outlasts the call that supplied the raw pointers, and an
    // object may be destroyed in between; check each entry before use.
    std::vector<Engine::Ref<ICameraFocusable>> _objectsToFocus;
    float _additionalFocusDuration = 0.0f;
    // This and the next two timers start parked at Never. A default of zero would look like a time
    // already due.
    float _timeToEndFocusing = Never;
    float _afterStartFocusTimer = Never;
    float _beforeEndFocusTimer = Never;
    bool _isHoldingFocus = false;
    bool _isEndingFocus = false;
    bool _currentFocusIgnoreModifiers = false;
    bool _focusBlockedByLadder = false;
    FocusCameraRoute _route;  // the storage behind _activeFocusRoute
    // Null while no route is active. It points into this same object, so it must not be deleted,
    // and rebuilding _route changes what it shows.
    FocusCameraRoute* _activeFocusRoute = nullptr;
    FocusRoutePhase _routePhase = FocusRoutePhase::None;
    Engine::Ref<Engine::Transform> _routeDriverLiveFollowTarget;
    int _focusVersion = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _addedFocusBlink;

    // Route player.
    bool _isPlayingRoute = false;
    // Held by value, so changing _route during playback does not alter the steps being played.
    std::vector<FocusRouteStep> _currentRouteSteps;
    // Minus one means before the first step, so one advance gives index 0. Cast the vector's size
    // to int before comparing: against an unsigned size, -1 turns into a huge number.
    int _currentRouteStepIndex = -1;
    Engine::Ref<Engine::Transform> _currentRouteTarget;
    // While this is Never, now minus start is hugely negative, so neither the 0.25 minimum nor the
    // 5 second timeout can count as reached.
    float _routeStepStartedAt = Never;
    RouteCompletion _onRouteCompleted = RouteCompletion::None;
    Engine::Tween _routeDriverTween;
    bool _routeDriverPanCompleted = false;
    float _routeDriverPanProgress = 0.0f;
    // Start and progress are kept instead of a fixed end point, so the position can be worked out
    // against a moving target: halfway from x = 0 is 5 while the target is at 10, and 6 once it
    // has moved to 12.
    glm::vec3 _panStart{0.0f};

    Teleport _teleport;
    Engine::Tween _fadeTween;
    float _fadeOpacity = 0.0f;
    bool _visionBlockPanelShown = false;
    Engine::Tween _offsetTween;
    // Members are destroyed in reverse order, so being last this goes first, before the
    // collaborators that a late clock lookup would write to. Keep it at the end.
    Engine::Subscription _clockResolution;
};

}  // namespace Tundralis::Gameplay
