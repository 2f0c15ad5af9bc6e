#include "framework/RegisterFrameworkTypes.h"

#include "framework/animation/AnimationEventsInvoker.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/animation/FadeTransition.h"
#include "framework/animation/Fade_Out_On_Close_By.h"
#include "framework/animation/InvokeComponentMethodsSMB.h"
#include "framework/animation/ScaleToSizeAnimation.h"
#include "framework/animation/SetDefaultAnimationTrigger.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/MethodRegistry.h"

#include "framework/channels/BoolPredicate.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "framework/scene/GizmoBoxDrawer.h"
#include "framework/scene/GuidOwner.h"
#include "framework/scene/ScreenResolution.h"
#include "framework/scene/StartLootDeliveryTask.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace Brask {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.Register<SimplePool, Engine::Component>("Brask.SimplePool");
    types.Register<NamedObjectsPool, Engine::Component>("Brask.NamedObjectsPool");
    types.Register<TypesPool, Engine::Component>("Brask.TypesPool");
    types.Register<EffectObjectPool, Engine::Component>("Brask.EffectObjectPool");
    types.Register<EffectObjectPoolSettings, Engine::ScriptableObject>("Brask.EffectObjectPoolSettings");
    types.Register<CustomAnimationPlayer, Engine::Component>("Brask.CustomAnimationPlayer");
    types.Register<ScaleToSizeAnimation, Engine::Component>("Brask.ScaleToSizeAnimation");
    types.Register<AnimationEventsInvoker, Engine::Component>("Brask.AnimationEventsInvoker");
    types.Register<SetDefaultAnimationTrigger, Engine::Component>("Brask.SetDefaultAnimationTrigger");
    types.Register<Fade_Out_On_Close_By, Engine::Component>("Brask.Fade_Out_On_Close_By");
    types.Register<FadeTransition, Engine::Component>("Brask.FadeTransition");
    types.Register<InvokeComponentMethodsSMB, Engine::StateMachineBehaviour>("Brask.InvokeComponentMethodsSMB");
    // Called by clip events by name.
    auto& methods = Engine::MethodRegistry::Global();
    if (methods.Declared(typeid(AnimationEventsInvoker)) == nullptr)
        methods.Declare("InvokeEvent", &AnimationEventsInvoker::InvokeEvent);
    types.Register<GuidOwner, Engine::Component>("Brask.GuidOwner");
    types.Register<ScreenResolution, Engine::Component>("Brask.ScreenResolution");
    types.Register<GizmoBoxDrawer, Engine::Component>("Brask.GizmoBoxDrawer");
    types.Register<StartLootDeliveryTask, Engine::Component>("Brask.StartLootDeliveryTask");
    types.Register<Tundralis::VoidEventChannelSO, Engine::ScriptableObject>("Tundralis.VoidEventChannelSO");
    types.Register<Tundralis::BoolPredicate, Engine::ScriptableObject>("Tundralis.BoolPredicate");
}

}  // namespace Brask
