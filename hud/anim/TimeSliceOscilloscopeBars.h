#pragma once

#include <vector>

#include "crafting/radio/ITimeSliceOscilloscopeBars.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/audio/FFTWindow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioSource;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tundralis::UI {

// A row of bars showing the recent loudness of the audio source on its own
// object, scrolling right to left: each measurement moves every bar one
// place to the left and the last bar takes the newest smoothed amplitude.
// Stopped or silent, the amplitude sinks towards 0 and the row keeps scrolling.
class TimeSliceOscilloscopeBars : public Engine::Component, public ITimeSliceOscilloscopeBars {
public:
    ENGINE_CLASS(TimeSliceOscilloscopeBars, Component)

    struct Settings {
        bool useFrequencyDomain = false;
        int sampleSize = 256;
        int fftSize = 256;
        Engine::FFTWindow fftWindow = Engine::FFTWindow::BlackmanHarris;
        float minFreq = 200.0f;
        float maxFreq = 2000.0f;
        float smoothing = 12.0f;
        float reactivity = 1.0f;
        float refreshRate = 0.01f;
        float amplitudeMultiplier = 2.0f;
        Engine::AnimationCurve amplitudeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float randomVariation = 0.05f;
        int barCount = 10;
        float barWidth = 20.0f;
        float barSpacing = 5.0f;
        float maxBarHeight = 200.0f;
        std::vector<Engine::Color> barColors;
        bool autoOpenOnStart = false;
        float timeSpeed = 1.0f;
        float uiMultiplier = 1.0f;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    // Before the component wakes only.
    void Configure(const Settings& settings);
    void SetBarsContainer(Engine::RectTransform* container);

    void Run() override { _run = true; }
    void Stop() override { _run = false; }
    bool IsRunning() const override { return _run; }

    float CurrentAmplitude() const { return _currentAmplitude; }
    const std::vector<float>& BarValues() const { return _barValues; }
    // The bars in order, once started.
    const std::vector<Engine::Ref<Engine::RectTransform>>& BarRects() const { return _barRects; }
    // The canvas made when no container was given; null otherwise.
    Engine::GameObject* CreatedCanvas() const { return _createdCanvasObj.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float MeasureLevel();
    void Measure(float unscaledDelta);

    Settings _settings;
    Engine::Ref<Engine::RectTransform> _barsContainer;
    Engine::AudioSource* _targetSource = nullptr;
    Engine::Ref<Engine::Object> _targetSourceRef;
    std::vector<float> _timeSamples;
    std::vector<float> _spectrumData;
    std::vector<float> _barValues;
    std::vector<Engine::Ref<Engine::RectTransform>> _barRects;
    Engine::Ref<Engine::GameObject> _createdCanvasObj;
    Engine::Ref<Engine::GameObject> _createdContainerObj;
    float _currentAmplitude = 0.0f;
    float _timer = 0.0f;
    bool _run = false;
};

}  // namespace Tundralis::UI
