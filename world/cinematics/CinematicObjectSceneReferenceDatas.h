/*
 * Ties a cinematic's id to its track bindings in one component, which readers reach through
 * ICinematicObjectReferences. Setup or ReadFields must run first; until then the binding list is
 * empty.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "spine/gameplay/ICinematicObjectReferences.h"
#include "world/cinematics/CinematicObjectSceneReferenceData.h"

namespace Tundralis::Gameplay {

// The reference list of one scene cinematic, held by the gameplay scene context.
class CinematicObjectSceneReferenceDatas : public Engine::Component, public ICinematicObjectReferences {
public:
    ENGINE_CLASS(CinematicObjectSceneReferenceDatas, Component)

    std::string CinematicId() const override { return _cinematicId.ToString(); }
    // Gives out the component's own list, not a copy: a later Setup or ReadFields changes what the
    // caller sees and invalidates pointers to its entries.
    const std::vector<CinematicObjectSceneReferenceData>& References() const override { return _references; }
    void Setup(std::string cinematicId, std::vector<CinematicObjectSceneReferenceData> references);

    // `_cinematicId`, `_references` (each `_trackId`, `_sceneReference`).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    SerializableGuid _cinematicId;
    std::vector<CinematicObjectSceneReferenceData> _references;
};

}  // namespace Tundralis::Gameplay
