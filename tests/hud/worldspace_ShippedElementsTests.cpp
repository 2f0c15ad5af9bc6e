// The world-space elements as the shipped content makes them: every prototype
// of E1's pool and the speech bubbles' canvas build, key the pool by their
// element type and show on an owner.
#include <memory>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/speech/SpeechBubbleView.h"
#include "hud/worldspace/GunRequiredView.h"
#include "hud/worldspace/InflammableElements.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceCanvas.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "tests/hud/HudWorld.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace ShippedElementsTestsLocal {

using namespace Tundralis::UI;

// Takes the prototype names from the scene, copies those templates into the host's content and
// shows each resulting element once on a single owner. A prototype added to the scene's pool needs
// its own Show call here and a higher count in both checks for five.
TEST(ShippedWorldSpaceElements, EveryPrototypeOfTheE1PoolShowsOnAnOwner) {
    // Declared first so that it is destroyed last, after the owner and the model that use its
    // runtime.
    Tests::TestHost host;
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    // The gathering's two views, as the player library registers them.
    types.Register<Tundralis::Gameplay::InflammableDamageView>("Tundralis.Gameplay.InflammableDamageView");
    types.Register<Tundralis::Gameplay::InflammableHealthProgressBarView, Engine::Component>(
        "Tundralis.Gameplay.InflammableHealthProgressBarView");

    // The pool's prototypes as the scene names them.
    const nlohmann::json scene = nlohmann::json::parse(ReadSourceFile("content/scenes/E1_TheBeginning.json"));
    std::vector<std::string> prototypes;
    // Objects without a "name" fall back to the empty string and are skipped. The pool component
    // has to be the first one on "WorldSpaceUIPool", since its prototypes are read from
    // components[0].
    for (const auto& object : scene["objects"])
        if (object.value("name", "") == "Pools")
            for (const auto& child : object["children"])
                if (child.value("name", "") == "WorldSpaceUIPool")
                    for (const std::string name : child["components"][0]["fields"]["_prototypes"])
                        // Combat's health bars and damage numbers are shown by tests/combat.
                        if (name.find("HealthBar") == std::string::npos && name != "ReceivedDamageNumber")
                            prototypes.push_back(name);
    // A renamed object in the scene leaves this list empty, and the test stops here instead of
    // passing without having shown anything.
    ASSERT_EQ(prototypes.size(), 5u);
    std::vector<const Engine::Template*> templates;
    for (const std::string& name : prototypes) {
        // The file is written under the same name before LoadTemplate asks for it, so the host's
        // runtime builds from the shipped text.
        host.WriteContent("templates/" + name + ".json", ReadSourceFile("content/templates/" + name + ".json"));
        templates.push_back(&host.GetRuntime().LoadTemplate(name));
    }
    // The canvas is not a pool prototype: it is instantiated once below and becomes the object the
    // owner stands on.
    host.WriteContent("templates/WorldSpaceCanvasBottomAnchor.json",
                      ReadSourceFile("content/templates/WorldSpaceCanvasBottomAnchor.json"));

    auto* pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
    pool->SetPrototypes(templates);
    WorldSpaceUIModel model(pool, nullptr);
    model.LoadSync();
    Engine::GameObject* canvas =
        host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("WorldSpaceCanvasBottomAnchor"));
    ASSERT_NE(canvas->GetComponent<WorldSpaceCanvas>(), nullptr);
    WorldSpaceUIOwner owner(*canvas);

    // The type of the pointer selects which prototype is shown. This form of Show takes no
    // lifetime, and its flag false asks for a separate element rather than the owner's unique one.
    SpeechBubbleView* bubble = nullptr;
    EXPECT_TRUE(model.Show(owner, false, bubble));
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->Label(), nullptr);
    // This call hands back no element, so the result is read through HasGunRequired.
    model.ShowGunRequired(owner);
    EXPECT_TRUE(model.HasGunRequired(owner));
    model.ShowLowLevelSign(owner, 1.7f, 7, "Axe");
    ASSERT_NE(owner.GetView<LowLevelView>(), nullptr);
    Tundralis::Gameplay::InflammableDamageView* damage = model.ShowInflammableDamage(owner, 1.0f);
    ASSERT_NE(damage, nullptr);
    damage->Init(5.0f, true, "Fuel");
    const auto bar = model.ShowInflammableBar(owner, 2.0f);
    ASSERT_NE(bar.first, nullptr);
    EXPECT_TRUE(bar.second);
    // One view for each of the five Show calls above. No frame is stepped in this test, so none of
    // the timed ones can have expired.
    EXPECT_EQ(owner.ViewCount(), 5u);
    // Counts from the host's start, so an error logged while a template loads or an element is
    // shown fails the test even when the pointers were fine.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    // Called while the owner, the canvas and the host still exist; the locals are destroyed after
    // it in reverse order.
    model.Dispose();
}

}  // namespace ShippedElementsTestsLocal
}  // namespace HudTests
