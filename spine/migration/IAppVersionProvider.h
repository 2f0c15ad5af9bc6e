#pragma once

#include <string>

namespace Tundralis {

// What the data migration needs of the publishing SDK's model (PellumoModel
// implements it).
class IAppVersionProvider {
public:
    virtual ~IAppVersionProvider() = default;
    // The application's version text as the engine reports it, such as "1.0.3".
    virtual std::string GetAppVersionInEngineFormat() const = 0;
};

}  // namespace Tundralis
