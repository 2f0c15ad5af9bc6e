#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "spine/models/ModelBase.h"
#include "world/cinematics/CinematicModelContext.h"
#include "world/cinematics/CinematicModelData.h"
#include "world/cinematics/IIntroCinematicModel.h"

namespace Engine {
class PlayableDirector;
}

namespace Tundralis::Gameplay {

class CharacterVisual;
class CinematicConfig;
class SceneCinematic;
namespace Tasks {
class Task;
}

// Plays a gameplay scene's story cinematics: before one it switches gameplay
// off feature by feature and shows the cinematic window; after it, it switches
// everything back on and returns to the HUD or, after the outro, loads the
// next story scene. Remembers in the save which cinematics were seen, so
// non-repeatable ones play once. Each gameplay state has one concrete kind.
class CinematicModelBase : public ModelBase, public Brask::IDisposable, public IIntroCinematicModel {
public:
    static constexpr float MixerCinematicStartTime = 0.25f;
    static constexpr float MixerCinematicEndTime = 3.0f;
    static inline const char* const NoDirectorMessage = "[CinematicModel] No director found for cinematic ";
    static inline const char* const NoReferenceDataMessage = "CinematicModelBase: No data found for cinematic object: ";

    explicit CinematicModelBase(CinematicModelContext context);
    ~CinematicModelBase() override;

    ModelDataBase& SaveableData() override { return _data; }
    const CinematicModelData& Data() const { return _data; }
    // Force-stops a playing cinematic and ends the mixer's cinematic state at
    // once; gameplay is not switched back on (the state is going away).
    void Dispose() override;

    bool TryShowIntro() override;
    bool TryShowOutro();
    void PlayCinematic(const CinematicConfig& cinematic, bool disableFrost);
    // Plays a tween as a cinematic: gameplay off when the tween starts, on
    // again when it completes. A tween killed before it completes switches
    // gameplay back on too (it would stay off for good); disposal kills it
    // without either.
    void PlayTweenCinematic(Engine::Tween tween);
    // The director now playing; null when idle.
    Engine::PlayableDirector* PlayingCinematic() const { return _playingCinematic.Get(); }

    // Hands the scene context's reference list of its id to the cinematic.
    void RegisterSceneCinematic(SceneCinematic& cinematic);
    void UnregisterSceneCinematic(SceneCinematic& cinematic);
    const std::vector<Engine::Ref<SceneCinematic>>& SceneCinematics() const { return _sceneCinematics; }

    virtual void EnableGameplay();
    virtual void DisableGameplay();
    virtual void CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task* newTask);
    virtual void IntroCinematicStopped();

    Engine::SubscriptionId SubscribeIntroCinematicStopped(std::function<void()> handler) override;
    bool UnsubscribeIntroCinematicStopped(Engine::SubscriptionId id) override;

protected:
    // Whether the end of the scene's task chain moves the story on: only the
    // story scenes do; a scavenge or an expedition finishing its chain must
    // not skip the episode the player returns to.
    virtual bool AdvancesStoryOnLevelCompleted() const { return true; }
    // Steps 1 to 9 of switching gameplay off (task target, camera, movement,
    // gathering, temperature, bubbles, ladders, flares, combat).
    void DisablePlayerFeatures();
    // Resets the character's animation states and turns its controller collider off.
    void DisableCharacter();
    void SetAdvertsEnabled(bool enabled);
    void HideCinematicWindowAndShowGameplay(std::function<void()> shown);
    void ShowCinematicWindow(bool withoutBlackBars);
    KorvaneAudio::IAudioMixerControl* Mixer() const;
    // Prepares the cinematic's own character visual; nothing without one.
    void TryUpdateCharacterVisual(CharacterVisual* visual, bool disableFrost);

    CinematicModelContext _context;
    // Raised only by the scavenge kind.
    Engine::Event<> _introCinematicStopped;

private:
    void OnCinematicStopped(Engine::PlayableDirector* director);
    void OnLevelCompleted();
    void ForceStopPlaying();
    static std::vector<std::string> SceneCinematicIds(const GameplaySceneContext* context);

    CinematicModelData _data;
    Engine::Ref<Engine::PlayableDirector> _playingCinematic;
    Engine::SubscriptionId _stoppedId = 0;
    std::vector<Engine::Ref<SceneCinematic>> _sceneCinematics;
    Engine::Subscription _levelCompleted;
    Engine::Subscription _currentTaskChanged;
    Engine::Tween _playingTween;
    // Dropped on disposal: a tween cinematic's callbacks then reach nothing.
    std::shared_ptr<bool> _life = std::make_shared<bool>(true);
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
