#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "framework/BraskLogger.h"
#include "platform/async/Task.h"
#include "platform/async/WaitUntil.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/IExpeditionSegmentsProgress.h"
#include "tasks/IExpeditionStages.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/core/TypedTask.h"
#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"
#include "tasks/expedition_tasks/IExpeditionEntrance.h"

namespace Tundralis::Gameplay::Tasks {

// A story task tied to one expedition segment. When it becomes current its
// start routine makes the segment the chosen one (with PreloadData) or waits,
// with no time limit, until the controller holds segment data, then refreshes
// expedition availability and runs the kind's OnStageStarted. The camera
// frames the hub's expedition entrance.
template <typename T>
class ExpeditionStageTask : public TypedTask<T> {
    static_assert(std::is_base_of_v<ExpeditionStageTaskSettings, T>, "T must be expedition stage task settings");

public:
    ExpeditionStageTask(int index, IModelsHolder* models, const TaskSettings* settings,
                        std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
        : TypedTask<T>(index, models, settings, std::move(provider)),
          _expeditionsModel(ModelsHolderExtensions::Find<Expeditions::IExpeditionStages>(models)),
          _segmentsProgress(ModelsHolderExtensions::Find<Expeditions::IExpeditionSegmentsProgress>(models)),
          _milestones(ModelsHolderExtensions::Find<Expeditions::IExpeditionMilestones>(models)) {
        const auto entrances = SceneObjectsRegistry::GetAllGuidOwners<Expeditions::IExpeditionEntrance>();
        _expeditionEntrance = entrances.empty() ? nullptr : entrances.front();
    }
    ~ExpeditionStageTask() override { EndStartRoutine(); }

    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override {
        return std::vector<ICameraFocusable*>{_expeditionEntrance};
    }

    // Ends every subscription; a start routine still waiting stops without touching the task.
    void Dispose() override {
        EndStartRoutine();
        _expeditionEntrance = nullptr;
        TypedTask<T>::Dispose();
    }

    // The start routine has run to its end.
    bool IsStageStarted() const { return _stageStarted; }

protected:
    void OnStarted() override {
        TypedTask<T>::OnStarted();
        EndStartRoutine();
        _alive = std::make_shared<bool>(true);
        // Runs up to its first wait now and owns itself from then on.
        OnTaskStarted(_alive).Forget();
    }

    // After the start routine: the segment's data is loaded and availability refreshed.
    virtual void OnStageStarted() {}

    bool IsSegmentCompleted() const {
        const T& settings = *this->_taskSettings;
        return _segmentsProgress != nullptr &&
               _segmentsProgress->IsExpeditionSegmentCompleted(settings.ExpeditionId().ToGuid(),
                                                               settings.SegmentId().ToGuid());
    }
    // The start event is for this task's segment.
    bool IsOwnSegment(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) const {
        const T& settings = *this->_taskSettings;
        return expeditionId == settings.ExpeditionId() && segmentId == settings.SegmentId();
    }

    Expeditions::IExpeditionStages* _expeditionsModel;
    Expeditions::IExpeditionSegmentsProgress* _segmentsProgress;
    Expeditions::IExpeditionMilestones* _milestones;
    Expeditions::IExpeditionEntrance* _expeditionEntrance = nullptr;

private:
    // The parameters live in the frame: after every wait it reads `alive`
    // before it touches the task.
    Engine::Task<void> OnTaskStarted(std::shared_ptr<bool> alive) {
        Expeditions::IExpeditionStages* stages = _expeditionsModel;
        if (stages == nullptr) co_return;
        const T& settings = *this->_taskSettings;
        if (settings.PreloadData()) {
            try {
                co_await stages->ReloadChoosenData(settings.ExpeditionId(), settings.SegmentId());
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(error.what());
            }
        } else {
            Engine::WaitUntil wait([alive, stages] { return !*alive || PreloadedSegmentIsNotNull(*stages); });
            co_await wait;
        }
        if (!*alive) co_return;
        stages->RefreshExpeditionAvailability();
        _stageStarted = true;
        OnStageStarted();
    }

    // The controller holds the chosen segment's data.
    static bool PreloadedSegmentIsNotNull(const Expeditions::IExpeditionStages& stages) {
        return stages.ChoosenSegmentRequirements() != nullptr;
    }

    void EndStartRoutine() {
        if (_alive) *_alive = false;
        _alive.reset();
    }

    std::shared_ptr<bool> _alive;
    bool _stageStarted = false;
};

}  // namespace Tundralis::Gameplay::Tasks
