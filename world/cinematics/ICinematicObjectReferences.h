#pragma once

#include <string>

namespace Tundralis::Gameplay {

// The scene objects one cinematic's timeline is bound to.
class ICinematicObjectReferences {
public:
    virtual ~ICinematicObjectReferences() = default;
    virtual std::string CinematicId() const = 0;
};

}  // namespace Tundralis::Gameplay
