#pragma once

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// What a base level or a base-level upgrade item unlocks (authored as {"$type", "fields"}).
class IBaseLevelUnlock {
public:
    virtual ~IBaseLevelUnlock() = default;
    virtual void ReadFields(const Engine::FieldReader& fields) = 0;
};

}  // namespace Tundralis
