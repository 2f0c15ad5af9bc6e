/*
 * Loads one loot hunt from its asset fields and answers two questions about it: whether it may
 * follow the event before it, and which requirement carries a given id. The unlock requirement and
 * the scavenge requirements are polymorphic, so a type name in the data picks the class and the
 * new object then reads its own fields. The unlock test asks the models holder at each call, so no
 * player progress is kept here.
 */
#include "scavenges/huntress/HuntressScavengeEvent.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/IProgressableLevels.h"
#include "framework/TextFormat.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/kinds/ProgressableId.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

namespace {

// {"$type": registered class, "fields": {...}}; an unknown class fails the read naming the field.
template <typename Base>
std::unique_ptr<Base> HuntressEventReadTyped(const Engine::FieldReader& element, const std::string& label) {
    std::unique_ptr<Base> item;
    try {
        item = Engine::TypeRegistry::Global().Create<Base>(element.String("$type"));
    } catch (const Engine::TypeError& error) {
        element.Fail(label, error.what());
    }
    // Relies on Fail above leaving by exception: after a failed Create, item would still be null
    // here.
    item->ReadFields(element.Child("fields"));
    return item;
}

}  // namespace

bool HuntressScavengeEvent::ProgressableLevelUnlockRequirement::IsUnlocked(IModelsHolder& models) const {
    const auto* levels = FindModel<IProgressableLevels>(models);
    // Without a levels model the progressable counts as level 1, so a required level of 1 passes
    // and 2 does not.
    const int level = levels != nullptr ? levels->GetCurrentLevel(static_cast<ProgressableId>(_progressableId)) : 1;
    return level >= _requiredLevel;
}

void HuntressScavengeEvent::ProgressableLevelUnlockRequirement::ReadFields(const Engine::FieldReader& fields) {
    _progressableId = static_cast<int>(
        EnumField::Read(fields, "_progressableId", static_cast<ProgressableId>(_progressableId)));
    _requiredLevel = fields.Int("_requiredLevel", _requiredLevel);
}

void HuntressScavengeEvent::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _id = SerializableGuid::FromString(fields.String("_id"));
    _scavengeEventName = fields.String("_scavengeEventName", _scavengeEventName);
    _scavengePrice = fields.Int("_scavengePrice", _scavengePrice);
    _scavengeDuration = fields.Long("_scavengeDuration", _scavengeDuration);
    // Cleared first, so a second read with the field absent or explicitly null ends without a
    // requirement instead of keeping the earlier one.
    _unlockRequirement.reset();
    if (const nlohmann::json* raw = fields.Raw("_unlockRequirement"); raw != nullptr && !raw->is_null())
        _unlockRequirement = HuntressEventReadTyped<UnlockRequirement>(fields.Child("_unlockRequirement"), "_unlockRequirement");
    _resourcesToCollect = Gameplay::Tasks::ItemPairFields::ReadPairs(fields, "_resourcesToCollect");
    // Emptied first so that reading again replaces the list. The index goes into the label: an
    // unknown class in the third element is reported under _scavengeRequirements[2].
    _scavengeRequirements.clear();
    const size_t count = fields.ArraySize("_scavengeRequirements");
    for (size_t i = 0; i < count; ++i)
        _scavengeRequirements.push_back(HuntressEventReadTyped<Gameplay::Expeditions::IExpeditionRequirement>(
            fields.Element("_scavengeRequirements", i), "_scavengeRequirements[" + std::to_string(i) + "]"));
}

bool HuntressScavengeEvent::CanUnlockScavengeEvent(IModelsHolder& models) const {
    return _unlockRequirement == nullptr || _unlockRequirement->IsUnlocked(models);
}

const Gameplay::Expeditions::IExpeditionRequirement& HuntressScavengeEvent::GetRequirementWithId(const Brask::Guid& id) const {
    for (const auto& requirement : _scavengeRequirements) {
        if (requirement == nullptr) continue;
        Brask::Guid own;
        const auto& text = requirement->RequirementId().Value;
        // Compares parsed GUIDs, not their text. A requirement whose id is missing or does not
        // parse is passed over and does not end the search.
        if (text.has_value() && Brask::Guid::TryParse(*text, own) && own == id) return *requirement;
    }
    throw std::out_of_range(Brask::TextFormat::Format(NoRequirementMessage, id.ToString()));
}

// Leaves the unlock requirement and the scavenge requirements untouched; those go in through
// SetUnlockRequirement and AddRequirement.
void HuntressScavengeEvent::Setup(SerializableGuid id, std::string name, int price, std::int64_t duration,
                                  std::vector<ItemTypeAmountPair> resources) {
    _id = std::move(id);
    _scavengeEventName = std::move(name);
    _scavengePrice = price;
    _scavengeDuration = duration;
    _resourcesToCollect = std::move(resources);
}

}  // namespace Tundralis
