/*
 * Runs four object pools against game objects in a test host. The base fixture registers component
 * types, writes JSON templates and creates a scene before a pool is made. PoolRules adds a table
 * of drivers that hides how each pool is built, asked and given copies back, so the shared rules
 * run as one loop. The other tests cover what differs between the pools, such as stray or repeated
 * releases, wrong component types, renamed copies and templates read from scene fields.
 */
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePlainObjectPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "framework/reactive/IPoolable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace PoolTestsLocal {

using Brask::NamedObjectsPool;
using Brask::SimplePlainObjectPool;
using Brask::SimplePool;
using Brask::TypesPool;

class Coin : public Engine::Component {
public:
    ENGINE_CLASS(Coin, Component)
};
// Neither registered nor named in a template, so no pool here can find it on a copy.
class Unrelated : public Engine::Component {};

// Liveness starts false, so reading true after a Get shows that the pool marked the entity.
class PoolableEntity : public Engine::Component, public Brask::Reactive::IPoolable {
public:
    ENGINE_CLASS(PoolableEntity, Component)
    bool IsAlive() const override { return _alive; }
    void MarkAlive(bool isAlive) override { _alive = isAlive; }

private:
    bool _alive = false;
};
class Badge : public PoolableEntity {
public:
    ENGINE_CLASS(Badge, PoolableEntity)
};
// Adds nothing to its base; a second poolable type gives the pool that is keyed by type two
// entries to tell apart.
class Label : public PoolableEntity {
public:
    ENGINE_CLASS(Label, PoolableEntity)
};

class PoolTest : public ::testing::Test {
protected:
    // The $type strings in the templates must equal the names registered above them. Coin and Gem
    // share one component type, as do Badge and BadgeAgain, which separates lookup by template
    // name from lookup by component type.
    PoolTest() {
        auto& types = Engine::TypeRegistry::Global();
        types.Register<Coin>("Tests.Pools.Coin");
        types.Register<Badge>("Tests.Pools.Badge");
        types.Register<Label>("Tests.Pools.Label");
        // The authored position is not zero, so a released copy found at zero was reset and not
        // merely returned to its template's pose.
        _host.WriteContent("templates/Coin.json",
                           R"({"name": "Coin", "position": [1, 2, 3], "components": [{"$type": "Tests.Pools.Coin"}]})");
        _host.WriteContent("templates/Gem.json", R"({"name": "Gem", "components": [{"$type": "Tests.Pools.Coin"}]})");
        _host.WriteContent("templates/Badge.json",
                           R"({"name": "Badge", "position": [5, 0, 0], "components": [{"$type": "Tests.Pools.Badge"}]})");
        _host.WriteContent("templates/BadgeAgain.json",
                           R"({"name": "BadgeAgain", "components": [{"$type": "Tests.Pools.Badge"}]})");
        _host.WriteContent("templates/Label.json", R"({"name": "Label", "components": [{"$type": "Tests.Pools.Label"}]})");
        _host.GetRuntime().CreateScene("Test");
    }

    // The pools take templates by pointer; the runtime hands out a reference, and its address is
    // passed on without ownership.
    const Engine::Template* Template(const char* name) { return &_host.GetRuntime().LoadTemplate(name); }

    // Puts the pool on a game object of its own, which then serves as the holder of its copies.
    // The tests do not delete the returned pointer.
    template <typename P>
    P* MakePool(const char* name = "Pool") {
        return Engine::GameObject::Create(name)->AddComponent<P>();
    }

    // Belongs to the base fixture, so it is destroyed after the members of PoolRules, including
    // the plain pool that still refers to objects of this host.
    Tests::TestHost _host;
};

// One way to drive each pool, so the shared rules run over all four.
struct PoolDriver {
    const char* name;
    // Has to run before the three callbacks below, because it sets the fixture pointer that they
    // dereference. Running it again replaces the pool.
    std::function<void(PoolTest&, int prewarm)> make;
    std::function<Engine::GameObject*()> get;
    std::function<void(Engine::GameObject*)> release;
    std::function<Engine::GameObject*()> holder;
    // False just for TypesPool, which leaves switching the copy on to the caller.
    bool activeWhenHandedOut;
};

