/*
 * Loads a segment's price, requirements and rewards, and finds or renumbers requirements by id.
 * Both lists go through one template that creates each element from its class name and lets it
 * read its own fields.
 */
#include "expeditions/goals/ExpeditionSegmentInfoData.h"

#include <string>

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay {

namespace {

template <typename Base>
std::vector<std::unique_ptr<Base>> ReadTyped(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<std::unique_ptr<Base>> items;
    const size_t count = fields.ArraySize(field);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader element = fields.Element(field, i);
        // Names the failing element in the error, for example "_segmentRewards[2]" for the third
        // reward.
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        std::unique_ptr<Base> item;
        try {
            item = Engine::TypeRegistry::Global().Create<Base>(element.String("$type"));
        } catch (const Engine::TypeError& error) {
            // The item is still null here, so the dereference below relies on Fail not returning.
            fields.Fail(label, error.what());
        }
        item->ReadFields(element.Child("fields"));
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

void ExpeditionSegmentInfoData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _startSegmentPrice = fields.Int("_startSegmentPrice", _startSegmentPrice);
    // The list is replaced only once ReadTyped has returned, so an exception inside it leaves the
    // former requirements in place, though the price has already changed.
    _segmentRequirements = ReadTyped<ExpeditionRequirement>(fields, "_segmentRequirements");
    _segmentRewards = ReadTyped<ExpeditionReward>(fields, "_segmentRewards");
}

const ExpeditionRequirement& ExpeditionSegmentInfoData::GetRequirementWithId(const Brask::Guid& id) const {
    for (const auto& requirement : _segmentRequirements)
        if (requirement != nullptr && requirement->RequirementId() == id) return *requirement;
    throw std::out_of_range(Brask::TextFormat::Format(NoRequirementMessage, id.ToString()));
}

void ExpeditionSegmentInfoData::SetupGuidsForRequirements() {
    // Ids already set are replaced too, so an id kept elsewhere no longer finds its requirement
    // afterwards.
    for (const auto& requirement : _segmentRequirements)
        if (requirement != nullptr) requirement->SetRequirementId(SerializableGuid::FromGuid(Brask::Guid::NewGuid()));
}

}  // namespace Tundralis::Gameplay
