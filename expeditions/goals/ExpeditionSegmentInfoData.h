/*
 * Declares the asset that owns a segment's price, requirements and rewards. Requirements can be
 * reached directly as a list, or through the requirements-list interface by index and by id. The
 * index route answers a bad position with null, while the id route throws when nothing matches.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "expeditions/goals/ExpeditionRequirement.h"
#include "expeditions/goals/ExpeditionReward.h"
#include "framework/Guid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"

namespace Tundralis::Gameplay {

// A segment's price, requirements and rewards (designer asset).
class ExpeditionSegmentInfoData : public Engine::ScriptableObject, public Expeditions::IExpeditionRequirementsList {
public:
    ENGINE_CLASS(ExpeditionSegmentInfoData, ScriptableObject)
    using Requirements = std::vector<std::unique_ptr<ExpeditionRequirement>>;
    using Rewards = std::vector<std::unique_ptr<ExpeditionReward>>;
    static inline const char* const NoRequirementMessage = "There is no requirement for id {0}";

    // Lists of {"$type": registered class, "fields": {...}}.
    void ReadFields(Engine::FieldReader& fields) override;

    std::int32_t StartSegmentPrice() const { return _startSegmentPrice; }
    const Requirements& SegmentRequirements() const { return _segmentRequirements; }
    // Gives direct write access to the owned list; changing it can invalidate pointers and
    // references obtained from the lookups below.
    Requirements& SegmentRequirements() { return _segmentRequirements; }
    const Rewards& SegmentRewards() const { return _segmentRewards; }
    Rewards& SegmentRewards() { return _segmentRewards; }

    // The first requirement of that id; std::out_of_range with the message above when none.
    const ExpeditionRequirement& GetRequirementWithId(const Brask::Guid& id) const;
    // IExpeditionRequirementsList
    std::size_t RequirementsCount() const override { return _segmentRequirements.size(); }
    // Null stands both for an index past the end and for an empty slot, which RequirementsCount
    // still counts.
    const Expeditions::IExpeditionRequirement* RequirementAt(std::size_t index) const override {
        return index < _segmentRequirements.size() ? _segmentRequirements[index].get() : nullptr;
    }
    // Same search as GetRequirementWithId, returned as the interface type, so it also throws
    // std::out_of_range for an unknown id.
    const Expeditions::IExpeditionRequirement& FindRequirementWithId(const Brask::Guid& id) const override {
        return GetRequirementWithId(id);
    }
    // Authoring: a new random id for every requirement.
    void SetupGuidsForRequirements();

private:
    std::int32_t _startSegmentPrice = 0;
    // Sole owner of the requirements: a reload destroys the old ones.
    Requirements _segmentRequirements;
    Rewards _segmentRewards;
};

}  // namespace Tundralis::Gameplay
