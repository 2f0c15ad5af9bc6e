/*
 * Adds up what breakable objects can drop and writes the sums to the log once, from Start.
 * ReadFields or Set must have supplied the areas, the resource list and the level limit before
 * that. Calculate makes one record in _saveItems per list entry, walks the areas' objects and
 * their drops, prints a line per area and ends with the totals; SavedItems gives the records
 * afterwards.
 */
#include "player/destructibles/ResourcesCalculator.h"

#include <string>

#include "framework/EnumTraits.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/destructibles/DestructibleObject.h"

namespace Tundralis::Gameplay {

namespace {

template <typename Field>
std::string Line(const std::vector<ResourcesCalculator::ItemConfig>& items, Field field) {
    std::string line;
    for (const auto& item : items)
        line += " " + std::string(Brask::EnumName(item._itemId)) + ": " + std::to_string(item.*field);
    return line;
}

}  // namespace

void ResourcesCalculator::ReadFields(Engine::FieldReader& fields) {
    fields.References("areas", _areas);
    _resourcesList = EnumField::ReadList<ItemId>(fields, "resourcesList");
    _levelMax = fields.Int("levelMax");
}

void ResourcesCalculator::Start() { Calculate(); }

void ResourcesCalculator::Calculate() {
    Engine::Log::Info("RESOURCES v1.1 CALCULATOR: START");
    for (int i = 0; i < 3; ++i) Engine::Log::Info("-");
    for (ItemId id : _resourcesList) _saveItems.push_back({id, 0, 0});
    std::vector<DestructibleObject*> objects;
    for (const auto& ref : _areas) {
        Engine::GameObject* area = ref.Get();
        // An area whose reference finds no object is left out without a log line.
        if (area == nullptr) continue;
        objects.clear();
        area->GetComponentsInChildren(objects, false);
        for (const DestructibleObject* object : objects) {
            // The limit is inclusive: with 3, a level 3 object counts and a level 4 object does
            // not.
            if (object->Level() > _levelMax) continue;
            for (const auto& drops : object->DropConfig())
                for (const auto& drop : drops.Items())
                    // A resource listed twice gets every drop twice in each of its records.
                    for (ItemId listed : _resourcesList) {
                        if (listed != drop.GetItemId()) continue;
                        for (auto& item : _saveItems) {
                            if (item._itemId != listed) continue;
                            item._amount += drop.Amount();
                            item._ammoutOverall += drop.Amount();
                        }
                    }
        }
        Engine::Log::Info("-------------: " + area->GetName() + ": " + Line(_saveItems, &ItemConfig::_amount));
        // Only the area sum restarts: with 5 in one area and 3 in the next, the lines show 5, then
        // 3, then 8 in total.
        for (auto& item : _saveItems) item._amount = 0;
    }
    Engine::Log::Info("------------: ALL: " + Line(_saveItems, &ItemConfig::_ammoutOverall));
    for (int i = 0; i < 3; ++i) Engine::Log::Info("-");
    Engine::Log::Info("RESOURCES CALCULATOR: END");
}

}  // namespace Tundralis::Gameplay
