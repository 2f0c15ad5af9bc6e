#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AnimationClip;
class FieldReader;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A clip document named by an authored field; none when the field is empty.
std::shared_ptr<const Engine::AnimationClip> ReadClipField(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay
