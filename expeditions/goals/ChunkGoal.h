#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class ChunkGoalSettings;

// One goal of an adventure chunk, made from its settings asset. Completed
// fires from progress at most once; each Activate of a complete goal raises
// it again.
class ChunkGoal : public Brask::IDisposable {
public:
    ENGINE_CLASS(ChunkGoal, Brask::IDisposable)
    ChunkGoal() = default;
    ~ChunkGoal() override = default;
    ChunkGoal(const ChunkGoal&) = delete;
    ChunkGoal& operator=(const ChunkGoal&) = delete;

    Engine::Event<const SerializableGuid&> Completed;
    Engine::Event<const SerializableGuid&> Started;
    Engine::Event<> ProgressChanged;
    Engine::Event<> TargetShown;

    virtual void OnGoalCompleted() { Completed.Raise(GetGoalID()); }
    virtual bool CheckCompletionInternal() const = 0;
    virtual const std::string& GetIcon() const = 0;
    virtual const std::string& GetDescription() const = 0;
    virtual std::string GetChunkIdentifier() const = 0;
    virtual const ChunkGoalSettings& GetChunkSettings() const = 0;
    virtual const SerializableGuid& GetGoalID() const = 0;
    // (current, total).
    virtual std::pair<std::int32_t, std::int32_t> GetProgress() const = 0;
    virtual void SetTotalValue(std::int32_t) {}
    virtual void LoadProgress(std::int32_t currentValue) = 0;
    virtual void Activate() {
        Started.Raise(GetGoalID());
        if (CheckCompletionInternal()) Completed.Raise(GetGoalID());
    }
    void Dispose() override {}
    virtual bool IsValid() const { return true; }
    virtual bool IsBlockingProgress() const { return true; }

    bool CheckCompletion() const { return CheckCompletionInternal(); }
    void OnProgressChanged() { ProgressChanged.Raise(); }
    // The HUD calls it once it has focused the camera on the goal's targets.
    void OnTargetShown() { TargetShown.Raise(); }
};

}  // namespace Tundralis::Gameplay
