/*
 * Records what upgrade code reports and builds bare scene objects, so that tests can compare plain
 * vectors afterwards. Events and batch marks are stored in the order they arrive, and a built
 * object's visuals can be read back as a list of flags.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "player/INavmeshUpdateBatch.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace UpgradesTests {

// Keeps a copy of each event in a list for its kind. The order within a kind is kept, but not the
// order between, say, a start and a skip.
struct RecordingUpgradeAnalytics : Tundralis::IUpgradeAnalytics {
    void AddUpgradeStart(const Tundralis::UpgradeStartEvent& event) override { starts.push_back(event); }
    void AddUpgradeClaim(const Tundralis::UpgradeClaimEvent& event) override { claims.push_back(event); }
    void AddUpgradeTimeSkipped(const Tundralis::UpgradeTimeSkippedEvent& event) override { skips.push_back(event); }
    std::vector<Tundralis::UpgradeStartEvent> starts;
    std::vector<Tundralis::UpgradeClaimEvent> claims;
    std::vector<Tundralis::UpgradeTimeSkippedEvent> skips;
};

// Writes "begin"/"end" into a shared journal, so tests see what ran inside the batch.
struct JournalBatch : Tundralis::Gameplay::INavmeshUpdateBatch {
    // Holds the journal by reference, so the test's vector must outlive the batch.
    explicit JournalBatch(std::vector<std::string>& journal) : journal(journal) {}
    void BeginUpdateBatch() override { journal.push_back("begin"); }
    void EndUpdateBatch() override { journal.push_back("end"); }
    std::vector<std::string>& journal;
};

// A scene upgradable object with `levels` visuals, the first shown.
inline Tundralis::UpgradableObject* MakeSceneObject(Tundralis::UpgradableObjectId id, int levels) {
    auto* object = Engine::GameObject::Create("Upgradable" + std::to_string(static_cast<int>(id)));
    // Inactive until the id and levels are set, so activation finds the component complete.
    object->SetActive(false);
    std::vector<Tundralis::UpgradableObjectLevel*> visuals;
    for (int i = 0; i < levels; ++i) {
        auto* visual = Engine::GameObject::Create("Level" + std::to_string(i), &object->GetTransform());
        visual->SetActive(i == 0);
        visuals.push_back(visual->AddComponent<Tundralis::UpgradableObjectLevel>());
    }
    auto* upgradable = object->AddComponent<Tundralis::UpgradableObject>();
    upgradable->SetId(id);
    upgradable->SetLevels(visuals);
    object->SetActive(true);
    return upgradable;
}

// Which visuals of the object are shown, in order.
inline std::vector<bool> ShownVisuals(const Tundralis::UpgradableObject& object) {
    std::vector<bool> shown;
    const Engine::Transform& transform = object.GetGameObject()->GetTransform();
    // Reads every child of the object, so anything parented to it besides the visuals would count
    // too. A fresh object with three levels gives true, false, false.
    for (int i = 0; i < transform.GetChildCount(); ++i) shown.push_back(transform.GetChild(i)->GetGameObject()->IsActiveSelf());
    return shown;
}

}  // namespace UpgradesTests
