/*
 * Reads from data which kind of contact counts, then fires the inherited trigger when the player
 * makes that contact. The three engine callbacks all pass through OnContact, which holds the
 * filtering.
 */
#include "world/camera/CollisionTriggerPoint.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "world/camera/PlayerColliders.h"

namespace Tundralis::Gameplay {

namespace {

using EntryType = CollisionTriggerPoint::CollisionTriggerEntryType;

// Serves both spellings in data: numbers are matched against the enum value and strings against
// the name. A new entry type needs a row here to be readable.
constexpr struct {
    EntryType type;
    const char* name;
} EntryTypeNames[] = {
    {EntryType::OnEnter, "OnEnter"},
    {EntryType::OnExit, "OnExit"},
    {EntryType::OnStay, "OnStay"},
};

}  // namespace

void CollisionTriggerPoint::ReadFields(Engine::FieldReader& fields) {
    TriggerPoint::ReadFields(fields);
    const nlohmann::json* raw = fields.Raw("entryType");
    // An absent field is allowed and leaves entryType at its current value.
    if (raw == nullptr) return;
    if (raw->is_number_integer()) {
        const int value = raw->get<int>();
        for (const auto& entry : EntryTypeNames)
            if (static_cast<int>(entry.type) == value) {
                entryType = entry.type;
                return;
            }
        fields.Fail("entryType", "unknown entry type " + std::to_string(value));
    }
    if (raw->is_string()) {
        const std::string name = raw->get<std::string>();
        for (const auto& entry : EntryTypeNames)
            if (name == entry.name) {
                entryType = entry.type;
                return;
            }
        fields.Fail("entryType", "unknown entry type '" + name + "'");
    }
    fields.Fail("entryType", "expected a number or a name");
}

void CollisionTriggerPoint::OnTriggerEnter(Engine::Collider& other) { OnContact(EntryType::OnEnter, other); }
void CollisionTriggerPoint::OnTriggerStay(Engine::Collider& other) { OnContact(EntryType::OnStay, other); }
void CollisionTriggerPoint::OnTriggerExit(Engine::Collider& other) { OnContact(EntryType::OnExit, other); }

// A point set to OnExit ignores enter and stay contacts. One set to OnStay calls the trigger for
// each stay callback from the player, not once per visit.
void CollisionTriggerPoint::OnContact(EntryType contact, const Engine::Collider& other) {
    if (contact != entryType || !PlayerColliders::HasCharacterController(other)) return;
    CallTrigger();
}

}  // namespace Tundralis::Gameplay
