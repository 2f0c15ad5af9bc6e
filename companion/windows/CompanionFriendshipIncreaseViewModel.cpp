/*
 * Runs the end of a friendship gain: the bar animation leads to an optional wait, then to closing
 * the window, playing the effect and calling the done callback. The bar is built from the
 * friendship model's values at construction, so construction must come before the points are
 * added. Disposal stops both the bar and the pending wait.
 */
#include "companion/windows/CompanionFriendshipIncreaseViewModel.h"

#include <utility>

#include "companion/friendship/FriendshipModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/async/WaitForSeconds.h"
#include "ui_framework/hints/IRoutineRunner.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"

namespace Tundralis {

CompanionFriendshipIncreaseViewModel::CompanionFriendshipIncreaseViewModel(FriendshipableObjectId id,
                                                                           bool willReachNextLevel, Context context,
                                                                           std::function<void()> increaseDone)
    : _id(id), _willReachNextLevel(willReachNextLevel), _context(std::move(context)), _increaseDone(std::move(increaseDone)) {
    std::vector<int> thresholds;
    int points = 0;
    int level = 0;
    int maxLevel = 0;
    if (_context.friendship != nullptr) {
        if (const FriendshipableObjectSettings* settings = _context.friendship->Settings(_id))
            thresholds = settings->Tresholds();
        points = _context.friendship->GetCurrentPoints(_id);
        level = _context.friendship->GetCurrentLevel(_id);
        maxLevel = _context.friendship->GetMaxLevel(_id);
    }
    // Without a friendship model the bar gets no thresholds and zeros for points, level and
    // maximum.
    _progressBar = std::make_unique<ProgressBarAnimatedViewModel>(std::move(thresholds), points, level, maxLevel,
                                                                  _context.barSettings);
}

void CompanionFriendshipIncreaseViewModel::IncreasePoints(int points, std::function<void()> started,
                                                          std::function<void()> completed) {
    // The caller's callback runs first, then the completion is started.
    _progressBar->AnimatePointsAdd(points, std::move(started), [this, completed = std::move(completed)] {
        if (completed) completed();
        IncreaseDone();
    });
}

void CompanionFriendshipIncreaseViewModel::IncreaseDone() {
    if (_disposed) return;
    // A second call restarts the wait, so two pending completions can't both close the window and
    // play the effect.
    _completion.Stop();
    if (_context.runner == nullptr) {
        Finish();
        return;
    }
    _completion = _context.runner->StartRoutine(Complete());
}

Engine::Routine CompanionFriendshipIncreaseViewModel::Complete() {
    // Without bar settings the wait is 0.2 seconds.
    const float delay = _context.barSettings != nullptr ? _context.barSettings->AfterIncreaseDelay : 0.2f;
    co_yield Engine::WaitForSeconds(delay);  // game time: a paused game waits
    Finish();
}

void CompanionFriendshipIncreaseViewModel::Finish() {
    // Closing the window may dispose this view model: what follows is taken first.
    Gameplay::IVisualEffects* effects = _context.effects;
    const auto type = _willReachNextLevel ? Gameplay::VisualEffectType::CompanionDog_IncreaseFriendshipLevel
                                          : Gameplay::VisualEffectType::CompanionDog_IncreaseFriendshipPoints;
    // The position is read before the window closes, and is the origin when no position callback
    // was given.
    const Gameplay::VisualEffectInfo effect(_context.ownerId, type,
                                            _context.effectPosition ? _context.effectPosition() : glm::vec3(0.0f),
                                            _context.dog, false);
    std::function<void()> done = _increaseDone;
    std::function<void()> hide = _context.hideWindow;
    if (hide) hide();
    if (effects != nullptr) effects->Play(effect);
    if (done) done();
}

void CompanionFriendshipIncreaseViewModel::Dispose() {
    // The destructor calls this too, so the flag makes a second pass harmless.
    if (_disposed) return;
    _disposed = true;
    _completion.Stop();
    if (_progressBar) _progressBar->Dispose();
}

}  // namespace Tundralis