class PoolRules : public PoolTest {
protected:
    // The callbacks capture the fixture and read its pool pointers when called, not when the table
    // is built, so the table can exist before the pools do. They are valid only while the fixture
    // lives.
    std::vector<PoolDriver> Drivers() {
        return {
            {"SimplePool",
             [this](PoolTest&, int n) {
                 _simple = MakePool<SimplePool>();
                 _simple->SetTemplate(Template("Coin"));
                 _simple->Init(n);
             },
             [this] { return _simple->TryGet<Coin>()->GetGameObject(); },
             [this](Engine::GameObject* o) { _simple->Release(o->GetComponent<Coin>()); },
             [this] { return _simple->GetGameObject(); }, true},
            {"NamedObjectsPool",
             [this](PoolTest&, int n) {
                 _named = MakePool<NamedObjectsPool>();
                 // The null between the two templates must not disturb the others. Only Coin is
                 // given a count, so no Gem is made in advance and the holder starts with n
                 // children.
                 _named->SetTemplates({Template("Coin"), nullptr, Template("Gem")});
                 _named->Init({{"Coin", n}});
             },
             [this] { return _named->TryGet<Coin>("Coin")->GetGameObject(); },
             [this](Engine::GameObject* o) { _named->Release(o); },
             [this] { return _named->GetGameObject(); }, true},
            {"TypesPool",
             [this](PoolTest&, int n) {
                 _types = MakePool<TypesPool>();
                 // Init takes a single count without naming a type; with one prototype the holder
                 // gets exactly n copies.
                 _types->SetPrototypes({Template("Badge")});
                 _types->Init(n);
             },
             [this] { return _types->Get<Badge>()->GetGameObject(); },
             [this](Engine::GameObject* o) { _types->Release(o->GetComponent<Badge>()); },
             [this] { return _types->GetGameObject(); }, false},
            {"SimplePlainObjectPool",
             [this](PoolTest&, int n) { _plain = std::make_unique<SimplePlainObjectPool>(Template("Coin"), n, "Plain"); },
             [this] { return _plain->TryGet<Engine::GameObject>(); },
             [this](Engine::GameObject* o) { _plain->Release(o); },
             [this] { return _plain->Holder(); }, true},
        };
    }

    SimplePool* _simple = nullptr;
    NamedObjectsPool* _named = nullptr;
    TypesPool* _types = nullptr;
    // Owned here because this pool is a plain object; the other three are components that live on
    // game objects.
    std::unique_ptr<SimplePlainObjectPool> _plain;
};

TEST_F(PoolRules, FreeCopiesAreReusedFirstInFirstOut) {
    for (const auto& pool : Drivers()) {
        pool.make(*this, 2);
        Engine::GameObject* holder = pool.holder();
        ASSERT_EQ(holder->Children().size(), 2u) << pool.name;
        for (const auto& child : holder->Children()) EXPECT_FALSE(child->IsActiveSelf()) << pool.name;

        Engine::GameObject* a = pool.get();
        Engine::GameObject* b = pool.get();
        Engine::GameObject* c = pool.get();  // none free: a third is made
        EXPECT_NE(a, b) << pool.name;
        EXPECT_NE(c, a) << pool.name;
        EXPECT_NE(c, b) << pool.name;
        // Copies in use still hang under the holder, so the two made in advance and the one made
        // on demand give 3.
        EXPECT_EQ(holder->Children().size(), 3u) << pool.name;
        EXPECT_EQ(a->IsActiveSelf(), pool.activeWhenHandedOut) << pool.name;

        // Released as b then a while c stays out. A queue returns b first, as expected below; a
        // stack would return a.
        pool.release(b);
        pool.release(a);
        EXPECT_FALSE(a->IsActiveSelf()) << pool.name;
        EXPECT_EQ(a->GetParent(), holder) << pool.name;
        EXPECT_EQ(pool.get(), b) << pool.name;
        EXPECT_EQ(pool.get(), a) << pool.name;
        EXPECT_EQ(holder->Children().size(), 3u) << pool.name << ": released copies are kept, not destroyed";
    }
}

