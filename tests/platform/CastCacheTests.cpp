#include <vector>

#include <gtest/gtest.h>

#include "platform/core/CastCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestHost.h"

namespace CastCacheTestsLocal {

class ISeen {
public:
    virtual ~ISeen() = default;
    virtual int Id() const = 0;
};

class IListed {
public:
    virtual ~IListed() = default;
};

class Seen : public Engine::Component, public IListed, public ISeen {
public:
    int id = 0;
    int Id() const override { return id; }
};

class Unseen : public Engine::Component, public IListed {};

// The casts follow the list slot by slot: a changed slot, a freed object and
// an object that is not the target type.
TEST(CastCacheTest, ListCastsFollowTheirSlots) {
    Tests::TestHost host;
    auto* a = Engine::GameObject::Create("A")->AddComponent<Seen>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<Seen>();
    auto* u = Engine::GameObject::Create("U")->AddComponent<Unseen>();
    a->id = 1;
    b->id = 2;
    Engine::CastList<IListed, ISeen> casts;
    std::vector<IListed*> list{a, u, b};
    EXPECT_EQ(casts.Of(list), (std::vector<ISeen*>{a, nullptr, b}));
    list = {b, a};
    EXPECT_EQ(casts.Of(list), (std::vector<ISeen*>{b, a}));
    Engine::Destroy(b->GetGameObject());
    host.StepFrames(1);
    auto* c = Engine::GameObject::Create("C")->AddComponent<Unseen>();
    list = {c, a};
    EXPECT_EQ(casts.Of(list), (std::vector<ISeen*>{nullptr, a}));
    list.clear();
    EXPECT_TRUE(casts.Of(list).empty());
}

TEST(CastCacheTest, OneCastFollowsItsObject) {
    Tests::TestHost host;
    auto* a = Engine::GameObject::Create("A")->AddComponent<Seen>();
    auto* u = Engine::GameObject::Create("U")->AddComponent<Unseen>();
    Engine::CastCache<ISeen> cast;
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(u)), nullptr);
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(nullptr)), nullptr);
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(a)), a);
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(a)), a);
    Engine::Destroy(a->GetGameObject());
    host.StepFrames(1);
    auto* v = Engine::GameObject::Create("V")->AddComponent<Unseen>();
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(v)), nullptr)
        << "a new object, even where the freed one lived, is cast afresh";
}

}  // namespace CastCacheTestsLocal
