#include "framework/RegisterFrameworkTypes.h"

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
    types.Register<GuidOwner, Engine::Component>("Brask.GuidOwner");
    types.Register<ScreenResolution, Engine::Component>("Brask.ScreenResolution");
    types.Register<GizmoBoxDrawer, Engine::Component>("Brask.GizmoBoxDrawer");
    types.Register<StartLootDeliveryTask, Engine::Component>("Brask.StartLootDeliveryTask");
    types.Register<Tundralis::VoidEventChannelSO, Engine::ScriptableObject>("Tundralis.VoidEventChannelSO");
    types.Register<Tundralis::BoolPredicate, Engine::ScriptableObject>("Tundralis.BoolPredicate");
}

}  // namespace Brask