TEST_F(PoolRules, ReleasedCopiesComeBackUnderThePoolWithTheirTransformReset) {
    for (const auto& pool : Drivers()) {
        pool.make(*this, 1);
        Engine::GameObject* holder = pool.holder();
        // Moves the holder off the origin so that world and local zero differ. A copy at local
        // zero then stands at (10, 0, 0) in the world, while NamedObjectsPool resets the world
        // position and so leaves its copy at local (-10, 0, 0).
        holder->GetTransform().SetPosition(glm::vec3(10, 0, 0));
        Engine::GameObject* copy = pool.get();
        // Taken out of the holder before the release, so finding it there afterwards shows that
        // the pool put it back.
        copy->GetTransform().SetParent(nullptr);
        copy->GetTransform().SetPosition(glm::vec3(-4, 4, 4));
        copy->GetTransform().SetLocalScale(glm::vec3(2));
        pool.release(copy);
        EXPECT_EQ(copy->GetParent(), holder) << pool.name;
        if (std::string(pool.name) == "NamedObjectsPool") {
            EXPECT_EQ(copy->GetTransform().GetPosition(), glm::vec3(0)) << pool.name;
        } else {
            EXPECT_EQ(copy->GetTransform().GetLocalPosition(), glm::vec3(0)) << pool.name;
        }
        // Nothing is asserted about the scale that TypesPool leaves on a released copy.
        if (std::string(pool.name) != "TypesPool") {
            EXPECT_EQ(copy->GetTransform().GetLocalScale(), glm::vec3(1)) << pool.name;
        }
    }
}

TEST_F(PoolTest, SimplePoolRefusesUseBeforeInitAndIgnoresStrayOrRepeatedReleases) {
    auto* pool = MakePool<SimplePool>();
    pool->SetTemplate(Template("Coin"));
    // Having a template is not enough: before Init the pool returns null and makes no copy either.
    EXPECT_EQ(pool->TryGet<Coin>(), nullptr);
    EXPECT_EQ(pool->GetGameObject()->Children().size(), 0u);

    pool->Init(1);
    EXPECT_TRUE(pool->IsInitialized());
    Coin* coin = pool->TryGet<Coin>();
    pool->Release(coin);
    // The copy is already free. Entering the list twice would hand the same coin to two later
    // callers.
    pool->Release(coin);
    EXPECT_EQ(pool->InactiveCount(), 1u);
    EXPECT_EQ(pool->ActiveCount(), 0u);

    // Has the right component type but was not made by this pool, so it must be neither moved
    // under the holder nor added to the free list.
    auto* stray = Engine::GameObject::Create("Stray")->AddComponent<Coin>();
    pool->Release(stray);
    EXPECT_EQ(stray->GetGameObject()->GetParent(), nullptr);
    EXPECT_EQ(pool->InactiveCount(), 1u);
}

