#pragma once

#include <string>

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One content setting of a scavenge level; it names the class that applies
// it when the scavenge scene starts (made through the type registry).
class IScavengeSetting {
public:
    virtual ~IScavengeSetting() = default;
    virtual std::string HandlerType() const = 0;
    // Its authored fields.
    virtual void ReadFields(const Engine::FieldReader& fields) = 0;
};

}  // namespace Tundralis
