/*
 * Builds the objects that shooting range tests share: rows of transforms, dummies with fixed
 * timings, an effect pool and ranges that use them. A test makes a TestHost, then a RangeBuilder,
 * fills the pool with daily dummies and passes rows and practice dummies to MakeRange. Step moves
 * time on in fine frames, so that the short flip phases are not jumped over.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"
#include "combat/range/ShootingRangeDummy.h"
#include "combat/range/ShootingRangePosition.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"

namespace CombatTests {

// Open and close each take 0.3 s and a 0.5 s pause.
constexpr float FlipTime = 0.8f;

// Time is cut into frames of 0.01 s and rounded to the nearest frame: 0.8 s gives 80. Without the
// added half, a product just below a whole number would lose a frame. Less than 0.005 s steps no
// frame at all.
inline void Step(Tests::TestHost& host, float seconds) {
    host.StepFrames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f);
}

// A row from x = -halfLength to +halfLength at z, its holder 1 unit up.
struct RowObjects {
    Engine::Transform* holder = nullptr;
    Engine::Transform* a = nullptr;
    Engine::Transform* b = nullptr;
};

inline RowObjects MakeRow(float halfLength, float z = 5.0f) {
    RowObjects row;
    row.holder = &Engine::GameObject::Create("Holder")->GetTransform();
    row.holder->SetPosition({0.0f, 1.0f, z});
    row.a = &Engine::GameObject::Create("A")->GetTransform();
    row.a->SetPosition({-halfLength, 0.0f, z});
    row.b = &Engine::GameObject::Create("B")->GetTransform();
    row.b->SetPosition({halfLength, 0.0f, z});
    return row;
}

// The scene's effect pool with both dummy kinds, code-built dummies released
// into it, and ranges over code-built rows. Make it inside a test host.
class RangeBuilder {
public:
    using Kind = Brask::EffectObjectPoolItemType;

    RangeBuilder() {
        // The item kinds are set before Instance() is called below, because that call is what
        // initialises the pool.
        pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::EffectObjectPool>();
        pool->Settings()->SetPoolItems(
            {Brask::PoolItem{Kind::ShootingRangeDummyEnemy, {}, 0}, Brask::PoolItem{Kind::ShootingRangeDummySurvivor, {}, 0}});
        // The scene's pool, initialised on this first use.
        instanceFound = Brask::EffectObjectPool::Instance() == pool;
    }

    // A pooled daily dummy with both behaviours mapped.
    Tundralis::Gameplay::DailyChallengeDummy* AddPooledDummy(Kind kind = Kind::ShootingRangeDummyEnemy) {
        using namespace Tundralis::Gameplay;
        auto* object = Engine::GameObject::Create("Daily");
        // Kept inactive until its rotations, timings and behaviours are set, so that it does not
        // wake half configured.
        object->SetActive(false);
        auto* flip = Engine::GameObject::Create("Flip", &object->GetTransform());
        auto* autoClose = object->AddComponent<DailyChallengeDummyAutoCloseBehaviour>();
        auto* move = object->AddComponent<DailyChallengeDummyDynamicMoveBehaviour>();
        auto* dummy = object->AddComponent<DailyChallengeDummy>();
        dummy->SetSelfInit(false);
        // The rotations apply to the child, a quarter turn apart about x, so the root's own
        // transform is left alone.
        dummy->SetRotations(&flip->GetTransform(), {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
        // 0.3 s of turning plus the 0.5 s pause make FlipTime. Change these numbers, here or in
        // the practice dummy, and that constant has to follow.
        dummy->SetTimings(0.3f, 0.3f, 0.5f, Engine::Ease::Linear);
        dummy->SetBehaviourMappings(
            {{DailyDummyBehaviourType::AutoClose, autoClose}, {DailyDummyBehaviourType::DynamicMove, move}});
        object->SetActive(true);
        // Activated first and handed over last: from here on the pool decides when the dummy is
        // used, and the returned pointer is for inspection.
        pool->Release(kind, object);
        return dummy;
    }

    void AddPooledDummies(int count, Kind kind = Kind::ShootingRangeDummyEnemy) {
        for (int i = 0; i < count; ++i) AddPooledDummy(kind);
    }

    // Uses the same poses and timings as a pooled dummy but has no behaviours and never enters the
    // pool; the caller passes it to MakeRange.
    Tundralis::Gameplay::ShootingRangeDummy* MakePracticeDummy() {
        auto* object = Engine::GameObject::Create("Practice");
        object->SetActive(false);
        auto* flip = Engine::GameObject::Create("Flip", &object->GetTransform());
        auto* dummy = object->AddComponent<Tundralis::Gameplay::ShootingRangeDummy>();
        dummy->SetRotations(&flip->GetTransform(), {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
        dummy->SetTimings(0.3f, 0.3f, 0.5f, Engine::Ease::Linear);
        object->SetActive(true);
        return dummy;
    }

    Tundralis::Gameplay::ShootingRangePosition* MakeRange(
        std::vector<std::pair<int, RowObjects>> rows,
        std::vector<Tundralis::Gameplay::ShootingRangeDummy*> practice = {}) {
        using namespace Tundralis::Gameplay;
        auto* object = Engine::GameObject::Create("Range");
        object->SetActive(false);
        auto* range = object->AddComponent<ShootingRangePosition>();
        // Each its own id: positions are registered by it.
        range->SetSniperPositionId(SerializableGuid("5a1e0000-0000-4000-8000-00000000000" +
                                                               std::to_string(_ranges++ % 10)));
        std::vector<ShootingRangeRow> authored;
        // The row index comes from the caller's pair and not from the position in the list, so
        // rows may be given out of order or with gaps.
        for (const auto& [index, row] : rows) authored.push_back({index, {row.holder, row.a, row.b}});
        range->SetRows(std::move(authored));
        range->SetFreePracticeDummies(std::move(practice));
        // Switched on last, so the range already has its id, rows and practice dummies when it
        // becomes active.
        object->SetActive(true);
        return range;
    }

    Brask::EffectObjectPool* pool = nullptr;
    // Kept as a result for tests to check; false means that Instance() returned a different pool
    // from the one made here.
    bool instanceFound = false;

private:
    int _ranges = 0;
};

}  // namespace CombatTests
