#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "combat/enemies/tasks/SharedVariable.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtNode.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

// What the game's tree tasks share: their typed object variables, read
// through dynamic casts, and one log line the first time a bound variable
// turns out empty (the task then fails, every time, quietly).
class EnemyTaskVariables {
public:
    using ObjectParam = Engine::BtParam<Engine::Ref<Engine::Object>>;

    template <typename T>
    T* Get(const Engine::BtContext& context, const ObjectParam& param, const char* field) {
        auto* value = dynamic_cast<T*>(param.Get(*context.blackboard).Get());
        if (value == nullptr) ReportEmpty(field);
        return value;
    }
    // The same without the report: for variables the task checks itself.
    template <typename T>
    static T* Peek(const Engine::BtContext& context, const ObjectParam& param) {
        return dynamic_cast<T*>(param.Get(*context.blackboard).Get());
    }
    // A typed shared variable read as its own class.
    template <SharedVariableKind S>
    typename S::ValueType* Get(const Engine::BtContext& context, const S& param, const char* field) {
        return Get<typename S::ValueType>(context, static_cast<const ObjectParam&>(param), field);
    }
    template <SharedVariableKind S>
    static typename S::ValueType* Peek(const Engine::BtContext& context, const S& param) {
        return Peek<typename S::ValueType>(context, static_cast<const ObjectParam&>(param));
    }
    static Engine::Transform* OwnerTransform(const Engine::BtContext& context);
    // Squared distance between two points, heights as 0 when `ignoreY`.
    static float SquaredDistance(glm::vec3 a, glm::vec3 b, bool ignoreY);
    bool ReportedEmpty() const { return _reported; }

protected:
    virtual ~EnemyTaskVariables() = default;
    virtual std::string_view TaskName() const = 0;

private:
    void ReportEmpty(const char* field);
    bool _reported = false;
};

}  // namespace Tundralis

// The head of a game task class: its registry name, its field binding and the
// name its empty-variable report carries.
#define TUNDRALIS_ENEMY_TASK(Name, Base)                                  \
public:                                                                   \
    ENGINE_CLASS(Name, Base)                                              \
    void Bind(Engine::BtFieldReader& fields) override;                    \
                                                                          \
protected:                                                                \
    std::string_view TaskName() const override { return #Name; }

