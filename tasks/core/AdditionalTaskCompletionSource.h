#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class FieldReader;
}

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Tasks {

// An extra condition authored on a task; all of a task's sources together
// complete it. Kinds are chosen by data ("$type") and registered as
// AdditionalTaskCompletionSource.
class AdditionalTaskCompletionSource {
public:
    virtual ~AdditionalTaskCompletionSource() = default;

    virtual bool IsCompleted(IModelsHolder* models) const = 0;

    // The kind's authored fields.
    virtual void ReadFields(Engine::FieldReader& fields);

    // An array of {"$type": "<registered kind>", "fields": {...}}; null
    // elements stay empty entries.
    static std::vector<std::unique_ptr<AdditionalTaskCompletionSource>> ReadList(const Engine::FieldReader& fields,
                                                                                 std::string_view field);
};

}  // namespace Tundralis::Gameplay::Tasks
