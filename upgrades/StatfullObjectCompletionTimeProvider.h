#pragma once

#include <string>

#include "crafting/ICompletionTimeProvider.h"
#include "platform/core/Object.h"

namespace Tundralis {

class StateChangeableObject;

// A state-changeable object's done time for the skip offer: the object is
// found by its GUID text once; a missing or destroyed one answers 0.
class StatfullObjectCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    explicit StatfullObjectCompletionTimeProvider(const std::string& objectGuid);
    std::int64_t GetCompletionTimeStamp() const override;
    StateChangeableObject* Object() const { return _object.Get(); }

    // The object registered under the GUID text, a story scene's or a spawned one; null when none is.
    static StateChangeableObject* Find(const std::string& objectGuid);

private:
    Engine::Ref<StateChangeableObject> _object;
};

}  // namespace Tundralis
