/*
 * Drives ScavengesModel through choosing a level, updating the hub's entrances, starting, refusing
 * and leaving a scavenge, and tallying what was collected. Each test calls Load first, with the
 * fixture's own settings or with JSON given in place, and describes the story by the numbers of
 * completed tasks plus a current one. A start needs a level, enough fuel and no scene switch under
 * way, so tests that start a scavenge add fuel beforehand. The order of events is recorded in
 * journals, filled by event listeners and by the loading window's onShow hook, and then compared
 * as a whole.
 */
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "tests/scavenges/ScavengesFixture.h"

namespace ScavengesTests {
namespace ScavengesModelTestsLocal {

// ---- which level applies, and whether it is open or locked ----

struct LevelCase {
    const char* name;
    // Tasks are given by number: in the Park cases 1 unlocks the first level, 2 unlocks the second
    // and 11 locks the first.
    std::set<int> completed;
    int current;
    int expectedLevel;  // index in the Park list
    // No case expects both flags. Both false means the entrance has nothing to show.
    bool unlocked;
    bool lockActive;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelRules : public ScavengesFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRules, PickTheLevelAndItsOpenAndLockedState) {
    Load();
    const LevelCase& c = GetParam();
    const ScavengeStoryProgress story = Story(c.completed, c.current);
    const ScavengeLevelSettings* level = scavenges->GetScavengeLevelSettings(ScavengeType::Park, story);
    // Compared by address, so the model must return the very entry that Level gives and not an
    // equal one. A mismatch stops the test before the level is dereferenced.
    ASSERT_EQ(level, Level(ScavengeType::Park, c.expectedLevel));
    EXPECT_EQ(ScavengesModel::IsScavengeUnlocked(*level, story), c.unlocked);
    EXPECT_EQ(ScavengesModel::IsScavengeLockActive(*level, story), c.lockActive);
}

// The cases spell out the rules. An unlock task opens its level when done or current, but a lock
// task that is current does not lock, even if it is also completed. The latest open level wins:
// with {2} done, index 1 is picked although task 1 never was. With none open the choice falls back
// to index 0.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, LevelRules,
    ::testing::Values(LevelCase{"NothingDoneOffersTheFirstLevelClosed", {}, 0, 0, false, false},
                      LevelCase{"TheUnlockTaskBeingCurrentOpensIt", {}, 1, 0, true, false},
                      LevelCase{"TheUnlockTaskDoneOpensIt", {1}, 0, 0, true, false},
                      LevelCase{"TheLockTaskDoneLocksAClosedLevel", {11}, 0, 0, false, true},
                      LevelCase{"TheLockTaskBeingCurrentDoesNotLock", {11}, 11, 0, false, false},
                      LevelCase{"BothUnlockTasksDoneTheLaterLevelWins", {1, 2}, 0, 1, true, false},
                      LevelCase{"OnlyTheLaterUnlockDoneStillPicksTheLaterLevel", {2}, 0, 1, true, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

using ScavengesModelTest = ScavengesFixture;

TEST_F(ScavengesModelTest, ADuplicateTypeKeepsItsFirstEntryAndATypeWithoutEntryHasNoLevel) {
    // Settings name types and scenes by their enum names, unlike the saved tables, which store
    // scene numbers and refuse text there. The two Park entries differ in scene, which shows below
    // which of them was kept.
    Load(R"({"_scavenges": [
        {"_scavengeType": "Park", "_levelSettings": [{"_scene": "E2_Scav_Park", "_cost": 1}]},
        {"_scavengeType": "Park", "_levelSettings": [{"_scene": "E3_Scav_Park", "_cost": 2}]}]})");
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Duplicate scene 'Park'"});
    ASSERT_NE(Level(ScavengeType::Park, 0), nullptr);
    EXPECT_EQ(Level(ScavengeType::Park, 0)->GetScene(), Scene::E2_Scav_Park);
    // A type without settings gives null, so callers have to check the result before using it.
    EXPECT_EQ(scavenges->GetScavengeLevelSettings(ScavengeType::Diner, Story({})), nullptr);
}

// ---- the hub's entrances ----

struct EntranceLook {
    Engine::GameObject* object = nullptr;
    Engine::GameObject* normal = nullptr;
    Engine::GameObject* locked = nullptr;
    // Kept in the order handed to the entrance, which is also the order in which item icons fill
    // them.
    std::vector<Engine::SpriteRenderer*> sprites;
    ScavengeEntrance* entrance = nullptr;
};

// Makes the two looks and the icons children of one object, so hiding that object hides them
// together while each look can still be switched alone. With sprites at 0 there is nowhere to show
// item icons, for tests that do not check them.
EntranceLook MakeEntrance(ScavengeType type, Scene scene, int sprites) {
    EntranceLook look;
    look.object = Engine::GameObject::Create(std::string(Brask::EnumName(type)) + "Entrance");
    look.normal = Engine::GameObject::Create("Normal");
    look.locked = Engine::GameObject::Create("Locked");
    look.normal->GetTransform().SetParent(&look.object->GetTransform());
    look.locked->GetTransform().SetParent(&look.object->GetTransform());
    for (int i = 0; i < sprites; ++i) {
        Engine::GameObject* icon = Engine::GameObject::Create("Icon" + std::to_string(i));
        icon->GetTransform().SetParent(&look.object->GetTransform());
        auto* sprite = icon->AddComponent<Engine::SpriteRenderer>();
        // A starting sprite that no check expects, so a renderer the update skipped can be told
        // from one it set.
        sprite->SetSprite("Sprites/Old");
        look.sprites.push_back(sprite);
    }
    look.entrance = look.object->AddComponent<ScavengeEntrance>();
    look.entrance->Configure(type, scene);
    look.entrance->SetLooks(look.normal, look.locked);
    look.entrance->SetItemSprites(look.sprites);
    return look;
}

std::vector<std::string> Sprites(const EntranceLook& look) {
    std::vector<std::string> names;
    for (auto* sprite : look.sprites) names.push_back(sprite->GetSprite());
    return names;
}

TEST_F(ScavengesModelTest, EntrancesShowNormalLockedOrHiddenByTheStoryAndTheirItems) {
    Load();
    EntranceLook park = MakeEntrance(ScavengeType::Park, Scene::E2_Scav_Park, 2);
    EntranceLook diner = MakeEntrance(ScavengeType::Diner, Scene::E2_Scav_Diner, 0);
    EntranceLook military = MakeEntrance(ScavengeType::Military, Scene::E3_Scav_Military, 0);

    // Park open, Diner's lock task done, Military untouched.
    scavenges->UpdateScavengeEntrancesVisibility(Story({1, 13}));

    // The root object is active for both the normal and the locked look; the children decide which
    // of the two is seen.
    EXPECT_TRUE(park.object->IsActiveSelf());
    EXPECT_FALSE(park.entrance->IsLocked());
    EXPECT_TRUE(park.entrance->IsInteractable());
    EXPECT_TRUE(park.normal->IsActiveSelf());
    EXPECT_FALSE(park.locked->IsActiveSelf());
    // Three items, two renderers: the first two show.
    EXPECT_EQ(Sprites(park), (std::vector<std::string>{"Sprites/Wood", "Sprites/Metal"}));

    // A locked entrance stays visible but cannot be used, so being active must not be taken to
    // mean being interactable.
    EXPECT_TRUE(diner.object->IsActiveSelf());
    EXPECT_TRUE(diner.entrance->IsLocked());
    EXPECT_FALSE(diner.entrance->IsInteractable());
    EXPECT_FALSE(diner.normal->IsActiveSelf());
    EXPECT_TRUE(diner.locked->IsActiveSelf());

    // Neither open nor locked hides the root, and with it both looks, so the children need no
    // checks.
    EXPECT_FALSE(military.object->IsActiveSelf());

    // The later Park level lists one item: the second renderer keeps its icon.
    scavenges->UpdateScavengeEntrancesVisibility(Story({1, 2, 13}));
    // The two equal names have different sources. The first renderer changed from Wood to Metal in
    // this update, while the second still has the Metal of the update before.
    EXPECT_EQ(Sprites(park), (std::vector<std::string>{"Sprites/Metal", "Sprites/Metal"}));
}

TEST_F(ScavengesModelTest, EntrancesAreCachedPerSceneAndLeftAloneWhileAScavengeRuns) {
    Load();
    EntranceLook park = MakeEntrance(ScavengeType::Park, Scene::E2_Scav_Park, 0);
    // This first update collects the registered entrances and keeps the list, so at this point it
    // holds Park alone.
    scavenges->UpdateScavengeEntrancesVisibility(Story({}));
    EXPECT_FALSE(park.object->IsActiveSelf());

    // Registered after the first update: not seen until a scene starts loading.
    EntranceLook diner = MakeEntrance(ScavengeType::Diner, Scene::E2_Scav_Diner, 0);
    scavenges->UpdateScavengeEntrancesVisibility(Story({1, 3}));
    EXPECT_TRUE(park.object->IsActiveSelf());
    EXPECT_TRUE(diner.normal->IsActiveSelf());
    EXPECT_FALSE(diner.entrance->IsLocked());
    // An entrance the update never reached looks just like an open one, so the Diner is locked by
    // hand. Had the next update reached it, completed task 3 would have opened it again.
    diner.entrance->UpdateVisibility(true, nullptr, nullptr);
    scavenges->UpdateScavengeEntrancesVisibility(Story({1, 3}));
    EXPECT_TRUE(diner.entrance->IsLocked());

    // The start of a scene load drops the kept list. The next update collects the entrances
    // afresh, finds the Diner and opens it.
    scenes->SceneLoadingStarted.Raise(Scene::E1_TheBeginning);
    scavenges->UpdateScavengeEntrancesVisibility(Story({1, 3}));
    EXPECT_FALSE(diner.entrance->IsLocked());

    // While a scavenge is active the story does not touch them.
    inventory->Add(ItemId::Fuel, 10, "Test");
    scavenges->StartScavenge(Level(ScavengeType::Park, 0), nullptr);
    ASSERT_TRUE(scavenges->IsScavengeActive());
    // An empty story hid Park at the start of this test, so Park staying active shows that the
    // update now leaves the entrances alone.
    scavenges->UpdateScavengeEntrancesVisibility(Story({}));
    EXPECT_TRUE(park.object->IsActiveSelf());
}

TEST_F(ScavengesModelTest, AnEntranceTypeWithoutSettingsIsLoggedOnceAndLeftAsItIs) {
    Load(R"({"_scavenges": [{"_scavengeType": "Park", "_levelSettings": [{"_scene": "E2_Scav_Park"}]}]})");
    EntranceLook diner = MakeEntrance(ScavengeType::Diner, Scene::E2_Scav_Diner, 0);
    EntranceLook park = MakeEntrance(ScavengeType::Park, Scene::E2_Scav_Park, 0);
    // Drops whatever was logged while loading and building, so the comparison below sees only the
    // messages of the two updates.
    brask.Clear();
    scavenges->UpdateScavengeEntrancesVisibility(Story({}));
    scavenges->UpdateScavengeEntrancesVisibility(Story({}));
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"No scavenge settings for the entrance type 'Diner'"});
    // With no settings there is no level to judge by, so the object keeps the active state it was
    // created with.
    EXPECT_TRUE(diner.object->IsActiveSelf());
    EXPECT_FALSE(park.object->IsActiveSelf()) << "the others are still updated";
}

