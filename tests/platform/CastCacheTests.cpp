#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/CastCache.h"
#include "platform/core/ClassCast.h"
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


// Puts the interface behind a different number of other bases per class, so
// that each class has its own offset to it.
template <int Pad>
class Padding {
public:
    virtual ~Padding() = default;
    long pad[Pad] = {};
};

template <int N>
class SeenAfter : public Engine::Component, public Padding<N + 1>, public ISeen {
public:
    int Id() const override { return N; }
};

template <int N>
class UnseenNumber : public Engine::Component, public Padding<N + 1> {};

template <int... N>
std::vector<std::pair<Engine::Component*, int>> MakeSeen(Engine::GameObject& object, std::integer_sequence<int, N...>) {
    std::vector<std::pair<Engine::Component*, int>> made;
    ((made.emplace_back(object.AddComponent<SeenAfter<N>>(), N),
      made.emplace_back(object.AddComponent<UnseenNumber<N>>(), -1)),
     ...);
    return made;
}

// Each class keeps its own answer: one without the interface asked after one
// with it, classes whose interface sits elsewhere, and more classes than the
// table keeps (those past it are cast each time, to the same answers).
TEST(CastCacheTest, ClassCastAnswersPerClass) {
    Tests::TestHost host;
    auto* seen = Engine::GameObject::Create("A")->AddComponent<Seen>();
    auto* unseen = Engine::GameObject::Create("U")->AddComponent<Unseen>();
    seen->id = 7;
    Engine::Component* asked = seen;
    ASSERT_EQ(Engine::ClassCast<ISeen>(asked), static_cast<ISeen*>(seen));
    EXPECT_EQ(Engine::ClassCast<ISeen>(asked)->Id(), 7);
    asked = unseen;
    EXPECT_EQ(Engine::ClassCast<ISeen>(asked), nullptr) << "a class without the interface after one with it";
    EXPECT_EQ(Engine::ClassCast<ISeen>(static_cast<Engine::Component*>(nullptr)), nullptr);
    const Engine::Component* constant = seen;
    EXPECT_EQ(Engine::ClassCast<const ISeen>(constant), static_cast<const ISeen*>(seen));

    Engine::GameObject* many = Engine::GameObject::Create("Many");
    const auto made = MakeSeen(*many, std::make_integer_sequence<int, 48>{});
    for (int round = 0; round < 2; ++round) {
        for (const auto& [component, id] : made) {
            ISeen* cast = Engine::ClassCast<ISeen>(component);
            ASSERT_EQ(cast, dynamic_cast<ISeen*>(component)) << "class " << id << ", round " << round;
            if (cast != nullptr) {
                EXPECT_EQ(cast->Id(), id);
            }
        }
    }
    EXPECT_EQ(Engine::ClassCast<ISeen>(asked), nullptr);
}

}  // namespace CastCacheTestsLocal