TEST_F(PoolTest, SimplePoolWrongTypeLeavesTheNewCopyOutsideBothLists) {
    auto* pool = MakePool<SimplePool>();
    pool->SetTemplate(Template("Coin"));
    pool->Init(0);
    // The template has no such component. One child beside two empty lists shows that the copy was
    // made before the lookup failed and was then recorded in neither list.
    EXPECT_EQ(pool->TryGet<Unrelated>(), nullptr);
    EXPECT_EQ(pool->GetGameObject()->Children().size(), 1u);
    EXPECT_EQ(pool->InactiveCount(), 0u);
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(PoolTest, SimplePoolAddsCopiesOnEveryInit) {
    auto* pool = MakePool<SimplePool>();
    pool->SetTemplate(Template("Coin"));
    pool->Init(2);
    // Init adds to the free copies and does not fill up to the given count: 2 + 1 = 3.
    pool->Init(1);
    EXPECT_EQ(pool->InactiveCount(), 3u);
}

TEST_F(PoolTest, NamedPoolMakesUnprewarmedCopiesOnDemandNamedLikeTheTemplate) {
    auto* pool = MakePool<NamedObjectsPool>();
    pool->SetTemplates({Template("Coin"), Template("Gem")});
    EXPECT_EQ(pool->TryGet<Coin>("Gem"), nullptr);  // before Init
    pool->Init({{"Coin", 1}});
    EXPECT_EQ(pool->InactiveCount("Coin"), 1u);
    EXPECT_EQ(pool->InactiveCount("Gem"), 0u);

    Coin* gem = pool->TryGet<Coin>("Gem");
    ASSERT_NE(gem, nullptr);
    // The copy bears the template's exact name, without a suffix. Release relies on that name, as
    // the next test shows.
    EXPECT_EQ(gem->GetGameObject()->GetName(), "Gem");
    // An unknown template name throws after Init, whereas any request before Init just returns
    // null.
    EXPECT_THROW(pool->TryGet<Coin>("Ruby"), std::out_of_range);
}

TEST_F(PoolTest, NamedPoolLosesTrackOfARenamedCopyAndOfRepeatedReleases) {
    auto* pool = MakePool<NamedObjectsPool>();
    pool->SetTemplates({Template("Coin")});
    pool->Init({{"Coin", 2}});
    Engine::GameObject* kept = pool->TryGet<Engine::GameObject>("Coin");
    Engine::GameObject* renamed = pool->TryGet<Engine::GameObject>("Coin");
    renamed->SetName("Shiny coin");

    // Release finds the list by the object's name. No template is called "Shiny coin", so the copy
    // stays switched on and both copies still count as active.
    pool->Release(renamed);
    EXPECT_TRUE(renamed->IsActiveSelf());
    EXPECT_EQ(pool->ActiveCount("Coin"), 2u);

    pool->Release(kept);
    pool->Release(kept);
    EXPECT_EQ(pool->InactiveCount("Coin"), 1u);
    // The one still counted is the renamed copy, which cannot leave the active list under its new
    // name.
    EXPECT_EQ(pool->ActiveCount("Coin"), 1u);
}

TEST_F(PoolTest, TypesPoolHandsOutInactiveCopiesMarkedAlive) {
    auto* pool = MakePool<TypesPool>();
    // Badge and BadgeAgain carry the same component type and the first one listed is kept, so
    // swapping them would change the name expected below.
    pool->SetPrototypes({Template("Badge"), Template("BadgeAgain"), Template("Label")});
    pool->Init(0);  // records the templates, makes no copy
    EXPECT_EQ(pool->GetGameObject()->Children().size(), 0u);

    Badge* badge = pool->Get<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetGameObject()->GetName(), "Badge");  // the duplicate type's template was skipped
    EXPECT_FALSE(badge->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(badge->IsAlive());
    EXPECT_NE(pool->Get<Label>(), nullptr);

    // Switched on by hand, because a copy that was still inactive would prove nothing about
    // Release switching it off.
    badge->GetGameObject()->SetActive(true);
    pool->Release(badge);
    EXPECT_FALSE(badge->IsAlive());
    EXPECT_FALSE(badge->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pool->ActiveCount(typeid(Badge)), 0u);
    EXPECT_EQ(pool->InactiveCount(typeid(Badge)), 1u);
}

TEST_F(PoolTest, TypesPoolReportsStrayReleasesAndDestroysOnlyStrangers) {
    auto* pool = MakePool<TypesPool>();
    pool->SetPrototypes({Template("Badge")});
    pool->Init(1);
    Badge* badge = pool->Get<Badge>();
    pool->Release(badge);

    // Emptied just before the second release, so the error found next can come only from that
    // call.
    _host.GetLog().Clear();
    pool->Release(badge);  // already free: reported, kept
    EXPECT_TRUE(_host.GetLog().Contains(Engine::LogLevel::Error,
                                        "An attempt to release entity which is not under control of the pool: Badge"));
    // Destruction takes effect at the end of a frame, so the badge must outlast one step to show
    // that it was not queued for it.
    _host.StepFrames(1);
    EXPECT_EQ(badge->GetGameObject()->GetComponent<Badge>(), badge);
    EXPECT_EQ(pool->InactiveCount(typeid(Badge)), 1u);

    auto* strangerObject = Engine::GameObject::Create("Stranger");
    auto* stranger = strangerObject->AddComponent<Badge>();
    // The reference can still be asked whether the component lives after the raw pointer has
    // become invalid.
    Engine::Ref<Badge> strangerRef(stranger);
    pool->Release(stranger);
    // The message ends with the object's name, so the earlier entry about Badge cannot satisfy
    // this check.
    EXPECT_TRUE(_host.GetLog().Contains(Engine::LogLevel::Error,
                                        "An attempt to release entity which is not under control of the pool: Stranger"));
    _host.StepFrames(1);
    EXPECT_FALSE(strangerRef.IsAlive());  // the component goes, its object stays
    EXPECT_NE(_host.GetRuntime().FindByPath("Stranger"), nullptr);
}

TEST_F(PoolTest, PlainPoolNamesItsHolderAfterItselfWhenUnnamed) {
    // The constructor makes the copies itself, so no Init call follows; leaving out the third
    // argument selects the default holder name.
    SimplePlainObjectPool pool(Template("Coin"), 1);
    ASSERT_NE(pool.Holder(), nullptr);
    EXPECT_EQ(pool.Holder()->GetName(), "SimplePlainObjectPool");
    Engine::GameObject* copy = pool.TryGet<Engine::GameObject>();
    pool.Release(copy);
    pool.Release(copy);
    EXPECT_EQ(pool.InactiveCount(), 1u);
}

TEST_F(PoolTest, PoolsReadTheirTemplatesFromAuthoredFields) {
    // The scene names the pools in $type, so they have to be registered before LoadScene runs.
    auto& types = Engine::TypeRegistry::Global();
    types.Register<SimplePool>("Brask.SimplePool");
    types.Register<NamedObjectsPool>("Brask.NamedObjectsPool");
    types.Register<TypesPool>("Brask.TypesPool");
    _host.WriteContent("scenes/Pools.json", R"({"objects": [
        {"name": "Simple", "components": [{"$type": "Brask.SimplePool", "fields": {"_template": "Coin"}}]},
        {"name": "Named", "components": [{"$type": "Brask.NamedObjectsPool", "fields": {"_templates": ["Coin", null, "Gem"]}}]},
        {"name": "Types", "components": [{"$type": "Brask.TypesPool", "fields": {"_prototypes": ["Badge"]}}]}]})");
    _host.GetRuntime().LoadScene("Pools");
    auto* simple = _host.GetRuntime().FindByPath("Simple")->GetComponent<SimplePool>();
    auto* named = _host.GetRuntime().FindByPath("Named")->GetComponent<NamedObjectsPool>();
    auto* typed = _host.GetRuntime().FindByPath("Types")->GetComponent<TypesPool>();
    simple->Init(1);
    EXPECT_NE(simple->TryGet<Coin>(), nullptr);
    // The null entry of the authored list is kept, which makes three and not two.
    EXPECT_EQ(named->Prototypes().size(), 3u);
    // An empty list of counts still opens the pool; Gem is then made on the first request.
    named->Init({});
    EXPECT_NE(named->TryGet<Coin>("Gem"), nullptr);
    typed->Init(1);
    EXPECT_NE(typed->Get<Badge>(), nullptr);
}

}  // namespace PoolTestsLocal
