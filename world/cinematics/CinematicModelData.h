#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// Whether each cinematic of the scene was seen (group 39, shared by every
// scene's cinematic model: each reads and writes only its own ids), one
// boolean per cinematic id under the id itself.
class CinematicModelData final : public ModelDataBase {
public:
    static inline const char* const NotABooleanMessage = "[CinematicModel] Saved value is not a boolean, false used: ";
    static inline const char* const DuplicateIdMessage = "[CinematicModel] Cinematic id used twice in the scene, the first kept: ";

    // One unseen entry per id, in order; a repeated id is logged and the first kept.
    explicit CinematicModelData(const std::vector<std::string>& cinematicIds);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CinematicModel; }
    // False for ids of other scenes.
    bool IsSeen(const std::string& cinematicId) const;
    void UpdateCinematicStatus(const std::string& cinematicId, bool isSeen);
    const Engine::OrderedMap<std::string, bool>& SeenCinematics() const { return _seenCinematics; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Engine::OrderedMap<std::string, bool> _seenCinematics;
};

}  // namespace Tundralis::Gameplay
