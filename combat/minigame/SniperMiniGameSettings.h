#pragma once

#include <vector>

#include "combat/minigame/DailyDummyBehaviourType.h"
#include "combat/minigame/DailyDummyType.h"
#include "framework/pools/EffectObjectPoolSettings.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Per dummy type: where its template comes from and what it does while it stands.
struct DailyChallengeDummyProfile {
    DailyDummyType DummyType = DailyDummyType::DefaultStaticDummy;
    Brask::EffectObjectPoolItemType TemplatePoolType = Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy;
    std::vector<DailyDummyBehaviourType> BaseBehaviours;
    // Added only once the mini-game upgrade is bought.
    std::vector<DailyDummyBehaviourType> UpgradeBehaviours;
};

// Per row of the range: how many dummies it holds and of which types.
struct DummiesRowConfig {
    int RowIndex = 0;
    int MaxDummiesAmount = 0;
    std::vector<DailyDummyType> AllowedTypes;
};

struct DaillyChallengeDummyTypeChance {
    DailyDummyType Type = DailyDummyType::DefaultStaticDummy;
    float Weight = 0.0f;
};

// The shooting-range mini-game's designer data: the daily challenge's timing,
// its dummies, the rows' contents and the scoring. Curves run over the
// challenge's progress, 0 to 1.
class SniperMiniGameSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SniperMiniGameSettings, ScriptableObject)

    void ReadFields(Engine::FieldReader& fields) override;

    int ChallengeDurationSeconds() const { return _challengeDurationSeconds; }
    int CountdownSeconds() const { return _countdownSeconds; }
    int AdRetriesPerDay() const { return _adRetriesPerDay; }
    const std::vector<DailyChallengeDummyProfile>& DummyProfiles() const { return _dummyProfiles; }
    const std::vector<DummiesRowConfig>& DummiesRowConfigs() const { return _dummiesRowConfigs; }
    const std::vector<DaillyChallengeDummyTypeChance>& TypeChances() const { return _typeChances; }
    const Engine::AnimationCurve& MaxActiveDailyDummies() const { return _maxActiveDailyDummies; }
    int MaxActiveSurvivorDummies() const { return _maxActiveSurvivorDummies; }
    const Engine::AnimationCurve& AutoCloseSecondsCurve() const { return _autoCloseSecondsCurve; }
    const Engine::AnimationCurve& RespawnDelayCurve() const { return _respawnDelayCurve; }
    float MoveBehaviourSpeed() const { return _moveBehaviourSpeed; }
    int EnemyHit() const { return _enemyHit; }
    int EnemyHeadshot() const { return _enemyHeadshot; }
    const std::vector<DailyDummyType>& SurvivorDummyTypes() const { return _survivorDummyTypes; }
    int SurvivorHitPenalty() const { return _survivorHitPenalty; }
    int SurvivorCloseUntouchedBonus() const { return _survivorCloseUntouchedBonus; }

    // The first profile of the type, or null.
    const DailyChallengeDummyProfile* FindProfile(DailyDummyType type) const;
    // The first row configuration of the index, or null.
    const DummiesRowConfig* FindRowConfig(int rowIndex) const;
    bool IsSurvivor(DailyDummyType type) const;

    // Tests and code-built ranges set the data directly.
    void SetTiming(int challengeDurationSeconds, int countdownSeconds, int adRetriesPerDay);
    void SetDummies(std::vector<DailyChallengeDummyProfile> profiles, std::vector<DummiesRowConfig> rows,
                    std::vector<DaillyChallengeDummyTypeChance> chances);
    void SetCurves(Engine::AnimationCurve maxActiveDailyDummies, Engine::AnimationCurve autoCloseSeconds,
                   Engine::AnimationCurve respawnDelay);
    void SetSurvivors(std::vector<DailyDummyType> survivorTypes, int maxActiveSurvivorDummies);
    void SetScoring(int enemyHit, int enemyHeadshot, int survivorHitPenalty, int survivorCloseUntouchedBonus);
    void SetMoveBehaviourSpeed(float speed) { _moveBehaviourSpeed = speed; }

private:
    int _challengeDurationSeconds = 60;
    int _countdownSeconds = 3;
    int _adRetriesPerDay = 1;
    std::vector<DailyChallengeDummyProfile> _dummyProfiles;
    std::vector<DummiesRowConfig> _dummiesRowConfigs;
    std::vector<DaillyChallengeDummyTypeChance> _typeChances;
    Engine::AnimationCurve _maxActiveDailyDummies;
    int _maxActiveSurvivorDummies = 1;
    Engine::AnimationCurve _autoCloseSecondsCurve;
    Engine::AnimationCurve _respawnDelayCurve;
    float _moveBehaviourSpeed = 0.2f;
    int _enemyHit = 5;
    int _enemyHeadshot = 7;
    std::vector<DailyDummyType> _survivorDummyTypes;
    int _survivorHitPenalty = -5;
    int _survivorCloseUntouchedBonus = 5;
};

}  // namespace Tundralis::Gameplay
