/*
 * Shows and hides panels on a flat layer, where entities lie side by side with no stack order or
 * queue, and checks the storage, the pool and the journal after each call. A show takes an entity
 * from the pool, runs the creation callback and stores the entity before returning. A hide first
 * plays the entity's transition, and only its end removes the entity from storage and releases it.
 * P hides instantly, while Q waits for its transition to be finished by hand.
 */
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "tests/ui_framework/UiFixture.h"

namespace UiTests {

// A panel the pool has no template for.
class UnpooledPanel : public UIEntity {};

namespace LayerTestsLocal {

class FlatLayers : public UiFixture {
protected:
    // Finds the transition by its child object named Hide, so it suits only entities whose
    // template has one. The lookup is unchecked and would dereference null otherwise.
    RecordingTransition* HideOf(UIEntity* entity) {
        return entity->GetTransform()->Find("Hide")->GetGameObject()->GetComponent<RecordingTransition>();
    }
    const FlatEntitiesStorage& Stored() const { return panels->Entities(); }
};

TEST_F(FlatLayers, AShowReturnsTheEntityAtOnceFullScreenUnderTheHolder) {
    std::vector<std::string> order;
    PanelP* panel = flat->Show<PanelP>(*panels, FlatShowStrategy::Default, [&](PanelP* created) {
        // The callback must run when the entity is created but not yet visible, which lets callers
        // set it up unseen. Comparing the whole list also catches a second call.
        order.push_back(created->IsCreated() && !created->IsVisible() ? "created" : "wrong");
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"created"}));
    EXPECT_TRUE(panel->IsFullyVisible());
    EXPECT_TRUE(panel->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(panel->GetTransform()->GetParent(), panelsHolder->GetTransform());
    EXPECT_EQ(panel->GetCanvas()->GetSortingLayerName(), "UI");
    EXPECT_FALSE(panel->GetCanvas()->GetOverrideSorting());
    const auto* rect = panel->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(FlatLayers, AShowThePoolCannotServeIsReportedAndReturnsNone) {
    // Must be in place before the show, so that the error is captured when it is written.
    Brask::BraskLogCapture framework;
    bool created = false;
    EXPECT_EQ(flat->Show<UnpooledPanel>(*panels, FlatShowStrategy::Default, [&](UnpooledPanel*) { created = true; }),
              nullptr);
    // With no entity to pass, the callback is skipped, and storage gains no null entry.
    EXPECT_FALSE(created);
    EXPECT_EQ(Stored().Count(), 0);
    EXPECT_TRUE(framework.Contains(Engine::LogLevel::Error,
                                   "Failed to show UIEntity UiTests::UnpooledPanel because pool returned null."))
        << ::testing::PrintToString(framework.Messages(Engine::LogLevel::Error));
}

TEST_F(FlatLayers, TypesAreExactAndHideAllOfTypeHidesEachOne) {
    PanelP* first = flat->Show<PanelP>(*panels, FlatShowStrategy::Default);
    PanelP* second = flat->Show<PanelP>(*panels, FlatShowStrategy::Default);
    flat->Show<PanelQ>(*panels, FlatShowStrategy::Default);
    EXPECT_NE(first, second);
    EXPECT_EQ(Stored().Count(), 3);
    EXPECT_EQ(Stored().Get<PanelP>().size(), 2u);
    EXPECT_TRUE(Stored().HasEntity<PanelQ>());

    flat->HideAllOfType<PanelP>(*panels);
    EXPECT_EQ(Stored().Count(), 1);
    EXPECT_FALSE(Stored().HasEntity<PanelP>());
    EXPECT_TRUE(Stored().HasEntity<PanelQ>());
    EXPECT_TRUE(pool->IsIdle(first));
    EXPECT_TRUE(pool->IsIdle(second));
}

TEST_F(FlatLayers, AHidingEntityCountsUntilItsTransitionEnds) {
    PanelQ* panel = flat->Show<PanelQ>(*panels, FlatShowStrategy::Default);
    // Marked after the show, so that the journal compared below holds only what the hide caused.
    Mark();
    flat->Hide(*panels, panel);
    // Until the transition ends the panel is still stored and fully visible, so a count of stored
    // entities includes those on their way out.
    EXPECT_EQ(Stored().Count(), 1);
    EXPECT_TRUE(Stored().HasEntity<PanelQ>());
    EXPECT_TRUE(panel->IsFullyVisible());

    // Ends the transition by hand; removal and release follow inside this call, with no frame
    // needed.
    HideOf(panel)->Finish();
    EXPECT_EQ(Stored().Count(), 0);
    EXPECT_FALSE(Stored().HasEntity<PanelQ>());
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    // No HidingStarted, and Released before HidingCompleted.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Q.hide", "Released Q", "HidingCompleted Q"}));
}

TEST_F(FlatLayers, HideAllWalksACopyWhileInstantHidesRemoveEntities) {
    flat->Show<PanelP>(*panels, FlatShowStrategy::Default);
    flat->Show<PanelQ>(*panels, FlatShowStrategy::Default);
    flat->Show<PanelP>(*panels, FlatShowStrategy::Default);
    Mark();
    // Each P leaves the storage while the hide of all is still going on, so walking the live
    // container would skip entries or use an invalid iterator. With P, Q, P stored, the second P
    // is still reached and only Q remains.
    flat->HideAll(*panels);
    // P's hide is instant, Q's waits.
    EXPECT_EQ(Stored().Count(), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Released P", "HidingCompleted P", "Released P",
                                                   "HidingCompleted P", "Q.hide"}));
}

TEST_F(FlatLayers, RemovingWhatIsNotStoredChangesNothing) {
    PanelP* panel = flat->Show<PanelP>(*panels, FlatShowStrategy::Default);
    FlatEntitiesStorage other;
    other.Remove(panel);
    EXPECT_EQ(other.Count(), 0);
    // This Q was taken straight from the pool and not shown on the layer, so there is no entry to
    // remove.
    panels->Entities().Remove(pool->Get<PanelQ>());
    EXPECT_EQ(Stored().Count(), 1);
}

TEST_F(FlatLayers, APlacedByCallerShowKeepsItsPosition) {
    // False leaves placement to the caller. The position set in the callback would be lost if the
    // show then reset the rectangle, as the default strategy does.
    const FlatShowStrategy placed(false);
    PanelP* panel = flat->Show<PanelP>(*panels, placed, [](PanelP* created) {
        created->GetTransform()->SetLocalPosition(glm::vec3(40.0f, 30.0f, 0.0f));
    });
    EXPECT_EQ(panel->GetTransform()->GetLocalPosition(), glm::vec3(40.0f, 30.0f, 0.0f));
}

}  // namespace LayerTestsLocal
}  // namespace UiTests
