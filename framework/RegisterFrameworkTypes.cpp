/*
 * Ties framework classes to the text names under which authored data refers to them, and publishes
 * one method for calls by name. Classes go into the registry the caller passes in, while the
 * method goes into the global method registry. The names are plain literals, independent of the
 * C++ identifiers: after renaming a class, its literal must stay as it is or existing data no
 * longer finds it.
 */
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
    types.Register<SimplePool>("Brask.SimplePool");
    types.Register<NamedObjectsPool>("Brask.NamedObjectsPool");
    types.Register<TypesPool>("Brask.TypesPool");
    types.Register<EffectObjectPool>("Brask.EffectObjectPool");
    types.Register<EffectObjectPoolSettings>("Brask.EffectObjectPoolSettings");
    types.Register<CustomAnimationPlayer>("Brask.CustomAnimationPlayer");
    types.Register<ScaleToSizeAnimation>("Brask.ScaleToSizeAnimation");
    types.Register<AnimationEventsInvoker>("Brask.AnimationEventsInvoker");
    types.Register<SetDefaultAnimationTrigger>("Brask.SetDefaultAnimationTrigger");
    types.Register<Fade_Out_On_Close_By>("Brask.Fade_Out_On_Close_By");
    types.Register<FadeTransition>("Brask.FadeTransition");
    types.Register<InvokeComponentMethodsSMB>("Brask.InvokeComponentMethodsSMB");
    // Called by clip events by name.
    auto& methods = Engine::MethodRegistry::Global();
    // The method registry is global and may outlive `types`, so a later run with a fresh type
    // registry can find the class declared already. The test keeps InvokeEvent from being declared
    // twice.
    if (methods.Declared(typeid(AnimationEventsInvoker)) == nullptr)
        methods.Declare("InvokeEvent", &AnimationEventsInvoker::InvokeEvent);
    types.Register<GuidOwner>("Brask.GuidOwner");
    types.Register<ScreenResolution>("Brask.ScreenResolution");
    types.Register<GizmoBoxDrawer>("Brask.GizmoBoxDrawer");
    types.Register<StartLootDeliveryTask>("Brask.StartLootDeliveryTask");
    // These two state Engine::ScriptableObject as a second template argument, and their names
    // carry the prefix of their own namespace rather than Brask.
    types.Register<Tundralis::VoidEventChannelSO, Engine::ScriptableObject>("Tundralis.VoidEventChannelSO");
    types.Register<Tundralis::BoolPredicate, Engine::ScriptableObject>("Tundralis.BoolPredicate");
}

}  // namespace Brask