TEST_F(ScavengesModelTest, TwoEntrancesWithOneSceneIdKeepTheFirstRegistration) {
    Load();
    EntranceLook first = MakeEntrance(ScavengeType::Park, Scene::E2_Scav_Park, 0);
    // The types differ but the scene is the same, and the scene is what identifies an entrance in
    // the registry, so this registration is not taken.
    EntranceLook second = MakeEntrance(ScavengeType::Diner, Scene::E2_Scav_Park, 0);
    const auto registered = Tundralis::SceneObjectsRegistry::GetAllConfigurable<ScavengeEntrance>();
    EXPECT_EQ(registered, std::vector<ScavengeEntrance*>{first.entrance});
}

// ---- starting and leaving ----

TEST_F(ScavengesModelTest, StartPaysTheFuelCountsTheAttemptAndThenSwitchesToTheScavengeState) {
    Load();
    inventory->Add(ItemId::Fuel, 7, "Test");
    std::vector<std::string> journal;
    Engine::Subscription paid(inventory->ItemChanged, [&](ItemId item, int delta, const std::string& source) {
        journal.push_back("item " + Tundralis::ItemIdText(item) + " " + std::to_string(delta) + " " + source);
    });
    // Runs when the loading window is shown, which is where the switch becomes visible. Reading
    // the model here proves that the attempt and the active scavenge are in place before that
    // moment, not just by the end of the call.
    loading.onShow = [&] {
        journal.push_back("switch, attempts " +
                          std::to_string(scavenges->GetScavengeAttemptCount(Scene::E2_Scav_Park)) + ", active " +
                          std::to_string(scavenges->IsScavengeActive()));
    };
    EXPECT_EQ(scavenges->GetScavengeAttemptCount(Scene::E2_Scav_Park), 0);

    // The active scavenge must hand back this same pointer, which is compared further down.
    const TaskSettings* hubTask = Task(1);
    scavenges->StartScavenge(Level(ScavengeType::Park, 0), hubTask);

    // Payment comes first, and the count is already 1 when the switch begins. Of the 7 fuel held,
    // the level's cost of 5 is taken and 2 remain.
    EXPECT_EQ(journal, (std::vector<std::string>{"item Fuel -5 ScavengeEntrance", "switch, attempts 1, active 1"}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 2);
    EXPECT_EQ(loading.shows, std::vector<bool>{true});
    EXPECT_EQ(switching->NewScene(), Scene::E2_Scav_Park);
    EXPECT_EQ(switching->NewGameStateType(), Tundralis::GameStateType::Scavenge);
    Scavenge* active = scavenges->ActiveScavenge();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetScene(), Scene::E2_Scav_Park);
    EXPECT_EQ(active->HubScene(), Scene::E1_TheBeginning);
    EXPECT_EQ(active->GetTaskSettings(), hubTask);
    EXPECT_EQ(scavenges->GetActiveScavengeAttemptCount(), 1);

    // As the analytics name and count it: scene, title (none here) and level; only collecting sources count.
    EXPECT_EQ(scavenges->ScavengeZoneName(*active), "E2_Scav_Park__1");
    inventory->Add(ItemId::Wood, 3, "PickUpFromGround");
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_EQ(scavenges->CollectedItemsOfActiveScavenge(), (std::vector<std::pair<ItemId, int>>{{ItemId::Wood, 3}}));
}

