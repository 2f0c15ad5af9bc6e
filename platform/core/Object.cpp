/*
 * Ties each object to a shared life record that is blanked on destruction.
 */
#include "platform/core/Object.h"

namespace Engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(g_nextInstanceId++) { _life->object = this; }

Object::~Object() { _life->object = nullptr; }

}  // namespace Engine
