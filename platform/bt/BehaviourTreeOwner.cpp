#include "platform/bt/BehaviourTreeOwner.h"

#include <fstream>
#include <iterator>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void BehaviourTreeOwner::ReadFields(FieldReader& fields) {
    const std::string asset = fields.String("asset");
    if (asset.empty()) return;
    if (!LoadAsset(asset)) fields.Fail("asset", "the behaviour tree '" + asset + "' cannot be read (see the log)");
}

bool BehaviourTreeOwner::LoadAsset(const std::string& path) {
    _asset = path;
    Runtime* runtime = Runtime::TryCurrent();
    const std::filesystem::path file = runtime != nullptr ? runtime->ContentRoot() / path : std::filesystem::path(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Behaviour tree '" + path + "': no such document");
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return _tree.Load(text, path, TypeRegistry::Global());
}

void BehaviourTreeOwner::Awake() { _tree.SetOwner(GetGameObject()); }

void BehaviourTreeOwner::Update() {
    if (_tree.State() == BtTreeState::Running) _tree.Tick(Time::DeltaTime());
}

}  // namespace Engine
