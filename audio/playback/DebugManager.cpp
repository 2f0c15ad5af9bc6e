/*
 * Creates a text object in the world for each named sound and removes it when its time has run
 * out. SpawnDebugText records each object with an expiry time, and Update, which has to be called
 * regularly, destroys the expired ones. Both use unscaled time, so slowing or stopping game time
 * does not keep labels longer.
 */
#include "audio/playback/DebugManager.h"

#include "audio/modules/IActiveListenerManager.h"
#include "platform/core/Color.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace KorvaneAudio {

DebugManager::DebugManager(IActiveListenerManager* listenerManager) : _listenerManager(listenerManager) {
    _labels.reserve(16);
}

void DebugManager::SpawnDebugText(const std::string& soundName) {
    const glm::vec3 at = _listenerManager != nullptr ? _listenerManager->GetListenerPosition() : glm::vec3(0.0f);
    SpawnDebugText(soundName, at);
}

void DebugManager::SpawnDebugText(const std::string& soundName, const glm::vec3& position) {
    // An unnamed sound gets no label, and neither does any sound while no runtime exists.
    if (soundName.empty()) return;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) return;
    Engine::GameObject* object = Engine::GameObject::Create("DebugText");
    object->GetTransform().SetPosition(position);
    auto* text = object->AddComponent<Engine::Text>();
    if (text == nullptr) {
        runtime->Destroy(object);
        return;
    }
    text->SetText(soundName);
    text->SetFontSize(WorldTextSize);
    text->SetColor(Engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    // A label made at 10.0 expires at 12.0, and the first Update at or after 12.0 removes it.
    _labels.push_back(Label{object, Engine::Time::UnscaledTime() + DebugTextLifetimeSeconds});
}

void DebugManager::Update() {
    if (_labels.empty()) return;
    const float now = Engine::Time::UnscaledTime();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Runs backwards because a removed entry is replaced by the last one, which has then already
    // been checked.
    for (size_t i = _labels.size(); i-- > 0;) {
        Label& label = _labels[i];
        // An object destroyed elsewhere loses its entry at once, whatever its expiry time.
        const bool gone = !label.object.IsUsable();
        if (!gone && now < label.expiresAt) continue;
        if (!gone && runtime != nullptr) runtime->Destroy(label.object.Get());
        label = std::move(_labels.back());
        _labels.pop_back();
    }
}

void DebugManager::Clear() { _labels.clear(); }

}  // namespace KorvaneAudio
