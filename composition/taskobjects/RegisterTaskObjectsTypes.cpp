/*
 * Enters the two component classes of the task locks in the type registry, each under the
 * namespace-qualified name that data refers to it by.
 */
#include "composition/taskobjects/RegisterTaskObjectsTypes.h"

#include "composition/taskobjects/IndependentSceneObject.h"
#include "composition/taskobjects/ObjectTaskLocker.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterTaskObjectsTypes(Engine::TypeRegistry& types) {
    types.Register<ObjectTaskLocker>("Tundralis.ObjectTaskLocker");
    types.Register<IndependentSceneObject>("Tundralis.IndependentSceneObject");
}

}  // namespace Tundralis
