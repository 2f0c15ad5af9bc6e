/*
 * Runs the advert model against a scripted advert layer, with real settings loaded from JSON
 * assets and a clock that moves only when a test moves it. The constructor registers the types,
 * points the static SDK state at the scripted layer and writes the assets. Build then loads the
 * settings and creates the model over them. From there a test drives time with Play and ends a
 * show through the layer's Close methods, which hand the model its answer. The remote
 * configuration and the manager's flags are static and outlive a test, so the destructor puts them
 * back.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/async/Routine.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/core/IPellumoAdsLayer.h"
#include "sdk/core/PellumoManager.h"
#include "spine/progress/RegisterProgressTypes.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/settings/ITaskNumberingSource.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tests/sdk/SdkModelsTestSupport.h"

namespace AdsModelTests {

// The advert layer as the model reaches it through the SDK facade: scripted
// readiness, every show recorded with its callback for the test to answer.
class ScriptedAdsLayer final : public Pellumo::PellumoSpace::IPellumoAdsLayer {
public:
    void LoadRevenueAggregate() override {}
    void Start() override {}
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override {}
    // Both calls go into one list, so a test sees their order and not just their counts.
    void StopBannerAutoRefresh() override { refreshCalls.push_back("stop"); }
    void StartBannerAutoRefresh() override { refreshCalls.push_back("start"); }
    void SetupInterstitialsAndBanner() override {}

    // The request is recorded before readiness is looked at, so interstitialShows also holds
    // refused requests, and an empty list proves the model never asked. A refusal runs onClose
    // before returning false; an accepted show keeps it until CloseInterstitial.
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose, bool showAlways) override {
        interstitialShows.push_back({std::string(placement), showAlways});
        if (!interstitialReady) {
            if (onClose) onClose();
            return false;
        }
        interstitialClose = std::move(onClose);
        return true;
    }
    bool InterstitialAvailable(std::string_view) override { return interstitialReady; }
    void ResetInterstitialTimer() override {}
    // Counts each query, ready or not, which lets a test work out how many polls ran. A placement
    // missing from rewardedReady reads as not ready, and find keeps the lookup from adding it to
    // the map.
    bool RewardedAvailable(std::string_view placement) override {
        ++rewardedQueries;
        auto it = rewardedReady.find(std::string(placement));
        return it != rewardedReady.end() && it->second;
    }
    // Does not consult rewardedReady: a show is refused only while another callback is held. The
    // placement is recorded first, so refused requests are listed too.
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) override {
        rewardedShows.push_back(std::string(placement));
        // One on screen at a time, as the layer does: a second answers at once.
        if (rewardedCallback) {
            onRewarded(false);
            return;
        }
        rewardedCallback = std::move(onRewarded);
    }
    bool isInterstitialShowing() const override { return static_cast<bool>(interstitialClose); }
    bool isRewardedShowing() const override { return static_cast<bool>(rewardedCallback); }
    std::string interstitialCreativeIdentifier() const override { return ""; }
    std::string rewardedCreativeIdentifier() const override { return ""; }
    bool IsConsentGeographyRegulated() const override { return false; }

    // The callback is taken out and the member cleared before the call, so the layer already reads
    // as not showing, and a show started from inside the callback keeps its own callback. With
    // nothing on screen this does nothing.
    void CloseInterstitial() {
        auto close = std::move(interstitialClose);
        interstitialClose = nullptr;
        if (close) close();
    }
    // Same order as CloseInterstitial, and here it also matters to ShowRewarded: a callback still
    // held would make it refuse a request made from inside the answer.
    void CloseRewarded(bool rewarded) {
        auto callback = std::move(rewardedCallback);
        rewardedCallback = nullptr;
        if (callback) callback(rewarded);
    }

    struct InterstitialShow {
        std::string placement;
        bool showAlways = false;
    };
    bool interstitialReady = true;
    std::map<std::string, bool> rewardedReady;
    int rewardedQueries = 0;
    int bannerShows = 0;
    std::vector<std::string> refreshCalls;
    std::vector<InterstitialShow> interstitialShows;
    std::vector<std::string> rewardedShows;
    std::function<void()> interstitialClose;
    // Doubles as the on-screen flag for isRewardedShowing and ShowRewarded.
    std::function<void(bool)> rewardedCallback;
};

// The story's task numbering: scene E1 has tasks "e1-0".."e1-19", E2 "e2-0".."e2-19".
class FixedNumbering final : public Engine::ScriptableObject, public Tundralis::ITaskNumberingSource {
public:
    ENGINE_CLASS(FixedNumbering, ScriptableObject)
    bool TryGetSceneTaskGuids(Tundralis::Scene scene, std::vector<std::string>& guids) const override {
        const char* prefix = scene == Tundralis::Scene::E1_TheBeginning ? "e1-"
                             : scene == Tundralis::Scene::E2_TheRoad    ? "e2-"
                                                                        : nullptr;
        // Leaves before the clear, so guids keeps its content for a scene without tasks.
        if (prefix == nullptr) return false;
        guids.clear();
        for (int i = 0; i < 20; ++i) guids.push_back(prefix + std::to_string(i));
        return true;
    }
    size_t IndependentBlockCount() const override { return 0; }
    bool TryGetBlockTaskGuids(size_t, std::vector<std::string>&) const override { return false; }
    bool TryGetBlockAnchorGuid(size_t, Tundralis::Scene, std::string&) const override { return false; }
};

// The advert model over a loaded settings model (story E1, E2, E3; the
// scavenge E2_Scav_Park out of sequence), the SDK started and the scripted
// layer in place, on a gameplay clock the test moves.
class PellumoModelTest : public SdkTests::SdkModelsTest {
protected:
    // The configuration is copied before a test can change it; the destructor writes the copy
    // back.
    PellumoModelTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterScenesTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::RegisterProgressTypes(types);
        // Must match the "$type" in Tasks.json and the type in its catalogue entry.
        types.Register<FixedNumbering>("AdsModelTests.FixedNumbering");
        using Manager = Pellumo::PellumoSpace::PellumoManager;
        Manager::initialized = true;
        Manager::initStarted = true;  // the model's Init call must not start a second SDK
        Manager::noAds = false;
        Manager::SetAdsLayer(&layer);

        // Positions count from 0 in _scenesSequence: E1 is 0, E2 is 1, E3 is 2. The scene
        // thresholds in the tests refer to these positions.
        host.WriteContent("settings/Story.json", R"({"$type": "Tundralis.GlobalProgressSettings", "fields": {
            "_scenesSequence": ["E1_TheBeginning", "E2_TheRoad", "E3_TheBase"],
            "_scenesOutOfSequence": ["E2_Scav_Park"]}})");
        host.WriteContent("settings/Tasks.json", R"({"$type": "AdsModelTests.FixedNumbering", "fields": {}})");
        // These are catalogue addresses, not file paths; the catalogue below maps each to its
        // file.
        host.WriteContent("settings/Local.json", R"({"$type": "Tundralis.LocalSettingsCollection", "fields": {
            "Tasks": "Settings/Tasks", "GlobalProgress": "Settings/Story"}})");
        host.WriteContent("catalogue.json", R"({"entries": [
            {"address": "Settings/Story", "type": "Tundralis.GlobalProgressSettings", "file": "settings/Story.json"},
            {"address": "Settings/Tasks", "type": "AdsModelTests.FixedNumbering", "file": "settings/Tasks.json"},
            {"address": "Settings/Local", "type": "Tundralis.LocalSettingsCollection", "file": "settings/Local.json"}]})");
    }
    // Takes things down from user to used: the model first, then the settings it points to, then
    // the asset they were built from. The layer is a member, so the manager must let go of it
    // before it is destroyed. The model is null if a test never called Build.
    ~PellumoModelTest() override {
        if (model) model->Dispose();
        model.reset();
        settings.reset();
        _local.Release();
        using Manager = Pellumo::PellumoSpace::PellumoManager;
        Manager::SetAdsLayer(nullptr);
        Manager::initialized = false;
        Manager::initStarted = false;
        Manager::noAds = false;
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
    }

    Brask::RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    // Builds the settings (with the configuration as the test left it) and the model.
    Tundralis::PellumoModel& Build(Tundralis::UI::IInterstitialPanelPresenter* panel = nullptr) {
        _local = catalogue.LoadAsset("Settings/Local");
        auto* collection = _local.ResultAs<Tundralis::LocalSettingsCollection>();
        EXPECT_NE(collection, nullptr);
        settings = std::make_unique<Tundralis::SettingsModel>(*collection);
        // Load is a routine and advances only with frames, hence the five steps before the check.
        // The model is created after it and so starts with loaded settings.
        Engine::StartRoutine(Runner(), settings->Load());
        host.StepFrames(5);
        EXPECT_TRUE(settings->IsLoaded());
        Tundralis::PellumoModel::Collaborators c;
        c.settings = settings.get();
        c.clock = &clock;
        c.interstitialPanel = panel;
        model = std::make_unique<Tundralis::PellumoModel>(std::move(c));
        return *model;
    }

    // Gameplay seconds in steps of a quarter, the model updated after each.
    void Play(float seconds) {
        // Adding a half before the cut rounds to the nearest step: 3 s gives 12.5, cut to 12 steps
        // of 0.25 s. Quarters are exact in binary, so the steps add up to 3 without drift.
        const int steps = static_cast<int>(seconds * 4.0f + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // The clock moves first, so each update sees the new time. Calling Update without Play
            // is how a test plays a paused game.
            clock.now += 0.25f;
            model->Update();
        }
    }

    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    ScriptedAdsLayer layer;
    SdkTests::ManualClock clock;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::PellumoModel> model;

private:
    Brask::RemoteGameConfig _savedConfig;
    Engine::AssetHandle _local;
};

}  // namespace AdsModelTests
