/*
 * Tests how models are looked up by type, how scene components reach them through the bridge, and
 * how a component can itself be a model. MapHolder stands in for the holder and counts the lookups
 * that miss without being expected to. The bridge tests share one component and vary the order in
 * which it starts, the bridge appears and either of them goes away. The last test follows the load
 * events of a component model.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/Routine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "spine/models/ComponentModelBase.h"
#include "spine/models/ComponentsBridgeModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "tests/support/TestHost.h"

namespace SpineTests {
namespace HolderAndBridgeTestsLocal {

using Tundralis::IModel;
using Tundralis::ModelBase;

// A holder of owned models by the type they were registered under.
class MapHolder : public Tundralis::IModelsHolder {
public:
    template <typename As>
    void Register(std::unique_ptr<ModelBase> model) {
        // The pointer is taken before the move in the next line, after which the unique_ptr is
        // empty.
        _order.push_back(model.get());
        _models.emplace(std::type_index(typeid(As)), std::move(model));
    }

    IModel* GetModelByType(std::type_index type, bool nullExpected) override {
        // Finds only the exact type used as the key; a base or derived type of it is a miss.
        auto it = _models.find(type);
        if (it != _models.end()) return it->second.get();
        // A caller that passes nullExpected is merely asking, so its miss is not counted.
        if (!nullExpected) ++missingReports;
        return nullptr;
    }
    bool HasModelOfType(std::type_index type) const override { return _models.contains(type); }
    std::vector<IModel*> EnumerateModels() const override { return {_order.begin(), _order.end()}; }
    float GetProgress() const override { return 1.0f; }

    int missingReports = 0;

private:
    // Owns the models; the list below only points to them and keeps the order of registration,
    // which an unordered map does not.
    std::unordered_map<std::type_index, std::unique_ptr<ModelBase>> _models;
    std::vector<IModel*> _order;
};

class BaseModel : public ModelBase {};
class DerivedModel : public BaseModel {};
class OtherModel : public ModelBase {};

TEST(ModelsHolderTest, LookupIsByTheExactRegisteredType) {
    MapHolder holder;
    // Registered under the base while the object is of the derived type, so the key and the real
    // type differ on purpose.
    holder.Register<BaseModel>(std::make_unique<DerivedModel>());

    EXPECT_TRUE(holder.HasModel<BaseModel>());
    EXPECT_NE(dynamic_cast<DerivedModel*>(holder.Get<BaseModel>()), nullptr);
    EXPECT_FALSE(holder.HasModel<DerivedModel>());
    EXPECT_EQ(holder.Get<DerivedModel>(true), nullptr);
    EXPECT_EQ(holder.missingReports, 0);
    EXPECT_EQ(holder.Get<DerivedModel>(), nullptr);
    // The same lookup as before, but without saying that null is expected, so this one is counted.
    EXPECT_EQ(holder.missingReports, 1);

    // Starts as a valid pointer, so the test can see that a failed TryGet sets it to null and does
    // not leave the old value.
    OtherModel stale;
    OtherModel* other = &stale;
    EXPECT_FALSE(holder.TryGet(other));
    EXPECT_EQ(other, nullptr);
    BaseModel* base = nullptr;
    EXPECT_TRUE(holder.TryGet(base));
    EXPECT_NE(base, nullptr);
    EXPECT_EQ(holder.missingReports, 1);  // TryGet asks first
}

class AccessingComponent : public Tundralis::ModelsAccessibleComponent {};

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        holder.Register<OtherModel>(std::make_unique<OtherModel>());
        object = Engine::GameObject::Create("Entrance");
        component = object->AddComponent<AccessingComponent>();
    }

    // Declared first, so the runtime is there before the constructor creates an object, and is
    // destroyed after the holder.
    Tests::TestHost host;
    MapHolder holder;
    Engine::GameObject* object = nullptr;
    AccessingComponent* component = nullptr;
};

TEST_F(BridgeTest, AComponentStartedBeforeTheBridgeFindsModelsOnceItExists) {
    // The component registers itself in its first frame, though no bridge exists yet; the bridge
    // made below must still serve it.
    host.StepFrames(1);
    EXPECT_TRUE(Tundralis::ComponentsBridgeModel::IsRegistered(*component));

    Tundralis::ComponentsBridgeModel bridge(holder);
    EXPECT_NE(component->GetModel<OtherModel>(), nullptr);
    EXPECT_EQ(component->GetModel<BaseModel>(), nullptr);

    // The holder found first is kept after the bridge is gone.
    bridge.Dispose();
    bridge.Dispose();
    EXPECT_EQ(Tundralis::ComponentsBridgeModel::Get(), nullptr);
    EXPECT_NE(component->GetModel<OtherModel>(), nullptr);
}

TEST_F(BridgeTest, DestroyedComponentIsUnregistered) {
    Tundralis::ComponentsBridgeModel bridge(holder);
    host.StepFrames(1);
    ASSERT_TRUE(Tundralis::ComponentsBridgeModel::IsRegistered(*component));

    Engine::Runtime::Current().Destroy(object);
    // Destruction takes effect as the frame runs, so the entry is gone only after this step.
    host.StepFrames(1);

    // A new component can take the old one's place without a stale entry.
    auto* next = Engine::GameObject::Create("Next")->AddComponent<AccessingComponent>();
    host.StepFrames(1);
    EXPECT_TRUE(Tundralis::ComponentsBridgeModel::IsRegistered(*next));
    EXPECT_NE(next->GetModel<OtherModel>(), nullptr);
    bridge.Dispose();
}

TEST_F(BridgeTest, RegisteringTwiceAttachesOneRetrieval) {
    Tundralis::ComponentsBridgeModel bridge(holder);
    int calls = 0;
    // Added before the bridge's function, so the bridge's comes last and its answer counts.
    component->AddRetriveModels([&calls]() -> Tundralis::IModelsHolder* {
        ++calls;
        return nullptr;
    });
    Tundralis::ComponentsBridgeModel::RegisterComponent(*component);
    Tundralis::ComponentsBridgeModel::RegisterComponent(*component);
    // Both functions run, the test's and then the bridge's, so calls is 1 here.
    EXPECT_EQ(component->InvokeRetriveModels(), &holder);  // the last function answers
    Tundralis::ComponentsBridgeModel::UnRegisterComponent(*component);

    // Only the test's own function is left: a second bridge function would answer the holder.
    EXPECT_EQ(component->InvokeRetriveModels(), nullptr);
    // One call for each of the two invocations; registering and unregistering have left the test's
    // function in place exactly once.
    EXPECT_EQ(calls, 2);
    bridge.Dispose();
}

class FacadeModel : public Tundralis::ComponentModelBase {};
// Does nothing itself; it is only the component that the load routine is started on.
class RoutineRunner : public Engine::Component {};

TEST(ComponentModelTest, LoadCompletesInOnePassWithTheComponentAsTheModel) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("UI");
    auto* facade = object->AddComponent<FacadeModel>();
    auto* runner = object->AddComponent<RoutineRunner>();
    std::vector<std::string> steps;
    // Notes whether the event passes the component itself or some inner model, and whether the
    // data is the shared empty object.
    facade->SubscribeDataLoaded([&](IModel& model, Tundralis::ModelDataBase& data) {
        steps.push_back(std::string("DataLoaded:") + (&model == facade ? "component" : "inner") +
                        (&data == &Tundralis::ModelDataBase::Empty() ? ",empty" : ",own"));
    });
    facade->SubscribeLoaded([&](IModel& model) {
        // The state is read inside the handler, which shows that the model already counts as
        // loaded when the event is raised.
        steps.push_back(std::string("Loaded:") + (&model == facade ? "component" : "inner") +
                        (model.IsLoaded() ? ",loaded" : ",not loaded"));
    });
    EXPECT_FALSE(facade->IsLoaded());

    // No frame is stepped afterwards, so the checks below pass only if the whole load runs within
    // this call.
    Engine::StartRoutine(*runner, facade->Load());

    EXPECT_EQ(steps, (std::vector<std::string>{"DataLoaded:component,empty", "Loaded:component,loaded"}));
    EXPECT_TRUE(facade->IsLoaded());
}

}  // namespace HolderAndBridgeTestsLocal
}  // namespace SpineTests
