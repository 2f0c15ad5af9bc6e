/*
 * Gives the platform's behaviour-tree composites, decorators and leaves, and the tree's owner,
 * their string names in a type registry. It holds no state of its own; everything goes into the
 * registry passed in.
 */
#include "platform/bt/RegisterPlatformBtTypes.h"

#include "platform/bt/BtComposite.h"
#include "platform/bt/BtDecorator.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/BtStandardTasks.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

// The strings stand apart from the C++ names, so renaming a class leaves them unchanged.
void RegisterPlatformBtTypes(TypeRegistry& types) {
    types.Register<BtSequence>("Engine.BT.Sequence");
    types.Register<BtSelector>("Engine.BT.Selector");
    types.Register<BtInverter>("Engine.BT.Inverter");
    types.Register<BtRepeat>("Engine.BT.Repeat");
    types.Register<BtWait>("Engine.BT.Wait");
    types.Register<BtSetBool>("Engine.BT.SetBool");
    types.Register<BtSendEvent>("Engine.BT.SendEvent");
    types.Register<BtCheckBool>("Engine.BT.CheckBool");
    types.Register<BehaviourTreeOwner>("Engine.BehaviourTree");
}

}  // namespace Engine
