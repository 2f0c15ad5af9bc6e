#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/IDisposable.h"
#include "platform/async/Routine.h"
#include "platform/core/Event.h"

namespace Brask {

class IAudioMixerControl;

// Restarts the whole game in place: everything but the engine's persistent
// scene is thrown away behind an almost empty scene, then the persistent
// scene is loaded again as the only scene (so it is the active one while its
// objects start) and its root starts the game as on a cold start.
// A running reload keeps itself alive, so it finishes even though the root
// that owns the reloader goes with the scenes it unloads.
class GameReloader : public IDisposable {
public:
    static constexpr std::string_view PersistentSceneName = "PersistentScene";
    static constexpr std::string_view GameReloadingSceneName = "GameReloadingScene";
    static constexpr std::string_view SoundsMuffleParameter = "SoundsMuffle";
    static constexpr std::string_view MusicMuffleParameter = "MusicMuffle";
    static constexpr float MuffleOffValue = 22000.0f;

    // Raised when a reload starts. Its listeners survive reloads.
    static inline Engine::Event<> ReloadingStarted;

    // releaseTrackedAssets releases the game's tracked asset handles.
    explicit GameReloader(std::function<void()> releaseTrackedAssets = {});
    ~GameReloader() override;
    GameReloader(const GameReloader&) = delete;
    GameReloader& operator=(const GameReloader&) = delete;

    // Runs a reload; ignored while one is in progress.
    void Start();
    // When idle, drops the scene notifications; during a reload nothing, so
    // that it can finish.
    void Dispose() override;
    bool IsReloadingInProgress() const;

    // The audio facade's mixer control, set by the audio subsystem when it is
    // ready (null: no mixer). Kept across reloads.
    static void SetMixerControl(IAudioMixerControl* control) { _mixerControl = control; }
    static IAudioMixerControl* MixerControl() { return _mixerControl; }

private:
    struct State;
    static Engine::Routine UnloadRoutine(std::shared_ptr<State> state);

    static inline IAudioMixerControl* _mixerControl = nullptr;
    std::shared_ptr<State> _state;
};

}  // namespace Brask
