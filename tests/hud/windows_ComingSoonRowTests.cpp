/*
 * Walks a trigger in and out through the world-windows model and checks the sign that row 11 opens
 * for it. The sign finds its collaborators in the shared model holder, where the fixture has put
 * the UI adapter, a counting community page and the settings. Each interaction call is followed by
 * a few frames before the window is looked up, because showing and hiding take effect over frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/ComingSoonGoWindow.h"
#include "hud/windows/ComingSoonRow.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "platform/core/Runtime.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/ads/GameAdButtonView.h"
#include "sdk/ads/GameAdButtonViewModel.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tests/tasks/TasksTestSupport.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "world/scene/ComingSoonTrigger.h"

namespace HudTests {
namespace ComingSoonRowTestsLocal {

using Tundralis::Gameplay::ComingSoonTrigger;
using Tundralis::UI::ComingSoonGoWindow;
using Tundralis::UI::WorldWindowsModel;

// Derives from ModelBase so that it can be added to the model holder, where the sign's support
// button reaches it through the opener interface.
class CommunityPage : public Tundralis::ModelBase, public Tundralis::ICommunityPageOpener {
public:
    void ShowDiscordPage() override { ++opened; }
    int opened = 0;
};

// The sign with its support button and the promoted game's block.
std::vector<std::pair<std::string, std::string>> SignTemplates() {
    Engine::TypeRegistry::Global().Register<ComingSoonGoWindow>("Tundralis.UI.ComingSoonGoWindow");
    Engine::TypeRegistry::Global().Register<Tundralis::UI::GameAdButtonView>(Tundralis::UI::GameAdButtonView::kTypeName);
    // Paths in the component fields are written from the template's root. That holds for the ad
    // button view too: it sits on Button and still names itself as "Panel/GameAds/Button".
    return {{"Sign", R"({"name": "Sign", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Tundralis.UI.ComingSoonGoWindow", "fields": {"_canvas": ".", "_rectTransform": "Panel",
            "_supportButton": "Panel/Support", "_gameAds": "Panel/GameAds", "_gameAdButtonView": "Panel/GameAds/Button"}}],
      "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [100, 50]}}],
        "children": [
          {"name": "Support", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Brask.UICore.UIButton"}]},
          {"name": "GameAds", "components": [{"$type": "Engine.RectTransform"}],
           "children": [{"name": "Button", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
             {"$type": "Brask.UICore.UIButton"},
             {"$type": "Tundralis.UI.GameAdButtonView", "fields": {"_button": "Panel/GameAds/Button", "_icon": "Panel/GameAds/Button"}}]}]}]}]})"}};
}

// The UI world with the coming-soon row, a world-windows model over it and a
// sign trigger on an owner in view.
class ComingSoonRowTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // The holder is filled with the adapter, page and settings before the world-windows model gets
    // its pointer to it. That model is the last member declared, so it is also destroyed before
    // the holder it points at.
    ComingSoonRowTest() : FacadeWorld(SignTemplates()) {
        Tundralis::UI::RegisterComingSoonRow();
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        page = &models.Add<CommunityPage>();
        models.Add<Tundralis::SettingsModel>(collection);
        owner = MakeOwner("EndOfTheRoad", {0, 0, 10});
        trigger = owner->GetGameObject()->AddComponent<ComingSoonTrigger>();
        WorldWindowsModel::Collaborators c;
        c.models = &models;
        worldWindows = std::make_unique<WorldWindowsModel>(std::move(c));
    }
    ~ComingSoonRowTest() override {
        // Members are destroyed only after this body has run. The explicit reset makes the model
        // go away while row 11 is still registered.
        worldWindows.reset();
        Tundralis::UI::UnregisterWorldWindowRow(11);
    }

    // Looks only at the window attached to this fixture's owner, and gives null when there is
    // none.
    ComingSoonGoWindow* Sign() {
        ComingSoonGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<ComingSoonGoWindow>(owner, window) ? window : nullptr;
    }
    // Counts signs in the whole runtime, so it also catches a duplicate that the lookup by owner
    // would not reveal.
    size_t ShownSigns() { return host.GetRuntime().FindObjectsOfType<ComingSoonGoWindow>().size(); }

    Tundralis::LocalSettingsCollection collection;
    TasksTests::FakeModels models;
    CommunityPage* page = nullptr;
    Brask::UICore::UIOwner* owner = nullptr;
    ComingSoonTrigger* trigger = nullptr;
    std::unique_ptr<WorldWindowsModel> worldWindows;
};

TEST_F(ComingSoonRowTest, WalkingInOpensTheSignWhoseSupportButtonOpensTheHoldersCommunityPage) {
    const auto rows = Tundralis::UI::WorldWindowRows();
    // Row numbers start at 1, so row 11 is at position 10.
    ASSERT_TRUE(rows[10].IsFilled());
    EXPECT_TRUE(rows[10].matches(*trigger));

    worldWindows->OnInteractionStarted(*trigger);
    EXPECT_FALSE(worldWindows->IsWaiting(*trigger)) << "the sign never waits";
    Frames(3);
    ComingSoonGoWindow* sign = Sign();
    ASSERT_NE(sign, nullptr);
    Engine::Transform* panel = sign->GetGameObject()->GetTransform().Find("Panel");
    EXPECT_FALSE(panel->Find("GameAds")->GetGameObject()->IsActiveSelf()) << "no remote settings: no promoted game";

    // Raises the button's click event directly, without pointer input or a hit test, so only the
    // binding from button to community page is exercised.
    panel->Find("Support")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(page->opened, 1);

    // The promoted game's button is bound to Saltmere; without remote links a tap only warns.
    ASSERT_NE(sign->GameAdButton(), nullptr);
    // The button exposes its view model through a base type; the cast checks that the ad view
    // model is the one bound, even though its block is hidden.
    auto* promoted = dynamic_cast<Tundralis::UI::GameAdButtonViewModel*>(sign->GameAdButton()->ViewModel());
    ASSERT_NE(promoted, nullptr);
    EXPECT_EQ(promoted->Type(), Tundralis::GameAdType::Saltmere);
    promoted->OnButtonClicked();
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "[GameAd] no store link"));
}

TEST_F(ComingSoonRowTest, WalkingInAgainLeavesOneSignAndLeavingHidesIt) {
    worldWindows->OnInteractionStarted(*trigger);
    Frames(3);
    ASSERT_NE(Sign(), nullptr);
    // The second entry comes with no exit in between. It must neither stack another sign nor put
    // the trigger on the waiting list.
    worldWindows->OnInteractionStarted(*trigger);
    Frames(3);
    EXPECT_NE(Sign(), nullptr);
    EXPECT_EQ(ShownSigns(), 1u);
    EXPECT_EQ(worldWindows->WaitingCount(), 0u);

    worldWindows->OnInteractionEnded(*trigger);
    Frames(3);
    EXPECT_EQ(Sign(), nullptr);
    EXPECT_EQ(ShownSigns(), 0u);
}

TEST_F(ComingSoonRowTest, ATriggerWithoutAnOwnerOpensNothingAndDoesNotWait) {
    // This object has no UI owner, so there is nothing to attach a sign to. The trigger must not
    // be kept waiting either, as no later event would give it an owner.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<ComingSoonTrigger>();
    worldWindows->OnInteractionStarted(*bare);
    Frames(3);
    EXPECT_EQ(ShownSigns(), 0u);
    EXPECT_FALSE(worldWindows->IsWaiting(*bare));
    // No expectation follows: ending an interaction that never opened a sign just has to return
    // normally.
    worldWindows->OnInteractionEnded(*bare);
}

}  // namespace ComingSoonRowTestsLocal
}  // namespace HudTests