struct RefusalCase {
    const char* name;
    bool withLevel;
    // Held before the attempt and expected unchanged after it. The Park level costs 5, so 4 is one
    // short.
    int fuel;
    bool switching;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class StartRefusals : public ScavengesFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StartRefusals, AreLoggedBeforeAnythingIsPaidOrCounted) {
    Load();
    const RefusalCase& c = GetParam();
    inventory->Add(ItemId::Fuel, c.fuel, "Test");
    if (c.switching) switching->SwitchScene(Scene::E2_TheRoad, Tundralis::GameStateType::E2_TheRoad, false);
    // Taken after the optional switch, which may show the loading window itself, so only a show
    // caused by StartScavenge would change the count. The log is cleared at this point for the
    // same reason.
    const size_t shows = loading.shows.size();
    brask.Clear();

    scavenges->StartScavenge(c.withLevel ? Level(ScavengeType::Park, 0) : nullptr, Task(1));

    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error), std::vector<std::string>{c.error});
    EXPECT_FALSE(scavenges->IsScavengeActive());
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), c.fuel);
    EXPECT_EQ(scavenges->GetScavengeAttemptCount(Scene::E2_Scav_Park), 0);
    EXPECT_EQ(loading.shows.size(), shows);
}

// Each case breaks one condition and meets the other two, so the message tells which check refused
// the start.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, StartRefusals,
    ::testing::Values(RefusalCase{"NoLevel", false, 10, false, "Failed to load scavenge"},
                      RefusalCase{"TooLittleFuel", true, 4, false, "Failed to start scavenge: 5 Fuel needed, 4 held"},
                      RefusalCase{"DuringASceneSwitch", true, 10, true,
                                  "Failed to start scavenge: a scene switch is in progress"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ScavengesModelTest, LoadedIsRaisedWhenTheSwitchCompletesWithAScavengeActive) {
    Load();
    std::vector<Scavenge*> loaded;
    Engine::Subscription listen(scavenges->ScavengeLoaded, [&](Scavenge* scavenge) { loaded.push_back(scavenge); });
    // Raised by hand in place of a finished switch. With no scavenge active, the completion must
    // not be passed on as a loaded scavenge.
    switching->SwitchingCompleted.Raise();
    EXPECT_TRUE(loaded.empty());
    // Exactly the level's cost, which is enough: only holding less is refused.
    inventory->Add(ItemId::Fuel, 5, "Test");
    scavenges->StartScavenge(Level(ScavengeType::Park, 0), nullptr);
    switching->SwitchingCompleted.Raise();
    EXPECT_EQ(loaded, std::vector<Scavenge*>{scavenges->ActiveScavenge()});
}

TEST_F(ScavengesModelTest, ExitRaisesExitedWithTheScavengeThenEndsItAndLoadsTheStory) {
    Load();
    inventory->Add(ItemId::Fuel, 5, "Test");
    scavenges->StartScavenge(Level(ScavengeType::Park, 0), nullptr);
    // Kept to compare addresses in the listener and never dereferenced, so it does no harm that
    // the scavenge ends meanwhile.
    Scavenge* started = scavenges->ActiveScavenge();
    switching->Dispose();  // the switch is over
    std::vector<std::string> journal;
    Engine::Subscription exited(scavenges->ScavengeExited(), [&](Scavenge* scavenge) {
        journal.push_back(std::string("exited ") + (scavenge == started ? "with it" : "without it") + ", active " +
                          std::to_string(scavenges->IsScavengeActive()));
    });

    scavenges->ExitScavenge();

    // Listeners run while the scavenge is still active and can still ask the model about it; it is
    // cleared only after they return.
    EXPECT_EQ(journal, std::vector<std::string>{"exited with it, active 1"});
    EXPECT_FALSE(scavenges->IsScavengeActive());
    // The story scene comes next (here no scene is saved, so the end window).
    EXPECT_EQ(gameEnd.shows, 1);

    // A second exit has nothing to leave.
    brask.Clear();
    scavenges->ExitScavenge();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(gameEnd.shows, 1);
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"ExitScavenge called without an active scavenge"});
}

