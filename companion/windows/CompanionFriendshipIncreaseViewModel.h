#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "companion/windows/ICompanionFriendshipIncreaseViewModel.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {
class IRoutineRunner;
}

namespace Tundralis::Gameplay {
class IVisualEffects;
}

namespace Tundralis {

class FriendshipModel;
class ProgressBarAnimatedSettings;

// The friendship increase window over the dog: its bar fills by the points
// just earned; a moment after, the window closes and an effect plays on the
// dog, the level one when the petting reached a new level.
class CompanionFriendshipIncreaseViewModel : public ICompanionFriendshipIncreaseViewModel {
public:
    struct Context {
        FriendshipModel* friendship = nullptr;
        const ProgressBarAnimatedSettings* barSettings = nullptr;  // null: the defaults
        Brask::UICore::IRoutineRunner* runner = nullptr;            // null: no wait after the bar
        Gameplay::IVisualEffects* effects = nullptr;
        Engine::Transform* dog = nullptr;        // the effect's parent
        std::function<glm::vec3()> effectPosition;  // where on the dog (bed, cache or the dog itself)
        int ownerId = 0;
        std::function<void()> hideWindow;        // closes the increase window on the dog's owner
    };

    // Decided before the points were added: whether they reach a new level.
    CompanionFriendshipIncreaseViewModel(FriendshipableObjectId id, bool willReachNextLevel, Context context,
                                         std::function<void()> increaseDone = nullptr);
    ~CompanionFriendshipIncreaseViewModel() override { Dispose(); }

    // Starts from the points and level before the addition.
    ProgressBarAnimatedViewModel& ProgressBar() override { return *_progressBar; }
    bool WillReachNextLevel() const { return _willReachNextLevel; }

    // Animates the bar; `started` as it begins, `completed` as it ends, then the completion.
    void IncreasePoints(int points, std::function<void()> started, std::function<void()> completed) override;
    // The completion at once: the wait, the window closed, the effect, the done callback.
    void IncreaseDone();

    // A pending wait is cancelled: no close, no effect.
    void Dispose() override;

private:
    Engine::Routine Complete();
    void Finish();

    FriendshipableObjectId _id;
    bool _willReachNextLevel;
    Context _context;
    std::function<void()> _increaseDone;
    std::unique_ptr<ProgressBarAnimatedViewModel> _progressBar;
    Engine::RoutineHandle _completion;
    bool _disposed = false;
};

}  // namespace Tundralis
