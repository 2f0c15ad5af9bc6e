/*
 * A base template for requirements made of an enumeration key and a 32-bit value: it gives them
 * storage, accessors and a log line, while a derived class supplies the type name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/ExpeditionRequirement.h"
#include "framework/EnumTraits.h"
#include "framework/Guid.h"
#include "framework/TextFormat.h"
#include "platform/core/ClassBase.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"

namespace Tundralis::Gameplay {

// A requirement of a key (an enumeration) and a value. One made in code gets
// a fresh random id.
template <typename Key>
class RequirementWithValue : public ExpeditionRequirement, public Expeditions::IRequirementWithValue<Key> {
public:
    ENGINE_CLASS(RequirementWithValue, ExpeditionRequirement)
    RequirementWithValue() = default;
    // The default constructor, by contrast, passes no id to the base and leaves a
    // value-initialised key and the value 0.
    RequirementWithValue(Key key, std::int32_t value)
        : ExpeditionRequirement(Brask::Guid::NewGuid()), _requirementKey(key), _value(value) {}

    Key RequirementKey() const override { return _requirementKey; }
    std::int32_t Value() const override { return _value; }
    // "Type {0}, Key:{1}, Value:{2}".
    std::string GetLogString() const override {
        // With type name T, key name K and value 3 this gives "Type T, Key:K, Value:3".
        return Brask::TextFormat::Format("Type {0}, Key:{1}, Value:{2}", TypeName(), std::string(Brask::EnumName(_requirementKey)),
                                         _value);
    }

protected:
    virtual std::string TypeName() const = 0;
    Key _requirementKey{};
    std::int32_t _value = 0;
};

}  // namespace Tundralis::Gameplay
