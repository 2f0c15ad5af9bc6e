/*
 * Runs one life of a pooled target. Init collects the behaviours that the type's profile asks for,
 * Open starts them once the opening flip has ended, and a hit or a timeout goes through
 * RequestClose to Close. Init has to come before Open, because the open callback starts whatever
 * is pending at that moment. The request event is raised before the closing flip begins, the
 * completion event after the object has been switched off.
 */
#include "combat/range/DailyChallengeDummy.h"

#include <algorithm>

#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"
#include "combat/range/DailyChallengeDummyBehaviour.h"
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void DailyChallengeDummy::ReadFields(Engine::FieldReader& fields) {
    ShootingRangeDummy::ReadFields(fields);
    // Sized first: the references are filled later into these very elements.
    _dummyBehaviourMappings.assign(fields.ArraySize("_dummyBehaviourMappings"), DailyDummyBehaviourMapping());
    for (size_t i = 0; i < _dummyBehaviourMappings.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_dummyBehaviourMappings", i);
        DailyDummyBehaviourMapping& mapping = _dummyBehaviourMappings[i];
        mapping.ShootingRangeDummyBehaviourType =
            EnumField::Read(entry, "ShootingRangeDummyBehaviourType", DailyDummyBehaviourType::AutoClose);
        entry.Reference("ShootingRangeDummyBehaviour", mapping.ShootingRangeDummyBehaviour);
    }
    _dummyType = EnumField::Read(fields, "_dummyType", DailyDummyType::DefaultStaticDummy);
    _rowIndex = fields.Int("_rowIndex", 0);
}

void DailyChallengeDummy::SetBehaviourMappings(std::vector<DailyDummyBehaviourMapping> mappings) {
    _dummyBehaviourMappings = std::move(mappings);
    BuildBehaviourMap();
}

void DailyChallengeDummy::Awake() {
    ShootingRangeDummy::Awake();
    // The challenge shows hits by closing the dummy, not by the hit animation.
    SetLock(true);
    BuildBehaviourMap();
}

void DailyChallengeDummy::BuildBehaviourMap() {
    // Cleared first, since SetBehaviourMappings can rebuild the map after Awake has already filled
    // it.
    _behaviourByType.clear();
    for (const DailyDummyBehaviourMapping& mapping : _dummyBehaviourMappings) {
        // If a type is mapped twice, the later entry wins.
        _behaviourByType[static_cast<int>(mapping.ShootingRangeDummyBehaviourType)] =
            mapping.ShootingRangeDummyBehaviour;
        // A behaviour runs only while active in a life.
        DailyChallengeDummyBehaviour* behaviour = mapping.ShootingRangeDummyBehaviour.Get();
        if (behaviour != nullptr && !behaviour->IsActive()) behaviour->SetEnabled(false);
    }
}

void DailyChallengeDummy::Init(DailyDummyType type, int rowIndex, const glm::vec3& pointA, const glm::vec3& pointB,
                               const SniperMiniGameSettings& settings, float dailyProgress,
                               bool isUpgradePurchased) {
    CombatDummy::Init();
    // A pooled object still carries the flags of its last life, and a leftover hit flag would make
    // it ignore every hit of this one.
    _wasHitThisLife = false;
    _isDuringClosing = false;
    _dummyType = type;
    _rowIndex = rowIndex;
    // Stopped before the list is cleared: a behaviour that was still active would otherwise drop
    // out of the list and run on with nobody to stop it.
    DeactivatePendingBehaviours();
    _pendingBehaviours.clear();
    const DailyChallengeDummyProfile* profile = settings.FindProfile(type);
    // Without a profile the dummy still opens and can be hit, but has no behaviours.
    if (profile == nullptr) return;
    for (DailyDummyBehaviourType behaviour : profile->BaseBehaviours)
        AddBehaviour(behaviour, pointA, pointB, settings, dailyProgress);
    if (isUpgradePurchased)
        for (DailyDummyBehaviourType behaviour : profile->UpgradeBehaviours)
            AddBehaviour(behaviour, pointA, pointB, settings, dailyProgress);
}

