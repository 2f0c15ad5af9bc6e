#pragma once

#include <string>
#include <vector>

#include "combat/population/DefenseObjectId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A defended building kind's look.
struct DefenseObjectSettings {
    Gameplay::DefenseObjectId _id = Gameplay::DefenseObjectId::HuntressTower;
    std::string _icon;

    Gameplay::DefenseObjectId Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
};

// Each defended building kind's icon; the first entry of an id counts.
class DefenseObjectsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(DefenseObjectsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null for an id without settings.
    const DefenseObjectSettings* Get(Gameplay::DefenseObjectId id) const;
    void SetDefenseObjects(std::vector<DefenseObjectSettings> objects) { _defenseObjects = std::move(objects); }

private:
    std::vector<DefenseObjectSettings> _defenseObjects;
};

}  // namespace Tundralis
