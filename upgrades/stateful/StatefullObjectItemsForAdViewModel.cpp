/*
 * Gives the shared advert offer a condition that holds while the object found by GUID is in state
 * 0.
 */
#include "upgrades/stateful/StatefullObjectItemsForAdViewModel.h"

#include "platform/core/Object.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

StatefullObjectItemsForAdViewModel::StatefullObjectItemsForAdViewModel(const StatefulObjectWindowContext& context,
                                                                       ItemId item, int amount,
                                                                       const std::string& objectGuid)
    : ItemsForAdOffer(context, item, amount,
                      [object = Engine::Ref<StateChangeableObject>(StatfullObjectCompletionTimeProvider::Find(objectGuid))] {
                          // The lookup ran once, at construction, but the state is read on each
                          // call; with no object the condition is false.
                          return object && object->CurrentStateIndex() == 0;
                      }) {}

}  // namespace Tundralis
