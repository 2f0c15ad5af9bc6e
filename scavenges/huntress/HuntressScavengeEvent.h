#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/IHuntressScavengeEvent.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

class IModelsHolder;

// One timed loot hunt of the huntress (designer asset): the fuel it costs,
// how long it takes, what she brings back and what the player must meet
// before she goes.
class HuntressScavengeEvent : public Engine::ScriptableObject, public IHuntressScavengeEvent {
public:
    ENGINE_CLASS(HuntressScavengeEvent, ScriptableObject)
    static inline const char* const NoRequirementMessage = "There is no requirement for id {0}";

    // What must hold before the event may follow the one before it.
    class UnlockRequirement {
    public:
        virtual ~UnlockRequirement() = default;
        virtual bool IsUnlocked(IModelsHolder& models) const = 0;
        virtual void ReadFields(const Engine::FieldReader& fields) = 0;
    };

    // A progressable at a level at least; one never upgraded counts as level 1.
    class ProgressableLevelUnlockRequirement final : public UnlockRequirement {
    public:
        static inline const char* const TypeName = "Tundralis.HuntressScavengeEvent+ProgressableLevelUnlockRequirement";
        ProgressableLevelUnlockRequirement() = default;
        ProgressableLevelUnlockRequirement(int progressableId, int requiredLevel)
            : _progressableId(progressableId), _requiredLevel(requiredLevel) {}
        bool IsUnlocked(IModelsHolder& models) const override;
        // `_progressableId` (the id's name or number) and `_requiredLevel`.
        void ReadFields(const Engine::FieldReader& fields) override;
        int ProgressableIdValue() const { return _progressableId; }
        int RequiredLevel() const { return _requiredLevel; }

    private:
        int _progressableId = 0;
        int _requiredLevel = 0;
    };

    using Requirements = std::vector<std::unique_ptr<Gameplay::Expeditions::IExpeditionRequirement>>;

    // `_id`, `_scavengeEventName`, `_scavengePrice`, `_scavengeDuration`,
    // `_unlockRequirement` and `_scavengeRequirements` (each {"$type", "fields"}),
    // `_resourcesToCollect` ([{"_id", "_amount"}]).
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& Id() const override { return _id; }
    const std::string& EventName() const override { return _scavengeEventName; }
    int ScavengePrice() const { return _scavengePrice; }
    std::int64_t Duration() const { return _scavengeDuration; }
    const std::vector<ItemTypeAmountPair>& ResourcesToCollect() const { return _resourcesToCollect; }
    const Requirements& ScavengeRequirements() const { return _scavengeRequirements; }
    const UnlockRequirement* GetUnlockRequirement() const { return _unlockRequirement.get(); }

    // True without an unlock requirement.
    bool CanUnlockScavengeEvent(IModelsHolder& models) const;
    // The first requirement with that id; std::out_of_range with the message above when none.
    const Gameplay::Expeditions::IExpeditionRequirement& GetRequirementWithId(const Brask::Guid& id) const;

    // IExpeditionRequirementsList
    std::size_t RequirementsCount() const override { return _scavengeRequirements.size(); }
    const Gameplay::Expeditions::IExpeditionRequirement* RequirementAt(std::size_t index) const override {
        return index < _scavengeRequirements.size() ? _scavengeRequirements[index].get() : nullptr;
    }
    const Gameplay::Expeditions::IExpeditionRequirement& FindRequirementWithId(const Brask::Guid& id) const override {
        return GetRequirementWithId(id);
    }

    // For events built in code (tests, tools).
    void Setup(SerializableGuid id, std::string name, int price, std::int64_t duration,
               std::vector<ItemTypeAmountPair> resources);
    void SetUnlockRequirement(std::unique_ptr<UnlockRequirement> requirement) { _unlockRequirement = std::move(requirement); }
    void AddRequirement(std::unique_ptr<Gameplay::Expeditions::IExpeditionRequirement> requirement) {
        _scavengeRequirements.push_back(std::move(requirement));
    }

private:
    SerializableGuid _id;
    std::string _scavengeEventName;
    int _scavengePrice = 0;
    std::int64_t _scavengeDuration = 0;
    std::unique_ptr<UnlockRequirement> _unlockRequirement;
    std::vector<ItemTypeAmountPair> _resourcesToCollect;
    Requirements _scavengeRequirements;
};

}  // namespace Tundralis
