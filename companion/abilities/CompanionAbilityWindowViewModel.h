#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "scavenges/content/ProgressableAbilityUnlockType.h"

namespace Tundralis {

class ProgressableAbilitiesDescriptionSettings;
class ProgressableSettingsWithAbilities;
class ProgressablesModel;
class SettingsModel;
enum class ProgressableId : int;

// What the companion abilities window shows of one progressable (the dog
// bed): the lines its current level has unlocked and, level by level, the
// lines still to come. Computed once; the window shows a snapshot.
class ICompanionAbilityWindowViewModel : public Brask::IDisposable {
public:
    using LockedPerLevel = std::map<int, std::vector<std::string>>;  // ascending levels

    virtual int CurrentLevel() const = 0;
    virtual const std::vector<std::string>& UnlockedAbilities() const = 0;
    virtual const LockedPerLevel& LockedAbilitiesPerLevel() const = 0;
    virtual void HandleBackButtonClick() = 0;
};

class CompanionAbilityWindowViewModel final : public ICompanionAbilityWindowViewModel {
public:
    // `hide` closes the window (the back button).
    CompanionAbilityWindowViewModel(SettingsModel& settings, ProgressablesModel& progressables, ProgressableId id,
                                    std::function<void()> hide);
    // The same from the settings themselves; either may be null (nothing listed).
    CompanionAbilityWindowViewModel(const ProgressableSettingsWithAbilities* progressable,
                                    const ProgressableAbilitiesDescriptionSettings* descriptions, int currentLevel,
                                    std::function<void()> hide);

    int CurrentLevel() const override { return _currentLevel; }
    const std::vector<std::string>& UnlockedAbilities() const override { return _unlockedAbilities; }
    const LockedPerLevel& LockedAbilitiesPerLevel() const override { return _lockedAbilitiesPerLevel; }
    void HandleBackButtonClick() override;
    void Dispose() override;

private:
    int _currentLevel;
    std::vector<std::string> _unlockedAbilities;
    LockedPerLevel _lockedAbilitiesPerLevel;
    std::function<void()> _hide;
};

}  // namespace Tundralis
