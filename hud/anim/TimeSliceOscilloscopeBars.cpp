/*
 * Samples an audio source at a set pace and draws the smoothed level as a scrolling row of UI
 * bars. Awake fixes the bar count and sizes the buffer for the chosen mode, and Start builds the
 * bars from that count, so settings have to be in place before both. Update paces Measure, which
 * asks MeasureLevel for a raw level, smooths it into `_currentAmplitude`, shifts `_barValues` and
 * resizes `_barRects` index by index. Run and Stop only switch whether the source is read;
 * measuring goes on either way.
 */
#include "hud/anim/TimeSliceOscilloscopeBars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpectrum.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

namespace {

// The spectrum read-out takes powers of two from 64 to 8192 only.
int TimeSliceOscilloscopeBarsFftSize(int size) {
    // The lower bound is tested before the cast, so a negative size can't wrap to a huge one. A
    // size of 300 falls back to 256.
    if (size >= 64 && size <= 8192 && Engine::AudioSpectrum::IsPowerOfTwo(static_cast<size_t>(size))) return size;
    Engine::Log::Warning("Oscilloscope fftSize " + std::to_string(size) +
                         " is no power of two from 64 to 8192; 256 is used.");
    return 256;
}

}  // namespace

void TimeSliceOscilloscopeBars::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    Settings& s = _settings;
    s.useFrequencyDomain = fields.Bool("useFrequencyDomain", s.useFrequencyDomain);
    s.sampleSize = fields.Int("sampleSize", s.sampleSize);
    s.fftSize = fields.Int("fftSize", s.fftSize);
    s.fftWindow = static_cast<Engine::FFTWindow>(std::clamp(fields.Int("fftWindow", static_cast<int>(s.fftWindow)), 0, 5));
    s.minFreq = fields.Float("minFreq", s.minFreq);
    s.maxFreq = fields.Float("maxFreq", s.maxFreq);
    s.smoothing = fields.Float("smoothing", s.smoothing);
    s.reactivity = fields.Float("reactivity", s.reactivity);
    s.refreshRate = fields.Float("refreshRate", s.refreshRate);
    s.amplitudeMultiplier = fields.Float("amplitudeMultiplier", s.amplitudeMultiplier);
    s.amplitudeCurve = Engine::AnimationCurve::Read(fields, "amplitudeCurve", s.amplitudeCurve);
    s.randomVariation = fields.Float("randomVariation", s.randomVariation);
    s.barCount = fields.Int("barCount", s.barCount);
    s.barWidth = fields.Float("barWidth", s.barWidth);
    s.barSpacing = fields.Float("barSpacing", s.barSpacing);
    s.maxBarHeight = fields.Float("maxBarHeight", s.maxBarHeight);
    s.autoOpenOnStart = fields.Bool("autoOpenOnStart", s.autoOpenOnStart);
    s.timeSpeed = fields.Float("timeSpeed", s.timeSpeed);
    s.uiMultiplier = fields.Float("uiMultiplier", s.uiMultiplier);
    // Only an array replaces the colours; a missing or other value keeps the current ones, and an
    // empty array leaves none, so the bars turn white.
    if (const nlohmann::json* colors = fields.Raw("barColors"); colors != nullptr && colors->is_array()) {
        s.barColors.clear();
        for (const nlohmann::json& color : *colors) {
            // ColorValue looks a field up by name, so each bare array entry is wrapped in a
            // one-field object that outlives its reader.
            const nlohmann::json one = {{"color", color}};
            Engine::FieldReader element(&one, nullptr, fields.ObjectPath() + ".barColors");
            s.barColors.push_back(element.ColorValue("color"));
        }
    }
    fields.Reference("barsContainer", _barsContainer);
}

void TimeSliceOscilloscopeBars::Configure(const Settings& settings) { _settings = settings; }

void TimeSliceOscilloscopeBars::SetBarsContainer(Engine::RectTransform* container) { _barsContainer = container; }

void TimeSliceOscilloscopeBars::Awake() {
    // A row of bars costs its objects; an absurd count makes none.
    _settings.barCount = std::clamp(_settings.barCount, 0, 512);
    _targetSource = GetComponent<Engine::AudioSource>();
    // The raw pointer is for calls; the reference tells Measure whether the source still exists.
    _targetSourceRef = _targetSource;
    if (_targetSource == nullptr) {
        Engine::Log::Warning("No AudioSource found or assigned. Visualization won't run.", this);
        return;
    }
    if (_settings.useFrequencyDomain) {
        _settings.fftSize = TimeSliceOscilloscopeBarsFftSize(_settings.fftSize);
        _spectrumData.assign(static_cast<size_t>(_settings.fftSize), 0.0f);
    } else {
        _settings.sampleSize = std::clamp(_settings.sampleSize, 1, 8192);
        _timeSamples.assign(static_cast<size_t>(_settings.sampleSize), 0.0f);
    }
}

