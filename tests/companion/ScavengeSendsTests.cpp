/*
 * Tests how the dog is sent to loot caches, from the remote settings to the button the player
 * presses. The first part asks the two settings providers for cooldowns and counts under changed
 * remote texts. The second runs the scavenge model in a ScavengeDogWorld: a test makes caches,
 * calls Model, refreshes the list, then presses, digs or ticks, and compares a journal of the
 * model's events. The last part puts the button's view model and view on top of the same model.
 * Clock, random numbers and remote configuration are shared by the process, so the fixtures set
 * them and put the clock and the configuration back.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/scavenge/CompanionGoToScavengeModel.h"
#include "companion/scavenge/ExpeditionDogScavengeSettingsProvider.h"
#include "companion/scavenge/ScavengesDogScavengeSettingsProvider.h"
#include "companion/ui/CompanionGoToScavengeButtonView.h"
#include "companion/ui/DogScavengeButtonViewModel.h"
#include "framework/BraskLogCapture.h"
#include "framework/PellumoConfig.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ILadderCompanion.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "spine/time/TimeModel.h"
#include "tests/companion/ScavengeDogWorld.h"
#include "tests/support/TestHost.h"
#include "world/ICompanionsSpawnModel.h"

namespace CompanionTests {
namespace ScavengeSendsTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::CompanionGoToScavengeButtonView;
using Gameplay::Companion::CompanionGoToScavengeModel;
using Gameplay::Companion::DogScavengeButtonViewModel;
using Gameplay::Companion::DiggingLootStateDataContainer;
using Gameplay::Companion::ExpeditionDogScavengeSettingsProvider;
using Gameplay::Companion::ScavengeForLootCacheStateDataContainer;
using Gameplay::Companion::ScavengesDogScavengeSettingsProvider;

// The remote configuration as a test sets it; the shipped values come back afterwards.
class ScavengeSettingsTest : public ::testing::Test {
protected:
    // The copy is taken in the initialiser, before a test can change anything; the fixed seed
    // makes the draws repeatable.
    ScavengeSettingsTest() : _saved(Config()) { Engine::Random::InitState(11); }
    ~ScavengeSettingsTest() override { Config() = _saved; }
    // Returns a reference to the one shared configuration, so writing through it changes what the
    // providers read.
    static Brask::RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    // Every count the provider draws in many tries; empty when it answers none.
    template <typename Provider>
    static std::set<int> Draws(Provider& provider) {
        // A set, because only the reachable counts matter, not how often each came. With 200 tries
        // a range of three values is practically sure to show them all.
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            // Starts at -1 so that a refusing call that leaves the value alone is told apart from
            // one that writes 0.
            int attempts = -1;
            if (provider.TryGetScavengeAttemptsCount(attempts)) seen.insert(attempts);
            else EXPECT_EQ(attempts, 0) << "no count reads 0";
        }
        return seen;
    }

    Tests::TestHost host;

private:
    Brask::RemoteGameConfig _saved;
};

TEST_F(ScavengeSettingsTest, AnExpeditionTakesTheRemoteCooldownUnlessItIsZero) {
    CompanionsRemoteSettings remote;
    ExpeditionDogScavengeSettingsProvider provider(&remote);
    // Starts with a value no setting gives, so the check below cannot pass on a number left
    // untouched.
    float cooldown = -1.0f;
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 60.0f) << "the shipped default";
    Config().dogExpeditionScavengeCooldown = 25.0f;  // read at each call
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 25.0f);
    // Zero means no cooldown from this provider, not a cooldown of no length: the call answers
    // false.
    Config().dogExpeditionScavengeCooldown = 0.0f;
    EXPECT_FALSE(provider.TryGetScavengeCooldownTime(cooldown));
    ExpeditionDogScavengeSettingsProvider none(nullptr);
    EXPECT_FALSE(none.TryGetScavengeCooldownTime(cooldown));
}

// A remote text and the set of counts it may yield; an empty set means that the provider refuses.
struct RangeCase {
    const char* name;
    const char* json;
    std::set<int> draws;
};

class ExpeditionAttemptsTest : public ScavengeSettingsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ExpeditionAttemptsTest, TheCountIsDrawnFromTheRemoteRangeBothEndsIncluded) {
    // The text is put in place before the settings and the provider are made.
    Config().dogExpeditionScavengeAttemptsConfig = GetParam().json;
    CompanionsRemoteSettings remote;
    ExpeditionDogScavengeSettingsProvider provider(&remote);
    EXPECT_EQ(Draws(provider), GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ExpeditionAttemptsTest,
    ::testing::Values(RangeCase{"ShippedDefault", "", {1}}, RangeCase{"Fixed", R"({"_min": 3, "_max": 3})", {3}},
                      RangeCase{"Spread", R"({"_min": 2, "_max": 4})", {2, 3, 4}},
                      RangeCase{"EmptyRangeGivesNone", R"({"_min": 0, "_max": 0})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScavengeSettingsTest, AScavengeTakesTheCurrentScenesEntriesAndNoneForAnotherScene) {
    // The remote text names one scene only. It replaces the shipped entries and does not add to
    // them: the diner, which has values by default, gets none below.
    Config().scavengeAttemptsConfig =
        R"({"_scavengeAttempts": [{"_scene": "E3_Scav_Park", "NumberOfAttempts": {"_min": 1, "_max": 3}}]})";
    Config().scavengeCooldownConfig = R"({"_scavengeCooldowns": [{"_scene": "E3_Scav_Park", "Cooldown": 45.5}]})";
    CompanionsRemoteSettings remote;
    ScenesModel scenes(nullptr);
    ScavengesDogScavengeSettingsProvider provider(&remote, &scenes);

    scenes.SetCurrentScene(Scene::E3_Scav_Park);
    float cooldown = 0.0f;
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 45.5f);
    EXPECT_EQ(Draws(provider), (std::set<int>{1, 2, 3}));

    // The same provider is asked again, so the scene has to be looked up at each call.
    scenes.SetCurrentScene(Scene::E2_Scav_Diner);
    EXPECT_FALSE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_TRUE(Draws(provider).empty());
}

TEST_F(ScavengeSettingsTest, TheShippedScavengeDefaultsGiveTheDinerTwoCachesAndEveryScene60Seconds) {
    CompanionsRemoteSettings remote;
    ScenesModel scenes(nullptr);
    ScavengesDogScavengeSettingsProvider provider(&remote, &scenes);
    for (Scene scene : {Scene::E2_Scav_Park, Scene::E2_Scav_Diner, Scene::E3_Scav_Park, Scene::E3_Scav_Diner,
                        Scene::E3_Scav_Military}) {
        scenes.SetCurrentScene(scene);
        float cooldown = 0.0f;
        ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
        EXPECT_FLOAT_EQ(cooldown, 60.0f);
        // The sets hold one number each, so the shipped ranges are fixed counts: 2 for this diner
        // and 3 for the other four scenes.
        EXPECT_EQ(Draws(provider), (std::set<int>{scene == Scene::E2_Scav_Diner ? 2 : 3}));
    }
    ScavengesDogScavengeSettingsProvider none(nullptr, &scenes);
    EXPECT_TRUE(Draws(none).empty());
}

// ---- the scavenge sends ----

// The companions' spawn model as the scavenge model asks it: the dog once it is there, and its announcement.
class SpawnedDog : public ModelBase, public Gameplay::ICompanionsSpawnModel {
public:
    // The id is ignored, as there is one dog here; null means that it has not spawned yet.
    Gameplay::ICompanionControl* GetCompanion(FriendshipableObjectId) override { return dog; }
    Engine::Event<Gameplay::Companion::Companion&>* CompanionSpawnedEvent() override { return &CompanionSpawned; }
    Gameplay::Companion::Companion* dog = nullptr;
    Engine::Event<Gameplay::Companion::Companion&> CompanionSpawned;
};

// The scavenge model in a scene with the dog (announced by the spawn model),
// the player, the toasts, the player's combat and the second ticks; caches
// come from the test's list.
class ScavengeSendsTest : public ::testing::Test, public ScavengeDogWorld {
public:
    ScavengeSendsTest() {
        // A fixed start time; from here on the time moves only when a test advances it.
        Engine::Clock::Set(1'800'000'000);
        auto* contextObject = Engine::GameObject::Create("Context");
        context = contextObject->AddComponent<Gameplay::GameplaySceneContext>();
        // The world, a base class, is complete by now, so the player already exists.
        context->SetCharacter(player);
        scenes.SetActiveSceneContext(context);
        // The models go in before any cache is made, since MakeCache hands the holder to each
        // cache.
        models.Add(scenes);
        models.Add(spawn);
        models.Add(toasts);
        models.Add(combat);
        models.Add(time);
    }
    ~ScavengeSendsTest() override {
        // The model lets go of the dog, the ticks and the combat while these still exist.
        if (model) model->Dispose();
        Engine::Clock::UseDeviceClock();
    }

    // The model, with the dog already spawned (or announced later by the spawn model).
    CompanionGoToScavengeModel& Model(bool dogSpawned = true) {
        // Set before the model is made, so a dog that is already there can be found without an
        // announcement.
        spawn.dog = dogSpawned ? companion : nullptr;
        model = std::make_unique<CompanionGoToScavengeModel>(models);
        // The list is asked for through its address, so caches added later are found too, at the
        // next refresh.
        model->SetLiveEntities([this] { return &live; });
        // The three events share one journal, which therefore shows their order as well. The
        // subscriptions come after the constructor, so what it raises is not recorded.
        blocked = Engine::Subscription(model->BlockedGoToScavenge, [this](bool value) { journal.push_back(value ? "blocked" : "free"); });
        cooldown = Engine::Subscription(model->CooldownStateChanged,
                                        [this](bool value) { journal.push_back(value ? "cooldown on" : "cooldown off"); });
        // The seconds left are cut to whole numbers: 4.9 would be written as "4".
        tick = Engine::Subscription(model->OnCooldownTick, [this](float left) { journal.push_back(std::to_string(static_cast<int>(left))); });
        return *model;
    }
    StateChangableObjectEntity* Cache(const std::string& name, const glm::vec3& at) {
        StateChangableObjectEntity* cache = MakeCache(name, at);
        live.push_back(cache);
        return cache;
    }
    void SecondTick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick is raised, because the cooldown is reckoned from the
            // clock and the tick only makes the model look.
            Engine::Clock::Advance(1.0);
            time.SecondsTick.Raise(1);
        }
    }
    // The dig reports the cache open.
    void DigUp(StateChangableObjectEntity* cache) {
        // Two steps bring the cache from buried to dug up, and only then does the container report
        // it, as the model would otherwise be told of a buried cache.
        cache->ForceNextState();
        cache->ForceNextState();
        Data<DiggingLootStateDataContainer>().OnDiggedUp(cache);
    }
    // A near and a far cache and the model, lent to the button; answers the near one.
    StateChangableObjectEntity* TwoCachesForTheButton() {
        // The dog stands at the origin, so 4 metres beats 6 and this cache is the one to be
        // chosen.
        StateChangableObjectEntity* near = Cache("Near", {4.0f, 0.0f, 0.0f});
        Cache("Other", {-6.0f, 0.0f, 0.0f});
        // The button finds the scavenge model through the holder, so it has to be added before a
        // button is made.
        models.Add(Model());
        model->RefreshLootCaches();
        return near;
    }
    // The target is read from the dog's own state data, so it shows what reached the dog and not
    // merely what the model chose.
    StateChangableObjectEntity* SentTo() { return Data<ScavengeForLootCacheStateDataContainer>().LootCache(); }

    ScenesModel scenes{nullptr};
    Gameplay::GameplaySceneContext* context = nullptr;
    SpawnedDog spawn;
    RecordingToasts toasts;
    ScriptedCombat combat;
    TimeModel time;
    std::vector<EntitiesSpawnSystem::ISpawnableEntity*> live;
    std::unique_ptr<CompanionGoToScavengeModel> model;
    Engine::Subscription blocked, cooldown, tick;
    std::vector<std::string> journal;
};

TEST_F(ScavengeSendsTest, TheFirstSecondAnnouncesNoCooldownOnceWithTheBlockedState) {
    Cache("Near", {4.0f, 0.0f, 0.0f});
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    // Three ticks but one announcement: later ticks that change nothing must stay silent.
    SecondTick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"cooldown off", "free"}));
}

TEST_F(ScavengeSendsTest, APressSendsTheDogToTheNearestCacheTheEarlierOneOnATie) {
    Cache("Far", {8.0f, 0.0f, 0.0f});
    // Left and Right are both 4 metres from the dog, so the order in the list decides; Far, though
    // made first, loses at 8.
    StateChangableObjectEntity* first = Cache("Left", {0.0f, 0.0f, 4.0f});
    Cache("Right", {0.0f, 0.0f, -4.0f});
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    EXPECT_FALSE(scavenge.WasCompanionScavengeButtonHinted());
    scavenge.TryStartScavenging();
    EXPECT_TRUE(scavenge.WasCompanionScavengeButtonHinted()) << "the first press ends the forced hint";
    EXPECT_TRUE(Data<ScavengeForLootCacheStateDataContainer>().IsScavenging);
    EXPECT_EQ(SentTo(), first);
    // A successful send blocks the button at once, since the dog is now busy.
    EXPECT_EQ(journal, std::vector<std::string>{"blocked"});
    EXPECT_TRUE(toasts.shown.empty());
}

struct RefusalCase {
    const char* name;
    // Sets the scene up; answers the toast expected.
    std::function<std::string(ScavengeSendsTest&)> arrange;
};

class ScavengeRefusalTest : public ScavengeSendsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ScavengeRefusalTest, APressThatCannotSendTellsWhyAndTheDogStays) {
    // The arrangement also makes the model, so it must come before the press.
    const std::string expected = GetParam().arrange(*this);
    model->TryStartScavenging();
    // The whole list is compared, so a press that succeeded during the arrangement must not have
    // shown a toast either.
    EXPECT_EQ(toasts.shown, std::vector<std::string>{expected});
    EXPECT_FALSE(Data<ScavengeForLootCacheStateDataContainer>().IsScavenging);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ScavengeRefusalTest,
    ::testing::Values(
        RefusalCase{"NoCacheLeft",
                    [](ScavengeSendsTest& t) {
                        auto* cache = t.Cache("Claimed", {4.0f, 0.0f, 0.0f});
                        // In its last state the cache counts as claimed, so the list holds nothing
                        // to dig.
                        cache->ForceMaxUpgrade();
                        t.Model().RefreshLootCaches();
                        return std::string("No attempts left!");
                    }},
        RefusalCase{"NearestOnAnIsland",
                    [](ScavengeSendsTest& t) {
                        t.Cache("Island", {24.0f, 0.0f, 0.0f});
                        t.Cache("FarButReachable", {-9.0f, 0.0f, 9.0f});
                        // Distance counts from the dog. From x = 9 the island cache is 15 metres
                        // away and the reachable one about 20, so the island is picked. The press
                        // then fails and does not fall back to the other cache.
                        t.rig.object->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
                        t.Model().RefreshLootCaches();
                        return std::string("No caches near by!");
                    }},
        RefusalCase{"PlayerFighting",
                    [](ScavengeSendsTest& t) {
                        t.Cache("Near", {4.0f, 0.0f, 0.0f});
                        t.Model().RefreshLootCaches();
                        // Written straight to the field, without Enter, so no event tells the
                        // model; it has to ask for the state when the button is pressed.
                        t.combat.state = ScriptedCombat::State::Melee;
                        return std::string("Dog is busy!");
                    }},
        RefusalCase{"PlayerDead",
                    [](ScavengeSendsTest& t) {
                        t.Cache("Near", {4.0f, 0.0f, 0.0f});
                        t.Model().RefreshLootCaches();
                        // More than the player's 100 health, so the blow kills.
                        t.player->ApplyDamage(1000.0f);
                        return std::string("Dog is busy!");
                    }},
        RefusalCase{"DogAlreadyScavenging",
                    [](ScavengeSendsTest& t) {
                        t.Cache("Near", {4.0f, 0.0f, 0.0f});
                        t.Cache("Other", {-4.0f, 0.0f, 0.0f});
                        t.Model().RefreshLootCaches();
                        t.model->TryStartScavenging();
                        t.Enter("ScavengeForLootCacheState");
                        // With the flag taken back, the state the dog is in must be reason enough
                        // to refuse. It also lets the shared check prove that the second press did
                        // not set the flag again.
                        t.Data<ScavengeForLootCacheStateDataContainer>().IsScavenging = false;
                        return std::string("Dog is busy!");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScavengeSendsTest, ADigStartsTheCooldownThatCountsDownOnTheLocalClockAndEndsOnce) {
    StateChangableObjectEntity* first = Cache("Near", {4.0f, 0.0f, 0.0f});
    // A second cache has to be left over, because digging the last one starts no cooldown.
    Cache("Other", {-6.0f, 0.0f, 0.0f});
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    scavenge.TryStartScavenging();
    journal.clear();
    DigUp(first);
    EXPECT_TRUE(scavenge.IsOnCooldown());
    EXPECT_TRUE(scavenge.IsDiggedUpButNotClaimed(first));
    // Without a provider the dog's config gives 5 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"4", "cooldown on", "free"}));
    journal.clear();
    // The button counts as free during the cooldown, yet a press is still refused with the busy
    // toast.
    scavenge.TryStartScavenging();
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Dog is busy!"});
    SecondTick(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "2"}));
    journal.clear();
    // The cooldown had 2 seconds left. The first tick after the jump ends it, and the other two
    // add nothing to the journal.
    Engine::Clock::Advance(10.0);  // the device clock moved on: the cooldown ends early
    SecondTick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"cooldown off", "free"}));
    EXPECT_FALSE(scavenge.IsOnCooldown());
}

TEST_F(ScavengeSendsTest, AfterTheLastCacheNoCooldownRunsAndTheButtonIsBlocked) {
    StateChangableObjectEntity* only = Cache("Only", {4.0f, 0.0f, 0.0f});
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    scavenge.TryStartScavenging();
    journal.clear();
    // With no cache left there is nothing to wait for, so the dig raises no event at all, not even
    // a tick.
    DigUp(only);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scavenge.IsOnCooldown());
    scavenge.ValidateScavengePossibility();
    EXPECT_EQ(journal, std::vector<std::string>{"blocked"});
}

TEST_F(ScavengeSendsTest, EnteringCombatStopsTheSendOnceAndTheEndOfTheFightFreesTheButton) {
    Cache("Near", {4.0f, 0.0f, 0.0f});
    Cache("Other", {-6.0f, 0.0f, 0.0f});
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    scavenge.TryStartScavenging();
    // The press only requests the send; this puts the dog into the state, as the running tree
    // would.
    Enter("ScavengeForLootCacheState");
    journal.clear();
    combat.Enter(ScriptedCombat::State::InCombat);
    EXPECT_FALSE(Data<ScavengeForLootCacheStateDataContainer>().IsScavenging) << "the send is withdrawn";
    EXPECT_EQ(journal, std::vector<std::string>{"blocked"});
    combat.Enter(ScriptedCombat::State::Shooting);
    EXPECT_EQ(journal.size(), 1u) << "another fighting state changes nothing";
    // This has to come before the fight ends: a dog still in the scavenge state counts as busy,
    // and the button would not be freed.
    Enter("IdleTestState");  // the tree chose another state
    combat.Enter(ScriptedCombat::State::NotInCombat);
    EXPECT_EQ(journal, (std::vector<std::string>{"blocked", "free"}));
}

TEST_F(ScavengeSendsTest, ADogSpawnedLaterIsTakenFromTheSpawnModelsAnnouncement) {
    StateChangableObjectEntity* cache = Cache("Near", {4.0f, 0.0f, 0.0f});
    CompanionGoToScavengeModel& scavenge = Model(false);
    // The caches are gathered before there is a dog, and the later press must still find them.
    scavenge.RefreshLootCaches();
    EXPECT_EQ(scavenge.GetCompanionDog(), nullptr);
    spawn.CompanionSpawned.Raise(*companion);
    EXPECT_EQ(scavenge.GetCompanionDog(), companion);
    scavenge.TryStartScavenging();
    EXPECT_EQ(SentTo(), cache);
}

// The ladders reach the dog through the scavenge model, which is made in every gameplay state.
TEST_F(ScavengeSendsTest, TheLaddersMoveTheDogAndRecheckTheButtonThroughTheScavengeModel) {
    // The test sees the model only through the interface the ladders use.
    Gameplay::ILadderCompanion& ladder = Model(false);
    EXPECT_FALSE(ladder.HasDog());
    ladder.MoveAlongLadder({5.0f, 0.0f, 5.0f});  // no dog yet: nothing to move
    ladder.RevalidateScavenge();
    ASSERT_EQ(journal, (std::vector<std::string>{"blocked"})) << "no dog: the button is blocked";

    spawn.CompanionSpawned.Raise(*companion);
    ASSERT_TRUE(ladder.HasDog());
    // Blocked by hand first, so that the release after the move can be seen.
    rig.pathfinding->SetAiBlocked(true, false);
    ladder.MoveAlongLadder({5.0f, 0.0f, 5.0f});
    EXPECT_TRUE(rig.pathfinding->IsAiBlocked()) << "freed only once the teleport has landed";
    // The move is not finished when the call returns; a few frames bring the dog to its new place.
    host.StepFrames(3);
    const glm::vec3 at = companion->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, 5.0f, 0.01f);
    EXPECT_NEAR(at.z, 5.0f, 0.01f);
    EXPECT_FALSE(rig.pathfinding->IsAiBlocked());

    journal.clear();
    ladder.RevalidateScavenge();
    // Only the number of announcements matters here; the value is left open.
    EXPECT_EQ(journal.size(), 1u) << "each climb announces the button's state once";
}

TEST_F(ScavengeSendsTest, ARestoredDugCacheCountsAsFoundAndIsNotDugAgain) {
    StateChangableObjectEntity* restored = Cache("Restored", {4.0f, 0.0f, 0.0f});
    // State 2 of 0 to 3 is the dug-up one. It is set directly, with no report from the dog, as in
    // a scene that was loaded with the cache already dug.
    restored->SetState(2, false);
    CompanionGoToScavengeModel& scavenge = Model();
    scavenge.RefreshLootCaches();
    // The refresh has to recognise the cache by its state alone.
    EXPECT_TRUE(scavenge.IsDiggedUpButNotClaimed(restored));
    scavenge.TryStartScavenging();
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"No attempts left!"}) << "a found cache is not dug again";
}

// ---- the dog button ----

TEST_F(ScavengeSendsTest, TheButtonFollowsTheSendsAndAPressSendsTheDog) {
    StateChangableObjectEntity* near = TwoCachesForTheButton();
    CompanionGoToScavengeModel& scavenge = *model;
    // Made after the refresh, so its first look already reflects two free caches.
    DogScavengeButtonViewModel button(models, false);
    EXPECT_TRUE(button.IsButtonInEnabledState().Value());
    EXPECT_FLOAT_EQ(button.InitialCooldownTime(), 5.0f) << "the dog's config without a provider";
    button.HandleButtonClick();
    EXPECT_EQ(SentTo(), near);
    EXPECT_FALSE(button.IsButtonInEnabledState().Value()) << "the dog is on its way";
    EXPECT_TRUE(scavenge.WasCompanionScavengeButtonHinted());

    DigUp(near);
    EXPECT_TRUE(button.IsOnCooldown().Value());
    // The button shows the model's first tick, 4 seconds, while its initial time stays at the full
    // 5.
    EXPECT_FLOAT_EQ(button.CooldownTime().Value(), 4.0f);
    EXPECT_TRUE(button.IsButtonInEnabledState().Value()) << "the enabled look stays under the panel";
    button.Dispose();
    // Six ticks are more than the model needs to end its cooldown, so the value below can only
    // stay true if the button no longer listens.
    SecondTick(6);
    EXPECT_TRUE(button.IsOnCooldown().Value()) << "a disposed button hears nothing";
}

TEST_F(ScavengeSendsTest, TheButtonViewShowsTheCooldownPanelAndPunchesWhenItEnds) {
    StateChangableObjectEntity* near = TwoCachesForTheButton();
    DogScavengeButtonViewModel button(models, false);

    Engine::GameObject* object = Engine::GameObject::Create("DogButton");
    // Inactive until the parts are set, so the view does not come alive without its images and
    // text.
    object->SetActive(false);
    auto* observer = object->AddComponent<Brask::Reactive::ComponentReactiveObserver>();
    auto* background = Engine::GameObject::Create("Background", &object->GetTransform())->AddComponent<Engine::Image>();
    auto* icon = Engine::GameObject::Create("Icon", &object->GetTransform())->AddComponent<Engine::Image>();
    // Fill and text belong to the panel, so switching the panel off hides both.
    Engine::GameObject* panel = Engine::GameObject::Create("Cooldown", &object->GetTransform());
    auto* fill = panel->AddComponent<Engine::Image>();
    auto* text = Engine::GameObject::Create("Time", &panel->GetTransform())->AddComponent<Engine::Text>();
    auto* view = object->AddComponent<CompanionGoToScavengeButtonView>();
    CompanionGoToScavengeButtonView::Parts parts;
    parts.background = background;
    parts.icon = icon;
    parts.cooldownPanel = panel;
    parts.fillImage = fill;
    parts.timeText = text;
    parts.backgroundActive = "BgOn";
    parts.backgroundInactive = "BgOff";
    parts.iconActive = "DogOn";
    parts.iconInactive = "DogOff";
    parts.buttonColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    view->SetLookParts(parts);
    object->SetActive(true);
    // The capture has to be there before Init, or an error logged while binding would be missed.
    Brask::BraskLogCapture framework;
    view->Init(button, *observer, nullptr);
    EXPECT_EQ(framework.Count(Engine::LogLevel::Error), 0u)
        << "the view registers its view model before it binds to it";
    EXPECT_EQ(background->GetSprite(), "BgOn");
    EXPECT_EQ(icon->GetSprite(), "DogOn");
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(view->EnabledEffectsPlayed(), 2) << "the first look and the first panel state, both usable";

    // The dog is sent but the cooldown has not begun: the sprites change to the inactive ones, and
    // the panel stays out of it until the dig.
    button.HandleButtonClick();
    EXPECT_EQ(background->GetSprite(), "BgOff");
    DigUp(near);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "4");
    // Not 4 / 5 = 0.8: the first tick sets the text, but the fill starts from the whole.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f) << "the panel opens full";
    EXPECT_EQ(background->GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f)) << "tinted while cooling down";
    EXPECT_EQ(view->EnabledEffectsPlayed(), 2) << "no punch under the panel";
    SecondTick(2);
    EXPECT_EQ(text->GetText(), "2");
    // 2 seconds left of 5 give 0.4; the divisor is the full cooldown, not the 4 of the first tick.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.4f);
    SecondTick(2);
    // At zero the panel is still open, since the end is a step of its own, one tick later.
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.01f) << "an empty fill still shows a sliver";
    // The fifth tick after the dig ends the 5 seconds: panel, tint and lock go together, and the
    // effect plays a third time.
    SecondTick(1);
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(background->GetColor(), Engine::Color::White());
    EXPECT_EQ(view->EnabledEffectsPlayed(), 3) << "usable again";
}

}  // namespace ScavengeSendsTestsLocal
}  // namespace CompanionTests