// ---- what the running scavenge counts ----

TEST_F(ScavengesModelTest, TheTallyCountsTheFiveGatheringSourcesOnlyWhileTheScavengeRuns) {
    Load();
    inventory->Add(ItemId::Wood, 1, "GatheringDrop");  // before the start
    inventory->Add(ItemId::Fuel, 5, "Test");
    scavenges->StartScavenge(Level(ScavengeType::Park, 0), nullptr);
    Scavenge* scavenge = scavenges->ActiveScavenge();
    ASSERT_NE(scavenge, nullptr);
    // Five sources with 2 wood each make 10. The 100 from TaskCompletion does not count, but the
    // removal of 3 under EnemyDrop does, which leaves 7. The single wood added before the start is
    // not part of it.
    for (const std::string_view source : Scavenge::scavengeCollectedResourcesMovementSources)
        inventory->Add(ItemId::Wood, 2, std::string(source));
    inventory->Add(ItemId::Wood, 100, "TaskCompletion");
    inventory->Remove(ItemId::Wood, 3, "EnemyDrop");
    inventory->Add(ItemId::Metal, 4, "DogLootCache");
    // Under gathering sources the metal goes up by 4 and down by 4. An item whose net amount is
    // zero is left out of the result, so wood is the only entry.
    inventory->Remove(ItemId::Metal, 4, "PickUpFromGround");
    inventory->Add(ItemId::Rubber, 1, "Craft");

    Scavenge::CollectedItems collected = scavenge->GetCollectedItems();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected.begin()->first, ItemId::Wood);
    EXPECT_EQ(collected.begin()->second, 7);

    scavenge->Dispose();
    // Disposing stops the counting but keeps the totals, so they can still be read after the
    // scavenge is over.
    inventory->Add(ItemId::Wood, 5, "GatheringDrop");
    EXPECT_EQ(scavenge->GetCollectedItems().begin()->second, 7);
    EXPECT_TRUE(Scavenge::IsEligibleToScavenge(Tundralis::ItemCategory::Resource));
    EXPECT_FALSE(Scavenge::IsEligibleToScavenge(Tundralis::ItemCategory::Currency));
}

TEST_F(ScavengesModelTest, TheActiveAttemptCountIsOneWithoutAnEntryAndLastShownObjectsGoByGroupAndScene) {
    Load();
    // This falls back to 1 when no scavenge is active, whereas GetScavengeAttemptCount gives 0 for
    // a scene that was never attempted.
    EXPECT_EQ(scavenges->GetActiveScavengeAttemptCount(), 1);
    // Starts at 7 so that the check can see a miss write -1 into the output instead of leaving it
    // alone.
    int index = 7;
    EXPECT_FALSE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Park, "g1", index));
    EXPECT_EQ(index, -1);
    scavenges->RecordLastShownObject(Scene::E2_Scav_Park, "g1", 2);
    // A second record for the same scene and group replaces the first, so 1 is read back and not
    // 2.
    scavenges->RecordLastShownObject(Scene::E2_Scav_Park, "g1", 1);
    EXPECT_TRUE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Park, "g1", index));
    EXPECT_EQ(index, 1);
    // Scene and group must both match: another group in the same scene misses, and so does the
    // same group in another scene.
    EXPECT_FALSE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Park, "g2", index));
    EXPECT_FALSE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Diner, "g1", index));
}

}  // namespace ScavengesModelTestsLocal
}  // namespace ScavengesTests
