/*
 * Keeps two separate histories, one of adds and one of removals, and answers the other calls by
 * doing nothing, returning null or handing out a member that nothing here changes.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Engine {
class Transform;
}

namespace Tests {

// The HUD's off-screen indicators as the goals and tasks see them: every
// global indicator added and removed is noted, none is shown.
class RecordingIndicators : public Tundralis::UI::IOffScreenTargetIndicatorsViewModel {
public:
    // The target is a borrowed address that is never read through here; the icon is copied, so an
    // entry outlives the caller's string.
    struct Added {
        Engine::Transform* target;
        std::string icon;
        IndicatorType type;
        float scale;
    };

    void AddIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type, float scale) override {
        added.push_back({target, icon, type, scale});
    }
    // The matching entry in `added` stays, and a target that was never added is noted too.
    void RemoveIndicator(Engine::Transform* target) override { removed.push_back(target); }
    void UpdateIndicatorContent(Engine::Transform*, const std::string&, IndicatorType, float) override {}
    void AddDistanceBasedIndicator(Engine::Transform*, const std::string&, IndicatorType, float) override {}
    void RemoveDistanceBasedIndicator(Engine::Transform*) override {}
    void Enable() override {}
    void Disable() override {}
    Engine::Event<>& IndicatorsUpdatedEvent() override { return updated; }
    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &visible; }
    // Both list getters hand out the same `shown`, so an entry a test puts there appears as global
    // and as distance-based alike.
    Brask::Reactive::IReactiveListProperty<Indicator>* GlobalOffscreenTargetIndicatorViewModels() override { return &shown; }
    Brask::Reactive::IReactiveListProperty<Indicator>* DistanceBasedOffscreenTargetIndicatorViewModels() override {
        return &shown;
    }
    // Null even for a target that was just added.
    Tundralis::UI::IOffScreenTargetIndicatorViewModel* GetIndicator(const Engine::Transform*) const override {
        return nullptr;
    }
    void Dispose() override {}

    std::vector<Added> added;
    std::vector<Engine::Transform*> removed;
    Engine::Event<> updated;
    Brask::Reactive::ReactiveProperty<bool> visible{true};
    Brask::Reactive::ReactiveListProperty<Indicator> shown;
};

}  // namespace Tests
