#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "crafting/RadioState.h"

namespace Engine {
class AudioClip;
class FieldReader;
class ScriptableObject;
}  // namespace Engine

namespace Tundralis {

// One radio message: the story tasks that show its signal, ask to listen to
// it and finish it, the recording with its text and the coordinates it names.
// The tasks are story task assets, named by their GUID through the task side.
class RadioData {
public:
    using RadioState = Tundralis::RadioState;

    // `_startRadioSignalTask`, `_startRadioTask`, `_completeRadioTask`, `_clip`,
    // `_text`, `_xCoordinate`, `_yCoordinate`, `_fakeTargetCoordinates`, `_fakeHomeCoordinates`.
    void ReadFields(const Engine::FieldReader& fields);

    const Engine::ScriptableObject* StartRadioSignalTaskSettings() const { return _startRadioSignalTask; }
    const Engine::ScriptableObject* StartRadioTaskSettings() const { return _startRadioTask; }
    const Engine::ScriptableObject* CompleteRadioTaskSettings() const { return _completeRadioTask; }
    Engine::AudioClip* Clip() const { return _clip; }
    const std::string& AudioText() const { return _text; }
    double XCoordinate() const { return _xCoordinate; }
    double yCoordinate() const { return _yCoordinate; }
    glm::vec2 FakeTargetCoordinates() const { return _fakeTargetCoordinates; }
    glm::vec2 FakeHomeCoordinates() const { return _fakeHomeCoordinates; }

    const Engine::ScriptableObject* _startRadioSignalTask = nullptr;
    const Engine::ScriptableObject* _startRadioTask = nullptr;
    const Engine::ScriptableObject* _completeRadioTask = nullptr;
    Engine::AudioClip* _clip = nullptr;
    std::string _text;
    double _xCoordinate = 0.0;
    double _yCoordinate = 0.0;
    glm::vec2 _fakeTargetCoordinates{0.0f};
    glm::vec2 _fakeHomeCoordinates{0.0f};
};

}  // namespace Tundralis
