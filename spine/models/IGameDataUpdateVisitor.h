#pragma once

#include "framework/save/Version.h"

namespace Tundralis {

class ModelDataBase;

// What a model's data needs of the data migration visitor (GameDataUpdateVisitor
// implements it): it visits the data and names the version the data then carries.
class IGameDataUpdateVisitor {
public:
    virtual ~IGameDataUpdateVisitor() = default;
    virtual void Visit(ModelDataBase& modelData) = 0;
    virtual const Brask::Version& CurrentVersion() const = 0;
};

}  // namespace Tundralis
