#pragma once

#include <string>
#include <vector>

namespace Tundralis::Gameplay {

class CinematicObjectSceneReferenceData;

// The scene objects one cinematic's timeline is bound to, by track identifier
// (CinematicObjectSceneReferenceDatas implements it).
class ICinematicObjectReferences {
public:
    virtual ~ICinematicObjectReferences() = default;
    virtual std::string CinematicId() const = 0;
    virtual const std::vector<CinematicObjectSceneReferenceData>& References() const = 0;
};

}  // namespace Tundralis::Gameplay
