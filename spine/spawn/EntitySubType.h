#pragma once

namespace Tundralis::EntitiesSpawnSystem {

// Base of the entity sub-type classes (enemy types, simple object types): a
// resolver picks the template to instantiate by the sub-type's class.
class EntitySubType {
public:
    virtual ~EntitySubType() = default;
};

}  // namespace Tundralis::EntitiesSpawnSystem