void DailyChallengeDummy::AddBehaviour(DailyDummyBehaviourType type, const glm::vec3& pointA,
                                       const glm::vec3& pointB, const SniperMiniGameSettings& settings,
                                       float dailyProgress) {
    // A type that has no mapping, or whose reference is empty, is skipped without notice.
    const auto found = _behaviourByType.find(static_cast<int>(type));
    if (found == _behaviourByType.end()) return;
    DailyChallengeDummyBehaviour* behaviour = found->second.Get();
    if (behaviour == nullptr) return;
    // The component's class, not the enum value, decides which settings it gets.
    if (auto* move = dynamic_cast<DailyChallengeDummyDynamicMoveBehaviour*>(behaviour)) {
        move->Init(settings.MoveBehaviourSpeed(), pointA, pointB);
    } else if (auto* autoClose = dynamic_cast<DailyChallengeDummyAutoCloseBehaviour*>(behaviour)) {
        const float progress = std::clamp(dailyProgress, 0.0f, 1.0f);
        // A curve value of -2 becomes 0, which the auto-close behaviour takes as no timer at all.
        autoClose->Init(std::max(0.0f, settings.AutoCloseSecondsCurve().Evaluate(progress)));
    }
    _pendingBehaviours.push_back(behaviour);
}

void DailyChallengeDummy::DeactivatePendingBehaviours() {
    for (DailyChallengeDummyBehaviour* behaviour : _pendingBehaviours)
        if (behaviour->IsActive()) behaviour->Deactivate();
}

void DailyChallengeDummy::Open() {
    PlayOpen([this] {
        // Read when the flip ends, not when Open is called, so a change of the flag during the
        // flip still counts.
        if (!_behavioursEnabled) return;
        for (DailyChallengeDummyBehaviour* behaviour : _pendingBehaviours) behaviour->Activate(*this);
    });
}

// Raises no close request by itself; a caller that skips RequestClose only causes the completion
// event.
void DailyChallengeDummy::Close() {
    _isDuringClosing = true;
    PlayClose([this] {
        _isDuringClosing = false;
        GetGameObject()->SetActive(false);
        // Raised last, because a listener may hand this dummy back to its pool.
        OnCloseCompleted.Raise(this);
    });
}

void DailyChallengeDummy::RequestClose(DailyDummyCloseReason reason) {
    for (DailyChallengeDummyBehaviour* behaviour : _pendingBehaviours) {
        // Told before Deactivate, while the behaviour is still active and still knows its dummy.
        behaviour->OnCloseRequested(reason);
        if (behaviour->IsActive()) behaviour->Deactivate();
    }
    OnCloseRequested.Raise(this, reason);
    Close();
}

void DailyChallengeDummy::DamagablePartHit(bool isHeadshot, const glm::vec3& hitPosition) {
    // Only the first hit of a life counts, and none during the closing flip.
    if (_wasHitThisLife || _isDuringClosing) return;
    _wasHitThisLife = true;
    for (DailyChallengeDummyBehaviour* behaviour : _pendingBehaviours) behaviour->OnHit();
    RequestClose(DailyDummyCloseReason::Hit);
    // Listeners get the hit after the close request, when the closing flip has already started.
    OnDamagablePartHit.Raise(this, isHeadshot, hitPosition);
}

void DailyChallengeDummy::EnableBehaviours(bool enable) {
    _behavioursEnabled = enable;
    for (DailyChallengeDummyBehaviour* behaviour : _pendingBehaviours) {
        // Activate also runs on a behaviour that is already active, so an auto-close wait starts
        // over.
        if (enable)
            behaviour->Activate(*this);
        else if (behaviour->IsActive())
            behaviour->Deactivate();
    }
}

}  // namespace Tundralis::Gameplay
