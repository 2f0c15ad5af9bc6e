/*
 * Declares an expedition requirement that names one upgradable object by its enum id, which is set
 * either by the explicit constructor or by ReadFields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/ExpeditionRequirement.h"
#include "framework/Guid.h"
#include "platform/core/ClassBase.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"

namespace Tundralis::Gameplay {

// That upgradable base object at its maximum level.
class ExpeditionUpgradableObjectRequirement : public ExpeditionRequirement,
                                              public Expeditions::IExpeditionUpgradableObjectRequirement {
public:
    ENGINE_CLASS(ExpeditionUpgradableObjectRequirement, ExpeditionRequirement)
    ExpeditionUpgradableObjectRequirement() = default;
    // Building from an id gives the base a fresh Guid, so two requirements for the same object
    // still differ in identity.
    explicit ExpeditionUpgradableObjectRequirement(UpgradableObjectId id)
        : ExpeditionRequirement(Brask::Guid::NewGuid()), _upgradableObjectId(id) {}
    UpgradableObjectId UpgradableId() const override { return _upgradableObjectId; }
    // "Type {0}, Key:{1}".
    std::string GetLogString() const override;
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    // Holds the enum's zero value after default construction, until ReadFields runs.
    UpgradableObjectId _upgradableObjectId{};
};

}  // namespace Tundralis::Gameplay
