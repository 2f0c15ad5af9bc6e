#pragma once

#include <string>
#include <vector>

#include "audio/mixer/IAudioMixerControl.h"
#include "crafting/IFlyingResources.h"
#include "sdk/IAdBannerAutoRefresh.h"
#include "sdk/IInterstitialsSwitch.h"
#include "spine/models/IModelsHolder.h"
#include "spine/progress/IStoryProgress.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/cinematics/ICharacterCombatSwitch.h"
#include "world/cinematics/ICompanionsSpawnSwitch.h"
#include "world/cinematics/IDefencesSwitch.h"
#include "world/cinematics/IEntitiesSpawnSwitch.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"
#include "world/cinematics/ISpeechBubblesSwitch.h"
#include "world/cinematics/IUpgradableObjectLevels.h"

namespace CinematicTests {

using Journal = std::vector<std::string>;

// Every collaborator a cinematic model switches, writing what it is told into one journal.
struct Recorder {
    // Keeps a reference, not a copy: the journal must outlive each fake built on it, and fakes
    // given the same journal interleave their lines in call order.
    explicit Recorder(Journal& journal) : journal(journal) {}
    void Write(const std::string& line) { journal.push_back(line); }
    // The leading space is part of the result, so callers join it straight to a name: "camera"
    // becomes "camera on".
    static std::string OnOff(bool on) { return on ? " on" : " off"; }
    Journal& journal;
};

// The state's models, none of them looked up by the cinematic models' steps.
class NoModels : public Tundralis::IModelsHolder {
public:
    // Null whatever the flag says, so code under test that needs a model cannot run with this
    // holder.
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {}; }
    float GetProgress() const override { return 1.0f; }
};

// Recorder is a private base here and in the other fakes, so tests read the journal rather than
// write through a fake. The inherited constructor lets each be built from a journal alone.
class FakeSession : public Tundralis::IGameplaySessionTasks, Recorder {
public:
    using Recorder::Recorder;
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    // Returns the public member by reference, so a test can fill `settings` and the caller sees
    // it; it starts empty.
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override {
        return taskChanged;
    }
    // Never null, so subscribers always get a real event, which a test raises through the public
    // member.
    Engine::Event<>* LevelCompletedEvent() override { return &levelCompleted; }
    void EnableAutoShowTaskTarget(bool enabled) override { Write("task target" + OnOff(enabled)); }
    void ForceAutoShowTaskTarget() override { Write("task target soon"); }

    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> settings;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> taskChanged;
    Engine::Event<> levelCompleted;
};

class FakeCamera : public Tundralis::Gameplay::IGameplayCameraEvents, Recorder {
public:
    using Recorder::Recorder;
    bool Enabled() const override { return enabled; }
    // The flag is stored as well as journaled, so a later Enabled() agrees with the last call.
    // Repeated calls with the same value are each written.
    void SetEnabled(bool on) override {
        enabled = on;
        Write("camera" + OnOff(on));
    }
    Engine::VirtualCamera* FollowVirtualCamera() const override { return nullptr; }
    bool enabled = true;
};

// One on/off switch of a subsystem, named in the journal.
template <typename Switch>
class FakeSwitch : public Switch, Recorder {
public:
    // The name tells apart switches that share a journal: one named "defences" writes "defences
    // on" and "defences off". This template fits an interface whose only pure virtual method is
    // SetEnabled.
    FakeSwitch(Journal& journal, std::string name) : Recorder(journal), _name(std::move(name)) {}
    void SetEnabled(bool on) override { Write(_name + OnOff(on)); }

private:
    std::string _name;
};

// Not a FakeSwitch because this interface also asks for the current state, which has to follow
// SetEnabled.
class FakeCombat : public Tundralis::Gameplay::ICharacterCombatSwitch, Recorder {
public:
    using Recorder::Recorder;
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool on) override {
        enabled = on;
        Write("combat" + OnOff(on));
    }
    bool enabled = true;
};

// One object serves both advert interfaces, so the two kinds of call land in the same journal
// under different words.
class FakeAdverts : public Pellumo::IInterstitialsSwitch, public Pellumo::IAdBannerAutoRefresh, Recorder {
public:
    using Recorder::Recorder;
    void SetInterstitialsEnabled(bool on) override { Write("interstitials" + OnOff(on)); }
    void EnableAdBannerAutoRefresh(bool on) override { Write("banner" + OnOff(on)); }
};

