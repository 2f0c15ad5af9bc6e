#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/SerializableType.h"
#include "framework/animation/MethodArgument.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/ClassBase.h"
#include "platform/core/MethodRegistry.h"

namespace Engine {
class Component;
}

namespace Brask {

// A state behaviour that calls a method of a component on the animated
// object (or its parents) when the state is entered, on each frame in it and
// when it is exited. Methods are the ones classes declare in the
// Engine::MethodRegistry; ids are "Name#0" (no parameter), "Name#Animator"
// and "Name#" + the parameter's type name (GetTypeName), or a plain name
// that matches exactly one method. Bindings, failed ones too, are cached per
// (class, id) for the whole run, and each warning is logged once.
//
// Fields: "componentType" (a registered type name), "onEnterMethod",
// "onUpdateMethod", "onExitMethod" (ids), "onEnterArgument",
// "onUpdateArgument", "onExitArgument" (MethodArgument fields, or null for none).
class InvokeComponentMethodsSMB : public Engine::StateMachineBehaviour {
public:
    ENGINE_CLASS(InvokeComponentMethodsSMB, StateMachineBehaviour)
    // One binding: at most one callable kind is set.
    struct Invoker {
        Engine::MethodParameterKind parameterType = Engine::MethodParameterKind::None;
        std::function<void(Engine::Object&)> call0;
        std::function<void(Engine::Object&, Engine::Animator&)> callAnimator;
        std::function<void(Engine::Object&, const Engine::MethodValue&)> callArg;

        bool Valid() const { return call0 || callAnimator || callArg; }
        bool NeedsSerializedArgument() const { return static_cast<bool>(callArg); }
        Engine::MethodParameterKind ParameterType() const { return parameterType; }
        void Invoke(Engine::Object& target, Engine::Animator& animator, const Engine::MethodValue& value) const;
    };

    InvokeComponentMethodsSMB();

    SerializableType componentType;
    std::string onEnterMethod;
    std::optional<MethodArgument> onEnterArgument;
    std::string onUpdateMethod;
    std::optional<MethodArgument> onUpdateArgument;
    std::string onExitMethod;
    std::optional<MethodArgument> onExitArgument;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Invoke(Engine::Animator* animator, const std::string& methodId, const std::optional<MethodArgument>& argument);

    static const Invoker& GetInvoker(std::type_index runtimeType, const std::string& methodId);
    static const Engine::MethodInfo* FindMethod(std::type_index runtimeType, std::string_view methodId);
    // The class's methods, then each base's, most derived first.
    static std::vector<const Engine::MethodInfo*> GetCandidateMethods(std::type_index type);
    static bool IsAllowedSignature(const Engine::MethodInfo& method);
    static bool IsSupportedSerializedParameterType(Engine::MethodParameterKind kind);
    static std::optional<std::string> BuildMethodId(const Engine::MethodInfo& method);
    static std::string BuildMethodDisplayName(const Engine::MethodInfo& method);
    static std::string GetFriendlyTypeName(const Engine::MethodInfo& method);
    // "bool", "int", "float", "string", "Vector2", "Vector3", "Vector4",
    // "Color"; a registered enumeration or object type by its registered name.
    static std::string GetTypeName(const Engine::MethodInfo& method);

    static Invoker CreateInvoker0(const Engine::MethodInfo& method);
    static Invoker CreateInvokerAnimator(const Engine::MethodInfo& method);
    static Invoker CreateInvokerArg(const Engine::MethodInfo& method);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using ByName = std::unordered_map<std::string, Invoker, Hash, std::equal_to<>>;
    using Shown = std::unordered_set<std::string, Hash, std::equal_to<>>;

    // Kept for the whole run, never emptied: bindings (failed ones too) and warnings shown.
    static inline std::unordered_map<std::type_index, ByName> _cache;
    static inline std::unordered_map<std::type_index, Shown> _invalidWarningsShown;

    static bool FirstWarning(std::type_index type, std::string_view key);
};

}  // namespace Brask
