/*
 * Checks the static registry through which scene objects are found by type together with a numeric
 * id, a GUID, a task id or, for objects without an id, their own identity. Since its entries,
 * pause flag and message listener are shared by the whole process, the fixture resets them before
 * and after each test. Tests include components made on new game objects, look them up or exclude
 * them, and compare the reported messages, whose exact text and order matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace RegistryTests {
namespace TestsLocal {

using Tundralis::SceneObjectsRegistry;
using Tundralis::TaskObjectId;

// Not a component itself, so it can serve as a type key that differs from the object's own class.
class INavmeshUpdater {
public:
    virtual ~INavmeshUpdater() = default;
};
class Destructible : public Engine::Component, public INavmeshUpdater {};
class Collectable : public Engine::Component {};

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        // The listener captures the fixture, so it must be removed before the fixture is gone.
        SceneObjectsRegistry::SetMessageListener([this](const std::string& message) { messages.push_back(message); });
    }
    ~RegistryTest() override {
        // Members are destroyed after this body, messages before host. A listener left in place
        // could write into a dead list while the host is torn down.
        SceneObjectsRegistry::SetMessageListener(nullptr);
        SceneObjectsRegistry::Clear();
        // A pause left on would make removals in later tests do nothing.
        SceneObjectsRegistry::PauseExcluding(false);
    }

    // Each component gets a game object of its own, so the name given here identifies it in the
    // messages.
    template <typename T>
    T* Make(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    Tests::TestHost host;
    std::vector<std::string> messages;
};

TEST_F(RegistryTest, DuplicateGuidKeepsTheFirstAndNamesBothObjects) {
    auto* first = Make<Destructible>("Tree");
    auto* second = Make<Destructible>("Rock");
    SceneObjectsRegistry::IncludeGuidOwner<Destructible>("g-1", first);
    // The newcomer is refused: the message names it first and then the object that keeps the GUID.
    SceneObjectsRegistry::IncludeGuidOwner<Destructible>("g-1", second);

    EXPECT_EQ(messages,
              std::vector<std::string>{"Duplicated GUID g-1 for the object Rock.Another object with same GUID is Tree."});
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<Destructible>("g-1"), first);
    EXPECT_EQ(SceneObjectsRegistry::GetAllGuidOwners<Destructible>(), std::vector<Destructible*>{first});
}

TEST_F(RegistryTest, DuplicatesOfTheOtherMapsKeepTheFirst) {
    auto* first = Make<Destructible>("A");
    auto* second = Make<Destructible>("B");
    SceneObjectsRegistry::Include<Destructible>(7, first);
    SceneObjectsRegistry::Include<Destructible>(7, second);
    SceneObjectsRegistry::IncludeTaskObject<Destructible>(static_cast<TaskObjectId>(3), first);
    SceneObjectsRegistry::IncludeTaskObject<Destructible>(static_cast<TaskObjectId>(3), second);
    SceneObjectsRegistry::IncludeIdLessObject<Destructible>(first);
    // Objects without an id are keyed by their own identity, so a duplicate arises from including
    // the same object again. That is why the message names A twice.
    SceneObjectsRegistry::IncludeIdLessObject<Destructible>(first);

    // The instance id is known only at run time, so the expected text is built from it.
    const std::string identity = std::to_string(first->GetInstanceId());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Duplicated id 7 for the object B.Another object with same id is A.",
                            "Duplicated TASK ID 3 for the object B.Another object with same id is A.",
                            "Duplicated hashCode " + identity + " for the object A.Another object with same hashcode is A.",
                        }));
    EXPECT_EQ(SceneObjectsRegistry::Get<Destructible>(7), first);
    EXPECT_EQ(SceneObjectsRegistry::GetTaskObject<Destructible>(static_cast<TaskObjectId>(3)), first);
    EXPECT_EQ(SceneObjectsRegistry::GetAllIdLess<Destructible>(), std::vector<Destructible*>{first});
}

TEST_F(RegistryTest, RemovingTheLastEntryDropsTheTypesMap) {
    auto* object = Make<Collectable>("Berry");
    SceneObjectsRegistry::IncludeGuidOwner<Collectable>("g", object);
    ASSERT_TRUE(SceneObjectsRegistry::HasGuidOwnersOfType<Collectable>());
    ASSERT_NE(SceneObjectsRegistry::GetGuidOwners<Collectable>(), nullptr);
    // Removing an unknown key is no error: the existing entry stays and no message is sent.
    SceneObjectsRegistry::ExcludeGuidOwner<Collectable>("missing");
    EXPECT_TRUE(SceneObjectsRegistry::HasGuidOwnersOfType<Collectable>());
    SceneObjectsRegistry::ExcludeGuidOwner<Collectable>("g");
    EXPECT_FALSE(SceneObjectsRegistry::HasGuidOwnersOfType<Collectable>());
    // Once its last entry is gone, the type yields null and not an empty map, so callers have to
    // check the pointer.
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwners<Collectable>(), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, TheTypeKeyIsTheOneNamedAtInclusion) {
    auto* object = Make<Destructible>("Log");
    // The template argument decides the key, not the class of the object. A lookup under
    // Destructible therefore finds nothing, although the object is one.
    SceneObjectsRegistry::IncludeIdLessObject<INavmeshUpdater>(object);
    EXPECT_TRUE(SceneObjectsRegistry::GetAllIdLess<Destructible>().empty());
    EXPECT_EQ(SceneObjectsRegistry::GetAllIdLess<INavmeshUpdater>(), std::vector<INavmeshUpdater*>{object});
    SceneObjectsRegistry::IncludeGuidOwner<Destructible>("g", object);
    // The same GUID under another type is a miss, because each type has its own set of keys.
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<Collectable>("g", true), nullptr);
}

TEST_F(RegistryTest, LookupsReportMissingEntriesUnlessExpected) {
    // Passing true declares a miss acceptable: the result is still null, but nothing is reported.
    // TryGetGuidOwner is silent as well and answers false.
    EXPECT_EQ(SceneObjectsRegistry::Get<Collectable>(5, true), nullptr);
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<Collectable>("g", true), nullptr);
    Collectable* owner = nullptr;
    EXPECT_FALSE(SceneObjectsRegistry::TryGetGuidOwner<Collectable>("g", owner));
    EXPECT_TRUE(messages.empty());

    SceneObjectsRegistry::Get<Collectable>(5);
    SceneObjectsRegistry::GetGuidOwner<Collectable>("g");
    SceneObjectsRegistry::GetTaskObject<Collectable>(static_cast<TaskObjectId>(4));
    // This lookup goes across all types, so its message can name none.
    SceneObjectsRegistry::GetFirstTaskObject(static_cast<TaskObjectId>(4));
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Object with id 5 of type Collectable is not found in the registry.",
                            "Object with GUID g of type Collectable is not found in the registry.",
                            "Object with TASK ID 4 of type Collectable is not found in the registry.",
                            "Object with TASK ID 4 is not found in the registry.",
                        }));
}

TEST_F(RegistryTest, SceneSwitchClearsAndIgnoresRemovalsUntilItCompletes) {
    auto* old = Make<Collectable>("Old");
    SceneObjectsRegistry::IncludeGuidOwner<Collectable>("g", old);
    SceneObjectsRegistry::Clear();
    // Follows the order of a scene switch: clear, pause removals, let the new objects register,
    // and allow removals again at the end.
    SceneObjectsRegistry::PauseExcluding(true);
    auto* fresh = Make<Collectable>("New");
    SceneObjectsRegistry::IncludeGuidOwner<Collectable>("g", fresh);
    // Removal is given just the GUID and cannot tell the two objects apart, so without the pause
    // it would drop the new owner of "g".
    SceneObjectsRegistry::ExcludeGuidOwner<Collectable>("g");  // the old scene's object going
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<Collectable>("g"), fresh);
    SceneObjectsRegistry::PauseExcluding(false);
    // With the pause lifted, the very same call now takes effect.
    SceneObjectsRegistry::ExcludeGuidOwner<Collectable>("g");
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<Collectable>("g", true), nullptr);
}

TEST_F(RegistryTest, FirstTaskObjectFollowsTheTypeKeysOrder) {
    auto* collectable = Make<Collectable>("C");
    auto* destructible = Make<Destructible>("D");
    const auto id = static_cast<TaskObjectId>(9);
    // Gives Destructible its type key before Collectable has one. The lookup of id 9 therefore
    // returns the destructible, although the collectable was included under 9 earlier.
    SceneObjectsRegistry::IncludeTaskObject<Destructible>(static_cast<TaskObjectId>(1), destructible);
    SceneObjectsRegistry::IncludeTaskObject<Collectable>(id, collectable);
    SceneObjectsRegistry::IncludeTaskObject<Destructible>(id, destructible);
    EXPECT_EQ(SceneObjectsRegistry::GetFirstTaskObject(id), destructible);
}

TEST_F(RegistryTest, FreedObjectsAreNotHandedOut) {
    auto* object = Make<Collectable>("Gone");
    SceneObjectsRegistry::IncludeGuidOwner<Collectable>("g", object);
    // The entry is never excluded, so the registry itself has to notice that the object is gone.
    // The frame stepped next lets the destruction take effect.
    host.GetRuntime().Destroy(object->GetGameObject());
    host.StepFrames(1);
    Collectable* owner = nullptr;
    EXPECT_FALSE(SceneObjectsRegistry::TryGetGuidOwner<Collectable>("g", owner));
    EXPECT_TRUE(SceneObjectsRegistry::GetAllGuidOwners<Collectable>().empty());
}

}  // namespace TestsLocal
}  // namespace RegistryTests
