#pragma once

#include <string>

#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/TextFormat.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// A goal bound to its settings class S. Goal creation hands over the settings
// as the base asset; settings of another class are refused (Engine::TypeError),
// so a goal never reads an asset of the wrong kind.
template <typename S>
class ChunkGoalT : public ChunkGoal {
public:
    ENGINE_CLASS(ChunkGoalT, ChunkGoal)
    using SettingsType = S;

    ChunkGoalT(const ChunkGoalSettings& settings, IModelsHolder& models)
        : _settings(Checked(settings)), _models(&models) {}

    const S& Settings() const { return _settings; }

    const SerializableGuid& GetGoalID() const override { return _settings.GoalID(); }
    const std::string& GetDescription() const override { return _settings.Description(); }
    const ChunkGoalSettings& GetChunkSettings() const override { return _settings; }
    std::string GetChunkIdentifier() const override {
        return Brask::TextFormat::Format("Chunk {0}, with id {1}, description {2}", _settings.GetName(),
                                         _settings.GoalID().Value.value_or(std::string()), _settings.Description());
    }

protected:
    IModelsHolder& Models() const { return *_models; }

    const S& _settings;
    IModelsHolder* _models;
    bool _isCompletedEventInvoked = false;

private:
    static const S& Checked(const ChunkGoalSettings& settings) {
        const auto* typed = dynamic_cast<const S*>(&settings);
        if (typed == nullptr) throw Engine::TypeError("the goal takes settings of another class");
        return *typed;
    }
};

// A goal done by one trigger. The kind calls Trigger() when its event happens.
template <typename S>
class OneShotChunkGoal : public ChunkGoalT<S> {
public:
    ENGINE_CLASS(OneShotChunkGoal, ChunkGoalT<S>)
    using ChunkGoalT<S>::ChunkGoalT;

    bool CheckCompletionInternal() const override { return _finished; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return {_finished ? 1 : 0, 1}; }
    const std::string& GetIcon() const override { return this->_settings.Icon(); }
    // 1 marks a restored goal complete without events; anything else changes nothing.
    void LoadProgress(std::int32_t value) override {
        if (value == 1 && !this->_isCompletedEventInvoked) {
            this->_isCompletedEventInvoked = true;
            _finished = true;
        }
    }

protected:
    void Trigger() {
        _finished = true;
        this->OnProgressChanged();
        // Marked before the event, so a listener that triggers again completes nothing twice.
        if (!this->_isCompletedEventInvoked) {
            this->_isCompletedEventInvoked = true;
            this->OnGoalCompleted();
        }
    }

    bool _finished = false;
};

// A goal counting events up to a total.
template <typename S>
class CountingChunkGoal : public ChunkGoalT<S> {
public:
    ENGINE_CLASS(CountingChunkGoal, ChunkGoalT<S>)
    CountingChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models, std::int32_t total)
        : ChunkGoalT<S>(settings, models), _total(total) {}

    bool CheckCompletionInternal() const override { return _count >= _total; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return {_count, _total}; }
    const std::string& GetIcon() const override { return this->_settings.Icon(); }
    // Restores the count; a count at the total marks the goal complete without Completed.
    void LoadProgress(std::int32_t value) override {
        _count = value;
        this->OnProgressChanged();
        if (_count >= _total) this->_isCompletedEventInvoked = true;
    }

protected:
    void Count() {
        ++_count;
        this->OnProgressChanged();
        if (_count >= _total && !this->_isCompletedEventInvoked) {
            this->_isCompletedEventInvoked = true;
            this->OnGoalCompleted();
        }
    }

    std::int32_t _count = 0;
    std::int32_t _total = 0;
};

// A goal completed only from outside; it blocks nothing and restores nothing.
template <typename S>
class ForcedChunkGoal : public ChunkGoalT<S> {
public:
    ENGINE_CLASS(ForcedChunkGoal, ChunkGoalT<S>)
    using ChunkGoalT<S>::ChunkGoalT;

    bool CheckCompletionInternal() const override { return this->_isCompletedEventInvoked; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override {
        return {this->_isCompletedEventInvoked ? 1 : 0, 1};
    }
    const std::string& GetIcon() const override { return this->_settings.Icon(); }
    void LoadProgress(std::int32_t) override {}
    bool IsBlockingProgress() const override { return false; }

    // Once: sets the flag, raises ProgressChanged, then completes.
    void ForceComplete() {
        if (this->_isCompletedEventInvoked) return;
        this->_isCompletedEventInvoked = true;
        this->OnProgressChanged();
        this->OnGoalCompleted();
    }
};

}  // namespace Tundralis::Gameplay