class FakeFlyingResources : public Tundralis::IFlyingResources, Recorder {
public:
    using Recorder::Recorder;
    int GetPendingResources(Tundralis::ItemId) const override { return 0; }
    Engine::Event<Tundralis::ItemId, int>& PendingResourceCountChanged() override { return changed; }
    // Writes nothing, so scheduled flights neither show in the journal nor change the pending
    // count, which stays 0.
    void ScheduleFlight(Tundralis::ItemId, int) override {}
    void ForceFinishFlight() override { Write("flights finished"); }
    Engine::Event<Tundralis::ItemId, int> changed;
};

class FakeWindows : public Tundralis::UI::IGameplayWindowsPresenter, Recorder {
public:
    using Recorder::Recorder;
    void ForceUpdateWorldWindowsPositions() override {}
    void ShowGameplayWindow(Tundralis::IModelsHolder&, GameplayWindowOptions options) override {
        Write("gameplay window");
        // The callback runs inside this call, after the window's own line, so whatever it journals
        // follows "gameplay window" without a frame passing. An unset callback is skipped.
        if (options.shown) options.shown();
    }
    void ShowCinematicWindow(bool withoutBlackBars) override {
        Write(withoutBlackBars ? "cinematic window without bars" : "cinematic window");
    }
    void HideCinematicWindow() override { Write("cinematic window hidden"); }
    void ShowGameEndWindowImmediately() override {}
};

class FakeProgress : public Tundralis::IStoryProgress, Recorder {
public:
    using Recorder::Recorder;
    void CompleteScene() override { Write("scene completed"); }
    void LoadNextScene() override { Write("next scene"); }
};

class FakeUpgrades : public Tundralis::IUpgradableObjectLevels, Recorder {
public:
    using Recorder::Recorder;
    void IncreaseObjectLevel(Tundralis::UpgradableObjectId id, bool skipRedraw) override {
        // The id is written as its number: id 3 with skipRedraw gives "level up 3 data only", and
        // without it "level up 3".
        Write("level up " + std::to_string(static_cast<int>(id)) + (skipRedraw ? " data only" : ""));
    }
};

class FakeMixer : public KorvaneAudio::IAudioMixerControl, Recorder {
public:
    using Recorder::Recorder;
    float SoundVolume() const override { return 1.0f; }
    void SetSoundVolume(float) override {}
    float MusicVolume() const override { return 1.0f; }
    void SetMusicVolume(float) override {}
    // Constant, even after a CinematicStart: the mixer's state is visible to tests through the
    // journal alone.
    bool MixerInCinematicState() const override { return false; }
    bool MixerInLoadingState() const override { return false; }
    // The callback is dropped and the id is 0 for each subscriber, so no volume change is ever
    // reported.
    SubscriptionId SubscribeOnSoundVolumeChanged(std::function<void(float)>) override { return 0; }
    void UnsubscribeOnSoundVolumeChanged(SubscriptionId) override {}
    SubscriptionId SubscribeOnMusicVolumeChanged(std::function<void(float)>) override { return 0; }
    void UnsubscribeOnMusicVolumeChanged(SubscriptionId) override {}
    void MuffleAll(float, const Engine::Object*, float) override {}
    void UnMuffleAll(const Engine::Object*, float) override {}
    void MuffleMusic(float, const Engine::Object*, float) override {}
    void UnMuffleMusic(const Engine::Object*, float) override {}
    void MuffleSounds(float, const Engine::Object*, float) override {}
    void UnMuffleSounds(const Engine::Object*, float) override {}
    // The overloads without a time are silent; a model that calls these instead of the timed ones
    // leaves no line.
    void CinematicStart() override {}
    void CinematicEnd() override {}
    // std::to_string prints six decimals and four characters are kept, so 0.5 becomes "0.50". This
    // cuts rather than rounds: 1.259 gives "1.25", and 12.5 gives "12.5".
    void CinematicStart(float time) override { Write("mixer cinematic " + std::to_string(time).substr(0, 4)); }
    void CinematicEnd(float time) override { Write("mixer gameplay " + std::to_string(time).substr(0, 4)); }
    void AdjustAnyMixerParam(std::string_view, float, std::string_view, std::string_view, float) override {}
    void LoadingScreenStart() override {}
    void LoadingScreenEnd() override {}
    bool IsSoundMutedInMixer() const override { return false; }
    bool IsMusicMutedInMixer() const override { return false; }
    void CaptureMixerState() override {}
    void RestoreMixerState(float) override {}
};

}  // namespace CinematicTests
