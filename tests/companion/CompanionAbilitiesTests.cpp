/*
 * Checks how unlock actions turn into lines of text and how the ability window sorts those lines
 * for a given level. The fixture fills one set of description templates and one dog bed, and each
 * test builds a window view model over them at the level it needs. The last test stands apart: it
 * registers its own screen opener with the facade and follows a button click through to the
 * request it produces. Screen registration is static, so that test clears it at both ends.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/RegisterCombatTypes.h"
#include "companion/abilities/CompanionAbilityWindowViewModel.h"
#include "companion/abilities/CompanionProgressableSimpleAbilitiesViewModel.h"
#include "companion/abilities/ProgressableAbilitiesDescriptionSettings.h"
#include "framework/FloatFormatedStringVariable.h"
#include "framework/StringFormatedStringVariable.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/facade/UIFacadeScreen.h"
#include "platform/core/TypeRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/ProgressableId.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressableSettings.h"

namespace CompanionAbilitiesTestsLocal {

using namespace Tundralis;
using Type = ProgressableAbilityUnlockType;
using Lines = std::vector<std::string>;

// The 0 is only a starting value. Each description puts its own number in place of {value}, so an
// action of 10 reads "10%".
FormatedString WithNumber(const std::string& text) {
    FormatedString::Variables variables;
    variables.push_back(std::make_unique<FloatFormatedStringVariable>("value", 0.0f));
    return FormatedString(text, std::move(variables));
}

// Templates for sniffing, attacking, the trigger interval (a "value"), upgraded sniffing
// (no variable) and enemy attacks (an "enemy"); none for unlock type None.
void FillDescriptions(ProgressableAbilitiesDescriptionSettings& settings) {
    std::vector<ProgressableAbilitiesDescriptionSettings::DescriptionData> datas;
    datas.push_back({Type::UnlockSniffAbility, FormatedString("Sniffs out caches")});
    datas.push_back({Type::UnlockDogAttackAbility, FormatedString("Attacks your target")});
    datas.push_back({Type::DogAbbilityTriggerInterval, WithNumber("Abilities {value}% more often")});
    // Has no variable although the action that uses it carries a number; the text must come out
    // unchanged.
    datas.push_back({Type::UpgradeSniffAbility, FormatedString("Finds rarer caches")});
    FormatedString::Variables enemy;
    enemy.push_back(std::make_unique<StringFormatedStringVariable>("enemy", "?"));
    datas.push_back({Type::DogSpecificEnemyAttackAbility, FormatedString("Attacks {enemy}", std::move(enemy))});
    // The order matters: this entry has to follow the first sniffing template to show that the
    // earlier one wins.
    datas.push_back({Type::UnlockSniffAbility, FormatedString("a second template of a kind is ignored")});
    settings.SetDatas(std::move(datas));
}

// Sets only the level. Callers push the unlocks afterwards, since these are owned through pointers
// made one at a time.
ProgressableAbilitySettings Entry(int level) {
    ProgressableAbilitySettings entry;
    entry._level = level;
    return entry;
}

// The dog bed: level 1 sniffs (+10 % interval), level 2 attacks (+25 % interval), level 4
// attacks wolves, level 3 sniffs better and unlocks something without a text; the
// entries are authored out of level order.
class CompanionAbilitiesTest : public ::testing::Test {
protected:
    CompanionAbilitiesTest() {
        // The wolf unlock names its enemy by a type string, so the combat types are registered
        // before any description is asked for.
        RegisterCombatTypes(Engine::TypeRegistry::Global());
        FillDescriptions(descriptions);
        ProgressableAbilitySettings one = Entry(1);
        one._unlocks.push_back(std::make_unique<UnlockAbilityAction>(Type::UnlockSniffAbility));
        one._unlocks.push_back(std::make_unique<ModifyAbilityAction>(Type::DogAbbilityTriggerInterval, 10.0f));
        ProgressableAbilitySettings two = Entry(2);
        // The interval stands before the attack here on purpose. The locked list keeps this order,
        // while the unlocked list moves the plain unlock to the front.
        two._unlocks.push_back(std::make_unique<ModifyAbilityAction>(Type::DogAbbilityTriggerInterval, 25.0f));
        two._unlocks.push_back(std::make_unique<UnlockAbilityAction>(Type::UnlockDogAttackAbility));
        ProgressableAbilitySettings four = Entry(4);
        four._unlocks.push_back(
            std::make_unique<UnlockSpecificEnemyAttack>("Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"));
        ProgressableAbilitySettings three = Entry(3);
        three._unlocks.push_back(std::make_unique<ModifyAbilityAction>(Type::UpgradeSniffAbility, 50.0f));
        // No template exists for this type, and the expected rows for level 3 hold a single line,
        // so an unlock without a text must add no blank entry.
        three._unlocks.push_back(std::make_unique<UnlockAbilityAction>(Type::None));
        bed._abilities.push_back(std::move(one));
        bed._abilities.push_back(std::move(two));
        bed._abilities.push_back(std::move(four));
        bed._abilities.push_back(std::move(three));
    }

    // The callback captures this fixture, so the returned view model must not be used after the
    // fixture is gone.
    CompanionAbilityWindowViewModel At(int level) {
        return CompanionAbilityWindowViewModel(&bed, &descriptions, level, [this] { ++backs; });
    }

    ProgressableSettingsWithAbilities bed;
    ProgressableAbilitiesDescriptionSettings descriptions;
    int backs = 0;
};

// Levels up to and including the current one count as unlocked; the higher ones stay grouped by
// level and sorted, although the bed lists 4 before 3.
TEST_F(CompanionAbilitiesTest, EachLevelListsItsUnlockedLinesAndTheLockedOnesByLevel) {
    struct Row {
        const char* name;
        int level;
        Lines unlocked;
        ICompanionAbilityWindowViewModel::LockedPerLevel locked;
    };
    // At level 2 the interval actions of 10 and 25 share one line showing 25, not a sum of 35.
    // While locked, each level shows its own number instead. At level 4 "Finds rarer caches" comes
    // last although it has no number in its text, because it is a modifying action and those
    // follow the plain unlocks.
    const Row rows[] = {
        {"NothingYet", 0, {}, {{1, {"Sniffs out caches", "Abilities 10% more often"}},
                              {2, {"Abilities 25% more often", "Attacks your target"}},
                              {3, {"Finds rarer caches"}},
                              {4, {"Attacks Wolves"}}}},
        {"FirstLevel", 1, {"Sniffs out caches", "Abilities 10% more often"},
         {{2, {"Abilities 25% more often", "Attacks your target"}}, {3, {"Finds rarer caches"}}, {4, {"Attacks Wolves"}}}},
        // The interval line shows once, with the later value, after the plain unlocks.
        {"SecondLevel", 2, {"Sniffs out caches", "Attacks your target", "Abilities 25% more often"},
         {{3, {"Finds rarer caches"}}, {4, {"Attacks Wolves"}}}},
        {"Everything", 4,
         {"Sniffs out caches", "Attacks your target", "Attacks Wolves", "Abilities 25% more often", "Finds rarer caches"},
         {}},
    };
    for (const Row& row : rows) {
        CompanionAbilityWindowViewModel viewModel = At(row.level);
        EXPECT_EQ(viewModel.CurrentLevel(), row.level) << row.name;
        EXPECT_EQ(viewModel.UnlockedAbilities(), row.unlocked) << row.name;
        EXPECT_EQ(viewModel.LockedAbilitiesPerLevel(), row.locked) << row.name;
    }
}

TEST_F(CompanionAbilitiesTest, DescriptionsFillTheirVariablesWithoutChangingTheTemplates) {
    const ModifyAbilityAction faster(Type::DogAbbilityTriggerInterval, 12.5f);
    const ModifyAbilityAction sniff(Type::UpgradeSniffAbility, 50.0f);
    // A name that matches no known enemy is shown as it is, so a bad entry still gives a readable
    // line.
    const UnlockSpecificEnemyAttack unknownEnemy("NoSuchEnemy");
    const UnlockAbilityAction untold(Type::None);
    EXPECT_EQ(descriptions.GetAbilityDescription(&faster), "Abilities 12.5% more often");
    // Asking for the same template again with another number gives 5 and not the 12.5 from the
    // line before, which shows that filling works on a copy of the template. Whole numbers print
    // without decimals.
    EXPECT_EQ(descriptions.GetModifyDescription(Type::DogAbbilityTriggerInterval, 5.0f), "Abilities 5% more often");
    EXPECT_EQ(descriptions.GetAbilityDescription(&sniff), "Finds rarer caches");  // a template without "value"
    EXPECT_EQ(descriptions.GetAbilityDescription(&unknownEnemy), "Attacks NoSuchEnemy");
    EXPECT_EQ(descriptions.GetAbilityDescription(&untold), "");
    EXPECT_EQ(descriptions.GetAbilityDescription(nullptr), "");
    const UnlockAbilityAction sniffing(Type::UnlockSniffAbility);
    EXPECT_EQ(descriptions.GetAbilityDescription(&sniffing), "Sniffs out caches");  // the first template of a kind
}

TEST_F(CompanionAbilitiesTest, TheBackButtonClosesTheWindowAndDisposalEmptiesTheLists) {
    CompanionAbilityWindowViewModel viewModel = At(2);
    viewModel.HandleBackButtonClick();
    EXPECT_EQ(backs, 1);
    viewModel.Dispose();
    EXPECT_TRUE(viewModel.UnlockedAbilities().empty());
    EXPECT_TRUE(viewModel.LockedAbilitiesPerLevel().empty());
    // Missing settings and a missing callback are both allowed: the lists are empty and the back
    // button does nothing.
    CompanionAbilityWindowViewModel withoutSettings(nullptr, &descriptions, 3, nullptr);
    withoutSettings.HandleBackButtonClick();
    EXPECT_TRUE(withoutSettings.UnlockedAbilities().empty());
}

TEST(CompanionAbilitiesButtonTest, TheBedsButtonOpensTheAbilitiesOfItsProgressableAndTellsItsListeners) {
    Tests::TestHost host;
    // The opener below captures this vector by reference and sits in static storage, so the vector
    // must outlive the registration.
    std::vector<ProgressableId> opened;
    // Drops screens that an earlier test in the same process may have left registered.
    UI::UIFacadeModel::UnregisterScreens();
    UI::UIFacadeScreenOpener opener;
    opener.show = [&opened](IModelsHolder&, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        // The pointer form of any_cast gives null for another argument type, so an unexpected
        // request is skipped instead of throwing. The size check below would then fail.
        if (const auto* id = std::any_cast<ProgressableId>(&request.arguments)) opened.push_back(*id);
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::CompanionAbilities, std::move(opener));
    TasksTests::FakeModels models;
    UI::UIFacadeModel facade(models);
    LocalSettingsCollection collection;  // no companion configs: no icon
    SettingsModel settings(collection);
    CompanionProgressableSimpleAbilitiesViewModel button(&settings, &facade, ProgressableId::DogBedLevel,
                                                         FriendshipableObjectId::DogCompanion);
    int clicks = 0;
    const Engine::SubscriptionId listener = button.ButtonClicked().Subscribe([&] { ++clicks; });
    (void)listener;
    EXPECT_EQ(button.ButtonText(), "Abilities");
    // The image is hidden because the empty settings collection has no companion config to take an
    // icon from.
    EXPECT_FALSE(button.IsImageVisible());

    button.HandlButtonClick();
    EXPECT_EQ(opened, std::vector<ProgressableId>{ProgressableId::DogBedLevel});
    EXPECT_EQ(clicks, 1);
    button.Dispose();  // drops every listener
    // A click does two separate things. After disposal it still opens the screen, so there are 2
    // requests, but the listener is gone and its count stays at 1.
    button.HandlButtonClick();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(clicks, 1);
    // Must run before the function returns, or the static registration would keep a reference to
    // the dead vector.
    UI::UIFacadeModel::UnregisterScreens();
}

}  // namespace CompanionAbilitiesTestsLocal
