#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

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
        T* value = Cast<T>(param.Get(*context.blackboard).Get());
        if (value == nullptr) ReportEmpty(field);
        return value;
    }
    // The same without the report: for variables the task checks itself.
    template <typename T>
    T* Peek(const Engine::BtContext& context, const ObjectParam& param) const {
        return Cast<T>(param.Get(*context.blackboard).Get());
    }
    // A typed shared variable read as its own class.
    template <SharedVariableKind S>
    typename S::ValueType* Get(const Engine::BtContext& context, const S& param, const char* field) {
        return Get<typename S::ValueType>(context, static_cast<const ObjectParam&>(param), field);
    }
    template <SharedVariableKind S>
    typename S::ValueType* Peek(const Engine::BtContext& context, const S& param) const {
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
    // The casts of the objects the task read last, each kept while its object
    // lives: a task reads the same few variables every tick, and a cast
    // across the game's classes costs more than the rest of the tick.
    template <typename T>
    T* Cast(Engine::Object* object) const {
        if (object == nullptr) return nullptr;
        const std::type_info* type = &typeid(T);
        for (const KeptCast& kept : _casts)
            if (kept.type == type && kept.source.Get() == object) return static_cast<T*>(kept.cast);
        T* cast = dynamic_cast<T*>(object);
        KeptCast& slot = _casts[_nextCast];
        _nextCast = static_cast<std::uint8_t>((_nextCast + 1) % _casts.size());
        slot = KeptCast{Engine::Ref<Engine::Object>(object), type, cast};
        return cast;
    }
    void ReportEmpty(const char* field);

    struct KeptCast {
        Engine::Ref<Engine::Object> source;
        const std::type_info* type = nullptr;
        void* cast = nullptr;
    };
    mutable std::array<KeptCast, 4> _casts{};
    mutable std::uint8_t _nextCast = 0;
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