void TimeSliceOscilloscopeBars::Start() {
    Engine::Transform* parent = _barsContainer.Get() != nullptr ? _barsContainer->GetTransform() : nullptr;
    if (parent == nullptr) {
        Engine::GameObject* canvas = Engine::GameObject::Create("TimeSliceOscilloscopeCanvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        Engine::GameObject* container = Engine::GameObject::Create("OscilloscopeContainer", &canvas->GetTransform());
        container->AddComponent<Engine::RectTransform>();
        _createdCanvasObj = canvas;
        _createdContainerObj = container;
        parent = &container->GetTransform();
    }
    const int count = _settings.barCount;
    const float m = _settings.uiMultiplier;
    const float w = _settings.barWidth * m;
    // The default ten bars give 10 * 20 + 9 * 5 = 245, so their centres run from -112.5 to 112.5.
    // The max keeps a count of zero from producing a negative gap.
    const float rowWidth = w * static_cast<float>(count) + m * _settings.barSpacing * static_cast<float>(std::max(count - 1, 0));
    _barValues.assign(static_cast<size_t>(count), 0.0f);
    _barRects.clear();
    _barRects.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* bar = Engine::GameObject::Create("Bar_" + std::to_string(i), parent);
        auto* rect = bar->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({w, m});
        const float x = w / 2.0f + m * (_settings.barWidth + _settings.barSpacing) * static_cast<float>(i) - rowWidth / 2.0f;
        rect->SetAnchoredPosition({x, 0.0f});
        auto* image = bar->AddComponent<Engine::Image>();
        const auto& colors = _settings.barColors;
        // Colours repeat when there are fewer than bars: with three, the fourth bar takes the
        // first again.
        image->SetColor(colors.empty() ? Engine::Color::White() : colors[static_cast<size_t>(i) % colors.size()]);
        _barRects.emplace_back(rect);
    }
    if (_settings.autoOpenOnStart) _run = true;
}

void TimeSliceOscilloscopeBars::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    _timer += dt * _settings.timeSpeed;
    if (_timer < _settings.refreshRate) return;
    // Dropping the remainder allows at most one measurement per frame. At 60 frames per second and
    // the default 0.01 every frame measures; with a timeSpeed of 0.5 it is every second one.
    _timer = 0.0f;
    Measure(dt);
}

float TimeSliceOscilloscopeBars::MeasureLevel() {
    if (_settings.useFrequencyDomain) {
        _targetSource->GetSpectrumData(_spectrumData, 0, _settings.fftWindow);
        const int size = static_cast<int>(_spectrumData.size());
        // The bins cover zero to half the sample rate. At 48000 Hz and 256 bins each is 93.75 Hz
        // wide, so 200 to 2000 Hz averages bins 2 to 21.
        const float binWidth = static_cast<float>(Engine::AudioSettings::GetConfiguration().sampleRate) * 0.5f /
                               static_cast<float>(size);
        if (!(binWidth > 0.0f)) return 0.0f;
        const int low = std::clamp(static_cast<int>(std::floor(_settings.minFreq / binWidth)), 0, size - 1);
        const int high = std::clamp(static_cast<int>(std::floor(_settings.maxFreq / binWidth)), 0, size - 1);
        // A minimum frequency above the maximum can invert the range; returning here also keeps
        // the divisor at one or more.
        if (high < low) return 0.0f;
        float sum = 0.0f;
        for (int i = low; i <= high; ++i) sum += _spectrumData[static_cast<size_t>(i)];
        return sum / static_cast<float>(high - low + 1);
    }
    _targetSource->GetOutputData(_timeSamples, 0);
    float sum = 0.0f;
    // Samples swing around zero and would cancel out in a plain sum.
    for (float sample : _timeSamples) sum += std::abs(sample);
    return _timeSamples.empty() ? 0.0f : sum / static_cast<float>(_timeSamples.size());
}

void TimeSliceOscilloscopeBars::Measure(float unscaledDelta) {
    float target = 0.0f;
    float rate = 0.0f;
    // The liveness test must come before the raw pointer is used.
    const bool sounding = _run && _targetSourceRef.IsAlive() && _targetSource->IsPlaying();
    if (sounding) {
        const float level = MeasureLevel();
        const float jitter = Engine::Random::Range(-_settings.randomVariation, _settings.randomVariation);
        target = std::max(0.0f, _settings.amplitudeCurve.Evaluate(level) * _settings.amplitudeMultiplier + jitter);
        // The cap of 1 makes a long frame land on the target instead of overshooting. With the
        // defaults a 1/60 s step gives 12 / 60 = 0.2, a fifth of the remaining way.
        rate = std::clamp(_settings.smoothing * _settings.reactivity * unscaledDelta * _settings.timeSpeed, 0.0f, 1.0f);
    } else {
        rate = std::clamp(_settings.smoothing * unscaledDelta, 0.0f, 1.0f);
    }
    _currentAmplitude += (target - _currentAmplitude) * rate;
    // With no bars, begin() + 1 below would run past the end.
    if (_barValues.empty()) return;
    // [a, b, c] becomes [b, c, a], and the oldest value at the back is then overwritten by the
    // newest.
    std::rotate(_barValues.begin(), _barValues.begin() + 1, _barValues.end());
    _barValues.back() = _currentAmplitude;
    const float height = _settings.uiMultiplier * _settings.maxBarHeight;
    for (size_t i = 0; i < _barRects.size(); ++i) {
        Engine::RectTransform* rect = _barRects[i].Get();
        if (rect == nullptr) continue;
        const glm::vec2 size = rect->GetSizeDelta();
        // Clamped only for drawing, so `_barValues` can hold more than 1; by default 0.3 draws 60
        // units high.
        rect->SetSizeDelta({size.x, height * std::clamp(_barValues[i], 0.0f, 1.0f)});
    }
}

void TimeSliceOscilloscopeBars::OnDestroy() {
    // The container is a child of this canvas and goes with it.
    if (Engine::GameObject* canvas = _createdCanvasObj.Get()) Engine::Destroy(canvas);
    _createdCanvasObj = nullptr;
    _createdContainerObj = nullptr;
}

}  // namespace Tundralis::UI
