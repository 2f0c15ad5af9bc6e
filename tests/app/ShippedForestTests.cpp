// The shipped E1 forest as authored: the trees' hit and death effects and
// the arrows the effect pool makes over the standing trees.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/Host.h"
#include "framework/pools/EffectObjectPool.h"
#include "items/catalogue/DestructibleVfxInfo.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectGroup.h"
#include "player/destructibles/DestructibleObjectPointingArrow.h"
#include "player/destructibles/DestructibleVfx.h"
#include "player/destructibles/DestructibleVfxSettings.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "world/effects/VisualEffectsSettings.h"

namespace ShippedForestTestsLocal {

using Tundralis::Gameplay::DestructibleObject;
using Tundralis::Gameplay::DestructibleObjectGroup;
using Tundralis::Gameplay::DestructibleObjectPointingArrow;
using Tundralis::Gameplay::DestructibleVfx;

// The names of the effect templates a destructible asked for.
class RecordingEffects : public Tundralis::Gameplay::IVisualEffects {
public:
    // Only counted: the test expects zero, which shows that the trees ask for their effects
    // through the other overload alone.
    void Play(const Tundralis::Gameplay::VisualEffectInfo&) override { ++typed; }
    void Play(const Tundralis::Gameplay::DestructibleVfxInfo& info) override {
        // A request without settings is kept as an empty name, so it shows up as a mismatch in the
        // list and is not lost.
        names.push_back(info.Settings != nullptr ? info.Settings->Name() : std::string());
    }
    std::vector<std::string> names;
    int typed = 0;
};

// Only the E1 scene (no game root): its objects wake, nothing drives the story.
class ShippedForest : public ::testing::Test {
protected:
    // Types and settings are in place before the scene is loaded, and one frame is stepped before
    // the forest is looked up. A missing forest leaves the pointer null, since ASSERT macros
    // cannot be used in a constructor; each test checks it first.
    ShippedForest() {
        Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
        Tundralis::Host::ReadGameSettings(Tests::ShippedContentDir());
        catalogue = std::make_unique<Engine::AssetCatalogue>(host.GetRuntime());
        catalogue->Initialize();
        scene = &host.GetRuntime().LoadScene("E1_TheBeginning", Engine::LoadSceneMode::Additive);
        host.StepFrames(1);
        Engine::GameObject* forestObject = scene->FindByPath("Forest");
        forest = forestObject != nullptr ? forestObject->GetComponent<DestructibleObjectGroup>() : nullptr;
    }
    // The layer table is static and would otherwise carry over into later tests in the same
    // process.
    ~ShippedForest() override { Engine::LayerMask::Set({}); }

    // Uses forest unchecked, so call it only after asserting that forest is not null. The order is
    // the group's own, and the tests index by it.
    std::vector<DestructibleObject*> Trees() const {
        std::vector<DestructibleObject*> trees;
        for (const auto& tree : forest->GetAllDestructibles()) trees.push_back(tree.Get());
        return trees;
    }

    // Declared before the catalogue, which is built on its runtime, so it is destroyed after it.
    Tests::TestHost host{Tests::ShippedContentDir()};
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
    Engine::Scene* scene = nullptr;
    DestructibleObjectGroup* forest = nullptr;
};

TEST_F(ShippedForest, EachTreeAsksForTheDefaultHitEffectAndOnItsLastHitTheDeathEffect) {
    ASSERT_NE(forest, nullptr);
    ASSERT_EQ(forest->GetTotalDestructibleCount(), 3);
    Engine::AssetHandle handle =
        catalogue->LoadAsset<Tundralis::Gameplay::VisualEffectsSettings>("Settings/VisualEffectsSettings");
    const auto* settings = handle.ResultAs<Tundralis::Gameplay::VisualEffectsSettings>();
    ASSERT_NE(settings, nullptr);
    RecordingEffects effects;
    // A tree's effect component does not play anything by itself here: it raises a static request,
    // and the subscriber calls it back with the settings and the recorder to play on. Both
    // subscriptions capture effects and settings by reference, so those are declared first and
    // outlive them.
    Engine::Subscription hits(DestructibleVfx::RequestSpawnHitVfx,
                              [&](DestructibleVfx* vfx) { vfx->SpawnHitVfx(settings, effects); });
    Engine::Subscription deaths(DestructibleVfx::RequestSpawnDeathVfx,
                                [&](DestructibleVfx* vfx) { vfx->SpawnDeathVfx(settings, effects); });
    for (DestructibleObject* tree : Trees()) {
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->GetComponent<DestructibleVfx>(), nullptr) << tree->GetGameObject()->GetName();
        // Cleared for each tree, so the names compared below belong to this tree alone.
        effects.names.clear();
        // Small enough to leave the tree standing; the 1000 that follows fells it, so each tree
        // takes exactly two hits.
        tree->ApplyDamage(10.0f, false, true);
        ASSERT_TRUE(tree->IsAlive());
        tree->ApplyDamage(1000.0f, true, true);
        ASSERT_FALSE(tree->IsAlive());
        // Two hits give exactly two names, so the felling blow asks for one effect and not for a
        // hit and a death effect together.
        EXPECT_EQ(effects.names, (std::vector<std::string>{"VfxDestructibleHit", "VfxDestructibleHit"}))
            << tree->GetGameObject()->GetName();
    }
    EXPECT_EQ(effects.typed, 0);
}

TEST_F(ShippedForest, TheEffectPoolPointsAnArrowAtEachStandingTreeAndAFellingTakesItsArrowBack) {
    ASSERT_NE(forest, nullptr);
    ASSERT_NE(Brask::EffectObjectPool::Instance(), nullptr);
    std::vector<DestructibleObject*> trees = Trees();
    ASSERT_EQ(trees.size(), 3u);
    // Felled before the task is activated, so arrows are made for two of the three trees.
    trees[0]->ApplyDamage(1000.0f, true, true);
    host.StepFrames(1);
    forest->TaskActivated();
    ASSERT_EQ(forest->Arrows().size(), 2u) << "none over the felled tree";
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::GameObject* arrow = forest->Arrows()[i].Get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->IsActiveInHierarchy());
        auto* pointing = arrow->GetComponent<DestructibleObjectPointingArrow>();
        ASSERT_NE(pointing, nullptr);
        // The tree at index 0 is down, so the arrows are shifted by one: arrow 0 points at tree 1
        // and arrow 1 at tree 2.
        EXPECT_EQ(pointing->Target(), trees[i + 1]);
    }
    // This time the tree falls while its arrow is up. The count drops from two to one, and the
    // target checked below shows that the arrow left is the one over the last standing tree.
    trees[1]->ApplyDamage(1000.0f, true, true);
    host.StepFrames(1);
    ASSERT_EQ(forest->Arrows().size(), 1u);
    EXPECT_EQ(forest->Arrows()[0]->GetComponent<DestructibleObjectPointingArrow>()->Target(), trees[2]);
}

}  // namespace ShippedForestTestsLocal
