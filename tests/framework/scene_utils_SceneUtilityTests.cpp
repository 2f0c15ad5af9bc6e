/*
 * Tests three small scene helpers that share no data: a lookup table for texts, a component that
 * carries a guid, and a component that reports screen size changes. The last two run inside a
 * TestHost, which supplies the runtime, content and frames. The table and the screen size are
 * static state, so their tests put them back at the end.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/ui/Screen.h"

#include "framework/RegisterFrameworkTypes.h"
#include "framework/scene/GuidOwner.h"
#include "framework/scene/Localization.h"
#include "framework/scene/ScreenResolution.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace SceneUtilityTestsLocal {

using LocalizationLayer::Localization;

TEST(SceneUtilsLocalization, EveryLookupReturnsItsKeyUnlessTheTableHasIt) {
    EXPECT_EQ(Localization::Get("Shop"), "Shop");
    Localization::Preload();
    EXPECT_EQ(Localization::Get("Shop"), "Shop");
    Localization::Translations()["Shop"] = "Store";
    EXPECT_EQ(Localization::Get("Shop"), "Store");
    // Keys are case-sensitive: "shop" misses the entry for "Shop" and comes back unchanged.
    EXPECT_EQ(Localization::Get("shop"), "shop");
    // A second Preload drops the added entry, which also keeps it from leaking into later tests
    // through the static table.
    Localization::Preload();
    EXPECT_EQ(Localization::Get("Shop"), "Shop");
}

TEST(SceneUtilsGuidOwner, GuidComesFromTheSceneAndMayBeEmpty) {
    Tests::TestHost host;
    // The scene refers to its components by "$type" name, so the types must be registered before
    // LoadScene.
    Brask::RegisterFrameworkTypes(Engine::TypeRegistry::Global());
    host.WriteContent("scenes/Guids.json", R"({"objects": [
        {"name": "Named", "components": [{"$type": "Brask.GuidOwner", "fields": {"_guid": "5f1c-aa"}}]},
        {"name": "Blank", "components": [{"$type": "Brask.GuidOwner"}]}]})");
    host.GetRuntime().LoadScene("Guids");
    EXPECT_EQ(host.GetRuntime().FindByPath("Named")->GetComponent<Brask::GuidOwner>()->Guid(), "5f1c-aa");
    // "Blank" has no "fields" object at all, and its guid then reads as the empty text.
    EXPECT_EQ(host.GetRuntime().FindByPath("Blank")->GetComponent<Brask::GuidOwner>()->Guid(), "");
}

TEST(SceneUtilsScreenResolution, RaisesOnceOnTheFrameTheSizeChanges) {
    Tests::TestHost host;
    host.GetRuntime().CreateScene("Screen");
    // Set before the component is added, so 1080 x 1920 is the size it starts from and the first
    // frames raise nothing.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::GameObject::Create("Screen")->AddComponent<Brask::ScreenResolution>();
    int changes = 0;
    // Declared after the counter it captures by reference, so the subscription ends before the
    // counter does.
    Engine::Subscription subscription(Brask::ScreenResolution::Changed, [&] { ++changes; });

    host.StepFrames(2);
    EXPECT_EQ(changes, 0);
    Engine::Screen::SetResolution(1920, 1080);  // rotated
    // Three frames after one change must give one event, which shows that the component remembers
    // the new size.
    host.StepFrames(3);
    EXPECT_EQ(changes, 1);
    Engine::Screen::Reset();
}

}  // namespace SceneUtilityTestsLocal
