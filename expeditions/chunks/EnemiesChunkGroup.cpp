/*
 * Reads authored enemy groups, expands them into one recipe per enemy and supplies the event that
 * can delay a group's spawn. A group without a spawn event spawns at once; otherwise Register
 * waits for a destructible to break and calls back. Each group lists its enemies as pool entries
 * with a count, and ToFlatList turns these into single spawns.
 */
#include "expeditions/chunks/EnemiesChunkGroup.h"

#include <algorithm>

#include "framework/Guid.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

std::unique_ptr<Brask::IDisposable> SpawnOnObjectDestroyedEvent::Register(IModelsHolder&,
                                                                           std::function<void()> onTriggered) {
    const std::string id = _destructibleId.Value.value_or(std::string());
    auto* destructible = SceneObjectsRegistry::GetGuidOwner<DestructibleObject>(id, true);
    if (destructible == nullptr) return nullptr;
    const IHealth* health = destructible->GetHealth();
    // A missing health component counts as already broken, and the negated comparison also covers
    // zero and negative health. The callback then runs inside Register, so the caller must be
    // ready for it before it has a return value.
    if (health == nullptr || !(health->Current() > 0.0f)) {
        if (onTriggered) onTriggered();
        return nullptr;
    }
    // Shared by the handler and the binding: whichever runs first unsubscribes.
    auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = Engine::Subscription(destructible->Destroyed, [subscription, id, onTriggered](DestructibleObject* broken) {
        if (broken == nullptr || broken->Guid() != id) return;
        // The handler itself holds a reference to the subscription, so this local copy keeps the
        // subscription alive while Reset drops the handler.
        auto keep = subscription;
        keep->Reset();
        if (onTriggered) onTriggered();
    });
    // ActionOnDispose also disposes in its destructor, so the caller has to hold on to the result:
    // dropping it ends the wait and the group does not spawn.
    return std::make_unique<ActionOnDispose>([subscription] { subscription->Reset(); });
}

EnemiesChunkGroup::EnemiesChunkGroup(std::vector<EnemiesPerGroupSettings> enemiesPoolForGroup)
    : _groupId(SerializableGuid::FromGuid(Brask::Guid::NewGuid())), _enemiesPoolForGroup(std::move(enemiesPoolForGroup)) {}

EnemiesChunkGroup EnemiesChunkGroup::Read(const Engine::FieldReader& fields) {
    EnemiesChunkGroup group;
    // A group authored without an id gets a new one at each read, so such an id cannot be used to
    // find the group again after another load.
    group._groupId = fields.Has("_groupId") ? SerializableGuid(fields.String("_groupId"))
                                            : SerializableGuid::FromGuid(Brask::Guid::NewGuid());
    group._useRestOfThePoints = fields.Bool("_useRestOfThePoints", true);
    for (const std::string& point : fields.Strings("_pointsForGroup")) group._pointsForGroup.emplace_back(point);
    for (size_t i = 0, n = fields.ArraySize("_enemiesPoolForGroup"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_enemiesPoolForGroup", i);
        EnemiesPerGroupSettings settings;
        settings.EnemyType = entry.String("EnemyType");
        settings.EnemySubType = entry.String("EnemySubType");
        settings.SpawnParams = entry.Strings("_spawnParams");
        settings.Count = entry.Int("_count");
        group._enemiesPoolForGroup.push_back(std::move(settings));
    }
    // A missing key and an empty type both leave the event null, which means an immediate spawn.
    if (fields.Has("_spawnEvent")) {
        const Engine::FieldReader spawnEvent = fields.Child("_spawnEvent");
        const std::string kind = spawnEvent.String("$type");
        if (kind.empty()) {
            // An explicit null: the group spawns at once.
        } else if (kind == "Tundralis.Gameplay.SpawnOnObjectDestroyedEvent") {
            group._spawnEvent =
                std::make_shared<SpawnOnObjectDestroyedEvent>(SerializableGuid(spawnEvent.String("_destructibleId")));
        } else {
            // Failing here keeps a misspelled kind from passing as no event, which would make the
            // group spawn at once.
            throw Engine::ContentError(fields.File(), fields.ObjectPath(), "_spawnEvent",
                                       "'" + kind + "' is no enemy group spawn event");
        }
    }
    return group;
}

// Negative counts add nothing: 3, -1 and 2 give 5.
std::int32_t EnemiesChunkGroup::ToFlatListCount() const {
    std::int32_t count = 0;
    for (const EnemiesPerGroupSettings& entry : _enemiesPoolForGroup) count += std::max(entry.Count, 0);
    return count;
}

std::vector<EnemiesChunkGroup::Recipe> EnemiesChunkGroup::ToFlatList() const {
    std::vector<Recipe> recipes;
    // The clamped total matches the loop below, which runs zero times for a negative count. An
    // unclamped total of -1 would turn into a huge size_t and make reserve throw.
    recipes.reserve(static_cast<size_t>(ToFlatListCount()));
    for (const EnemiesPerGroupSettings& entry : _enemiesPoolForGroup)
        for (std::int32_t i = 0; i < entry.Count; ++i)
            recipes.push_back({entry.EnemyType, entry.EnemySubType, entry.SpawnParams});
    return recipes;
}

}  // namespace Tundralis::Gameplay
