/*
 * Turns state enter, update and exit callbacks into calls on a component found by type on the
 * animator's object or above it. ReadFields stores the wanted type, three method ids and three
 * optional arguments; each callback passes its pair to Invoke, which finds the component, asks
 * GetInvoker for a binding and runs it. GetInvoker resolves an id through FindMethod once and
 * keeps the result in a static cache shared by all instances, so a method must be registered
 * before its id is first used.
 */
#include "framework/animation/InvokeComponentMethodsSMB.h"

#include <nlohmann/json.hpp>

#include "framework/TypeExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Brask {

using Engine::MethodInfo;
using Engine::MethodParameterKind;

// The method's parameter kind picks the field, and the other fields have no effect: with intValue
// 3 and floatValue 0.5, a Float parameter gets 0.5. An unset string is passed as an empty one, and
// a kind without a case gives monostate.
Engine::MethodValue MethodArgument::GetValue(MethodParameterKind parameterType) const {
    switch (parameterType) {
        case MethodParameterKind::Bool: return boolValue;
        case MethodParameterKind::Int: return intValue;
        case MethodParameterKind::Float: return floatValue;
        case MethodParameterKind::String: return stringValue.value_or(std::string());
        case MethodParameterKind::Vector2: return vector2Value;
        case MethodParameterKind::Vector3: return vector3Value;
        case MethodParameterKind::Vector4: return vector4Value;
        case MethodParameterKind::Color: return colorValue;
        case MethodParameterKind::Enum: return enumValue;
        case MethodParameterKind::Object: return objectValue;
        default: return std::monostate{};
    }
}

// Each read hands in the current value as its fallback; stringValue has none, so it is assigned
// only when the data holds it.
void MethodArgument::ReadFields(const Engine::FieldReader& fields) {
    boolValue = fields.Bool("boolValue", boolValue);
    intValue = fields.Int("intValue", intValue);
    floatValue = fields.Float("floatValue", floatValue);
    if (fields.Has("stringValue")) stringValue = fields.String("stringValue");
    vector2Value = fields.Vec2("vector2Value", vector2Value);
    vector3Value = fields.Vec3("vector3Value", vector3Value);
    vector4Value = fields.Vec4("vector4Value", vector4Value);
    colorValue = fields.ColorValue("colorValue", colorValue);
    enumValue = fields.Int("enumValue", enumValue);
}

void InvokeComponentMethodsSMB::Invoker::Invoke(Engine::Object& target, Engine::Animator& animator,
                                                const Engine::MethodValue& value) const {
    // Only callArg reads value, so callers may pass monostate for the other two kinds. An Invoker
    // with nothing set does nothing.
    if (call0) call0(target);
    else if (callAnimator) callAnimator(target, animator);
    else if (callArg) callArg(target, value);
}

// The arguments start out present with default values, so a method taking an int is called with 0
// when the data never mentions its argument.
InvokeComponentMethodsSMB::InvokeComponentMethodsSMB()
    : onEnterArgument(MethodArgument{}), onUpdateArgument(MethodArgument{}), onExitArgument(MethodArgument{}) {}

void InvokeComponentMethodsSMB::ReadFields(Engine::FieldReader& fields) {
    if (fields.Has("componentType")) {
        const std::string name = fields.String("componentType");
        // Contains is asked first because the result of Find is dereferenced. An unregistered name
        // clears the type rather than keeping the previous one.
        componentType.SetType(Engine::TypeRegistry::Global().Contains(name)
                                  ? std::optional<std::type_index>(Engine::TypeRegistry::Global().Find(name)->type)
                                  : std::nullopt);
    }
    onEnterMethod = fields.String("onEnterMethod");
    onUpdateMethod = fields.String("onUpdateMethod");
    onExitMethod = fields.String("onExitMethod");
    // An absent field leaves the argument as it was, null empties it, and anything else replaces
    // it whole.
    const auto argument = [&fields](const char* field, std::optional<MethodArgument>& target) {
        const nlohmann::json* raw = fields.Raw(field);
        if (raw == nullptr) return;
        if (raw->is_null()) {
            target.reset();  // authored as no argument
            return;
        }
        const Engine::FieldReader child = fields.Child(field);
        // Reading into a fresh value means that subfields the data omits get the type's defaults,
        // not leftovers from an earlier read.
        MethodArgument value;
        value.ReadFields(child);
        target = value;
    };
    argument("onEnterArgument", onEnterArgument);
    argument("onUpdateArgument", onUpdateArgument);
    argument("onExitArgument", onExitArgument);
}

void InvokeComponentMethodsSMB::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Invoke(&animator, onEnterMethod, onEnterArgument);
}

void InvokeComponentMethodsSMB::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Invoke(&animator, onUpdateMethod, onUpdateArgument);
}

void InvokeComponentMethodsSMB::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Invoke(&animator, onExitMethod, onExitArgument);
}

// Returns true once per class and key, and records the key as it does so. The transparent hash
// lets find take the string_view directly, so a string is built only for a new key.
bool InvokeComponentMethodsSMB::FirstWarning(std::type_index type, std::string_view key) {
    Shown& shown = _invalidWarningsShown[type];
    if (shown.find(key) != shown.end()) return false;
    shown.emplace(key);
    return true;
}

// Returns silently without an animator, id, component type or matching component. Warnings are
// kept for a component that was found but cannot be called as asked.
void InvokeComponentMethodsSMB::Invoke(Engine::Animator* animator, const std::string& methodId,
                                       const std::optional<MethodArgument>& argument) {
    if (animator == nullptr || methodId.empty()) return;
    const auto type = componentType.Type();
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    if (!type || !types.Is(*type, typeid(Engine::Component))) return;
    Engine::Component* target = nullptr;
    // The animator's own object is searched first, then each parent in turn, and the first
    // matching component in list order wins. The break leaves only the inner loop; the test of
    // target in the outer condition stops the climb.
    for (Engine::GameObject* object = animator->GetGameObject(); object != nullptr && target == nullptr;
         object = object->GetParent())
        for (const auto& component : object->Components())
            if (const Engine::Component* candidate = component.get();
                candidate != nullptr && types.Is(typeid(*candidate), *type)) {
                target = component.get();
                break;
            }
    if (target == nullptr) return;
    // Binding goes by the class of the component found, not by componentType, so a method declared
    // only in a derived class can be reached while componentType names its base.
    const std::type_index runtimeType = typeid(*target);
    // The reference stays good even if the called method leads to further lookups: unordered_map
    // does not move its elements when it grows, and no entry is erased.
    const Invoker& invoker = GetInvoker(runtimeType, methodId);
    // These two kinds take nothing from the data, so they run before the argument check and an
    // argument authored as null is no error for them.
    if (invoker.call0 || invoker.callAnimator) {
        invoker.Invoke(*target, *animator, std::monostate{});
        return;
    }
    if (!invoker.Valid()) {
        if (FirstWarning(runtimeType, methodId))
            Engine::Log::Warning("[InvokeComponentMethodsSMB] Method '" + methodId + "' is not invokable on '" +
                                     TypeExtensions::GetFullName(runtimeType) + "'.",
                                 animator);
        return;
    }
    if (argument) {
        invoker.Invoke(*target, *animator, argument->GetValue(invoker.parameterType));
        return;
    }
    // The suffix gives this warning its own key, apart from the "not invokable" one.
    if (FirstWarning(runtimeType, methodId + ":missing-argument"))
        Engine::Log::Warning("[InvokeComponentMethodsSMB] Method '" + methodId +
                                 "' requires an argument, but no argument data is assigned.",
                             animator);
}

const InvokeComponentMethodsSMB::Invoker& InvokeComponentMethodsSMB::GetInvoker(std::type_index runtimeType,
                                                                                const std::string& methodId) {
    ByName& byName = _cache[runtimeType];
    if (const auto cached = byName.find(methodId); cached != byName.end()) return cached->second;
    Invoker invoker;
    if (const MethodInfo* method = FindMethod(runtimeType, methodId)) {
        if (method->parameterCount == 0) invoker = CreateInvoker0(*method);
        else if (method->parameter == MethodParameterKind::Animator) invoker = CreateInvokerAnimator(*method);
        else if (IsSupportedSerializedParameterType(method->parameter)) invoker = CreateInvokerArg(*method);
    }
    // A failed lookup is stored as well, as an Invoker with no callable, so OnStateUpdate does not
    // repeat the search every frame. The key is the id as written: "Play" and "Play#0" get
    // separate entries even when both lead to the same method.
    return byName.emplace(methodId, std::move(invoker)).first->second;
}

const MethodInfo* InvokeComponentMethodsSMB::FindMethod(std::type_index runtimeType, std::string_view methodId) {
    // Filtering before both passes keeps an unusable overload, such as one that returns a value,
    // from making a plain name ambiguous.
    std::vector<const MethodInfo*> allowed;
    for (const MethodInfo* method : GetCandidateMethods(runtimeType))
        if (IsAllowedSignature(*method)) allowed.push_back(method);
    // Full ids are tried first. As candidates run from the most derived class down to its bases, a
    // redeclared method wins over the base's method with the same id.
    for (const MethodInfo* method : allowed)
        if (BuildMethodId(*method) == methodId) return method;
    const MethodInfo* byName = nullptr;
    int matches = 0;
    for (const MethodInfo* method : allowed)
        if (method->name == methodId) {
            byName = method;
            ++matches;
        }
    // With Play() and Play(int) declared, "Play" matches twice and gives null, while "Play#int" is
    // still found. A name declared in both a class and its base also counts twice.
    return matches == 1 ? byName : nullptr;
}

// The pointers lead into the registry's own lists, so they are for immediate use; bindings that
// are kept copy the callable instead.
std::vector<const MethodInfo*> InvokeComponentMethodsSMB::GetCandidateMethods(std::type_index type) {
    std::vector<const MethodInfo*> methods;
    const Engine::MethodRegistry& registry = Engine::MethodRegistry::Global();
    for (const std::type_index& link : registry.Chain(type))
        if (const auto* declared = registry.Declared(link))
            for (const MethodInfo& method : *declared) methods.push_back(&method);
    return methods;
}

bool InvokeComponentMethodsSMB::IsSupportedSerializedParameterType(MethodParameterKind kind) {
    // The animator and a clip event are handed by the engine, never authored.
    return kind != MethodParameterKind::None && kind != MethodParameterKind::Animator &&
           kind != MethodParameterKind::Other && kind != MethodParameterKind::AnimationEvent;
}

bool InvokeComponentMethodsSMB::IsAllowedSignature(const MethodInfo& method) {
    // A method returning a value is refused whatever its parameters.
    if (method.specialName || method.returnsValue) return false;
    if (method.parameterCount == 0) return true;
    return method.parameterCount == 1 && (method.parameter == MethodParameterKind::Animator ||
                                          IsSupportedSerializedParameterType(method.parameter));
}

// These names form part of the ids held in data, such as "SetSpeed#float", so changing one stops
// existing ids from matching.
std::string InvokeComponentMethodsSMB::GetTypeName(const MethodInfo& method) {
    switch (method.parameter) {
        case MethodParameterKind::Bool: return "bool";
        case MethodParameterKind::Int: return "int";
        case MethodParameterKind::Float: return "float";
        case MethodParameterKind::String: return "string";
        case MethodParameterKind::Vector2: return "Vector2";
        case MethodParameterKind::Vector3: return "Vector3";
        case MethodParameterKind::Vector4: return "Vector4";
        case MethodParameterKind::Color: return "Color";
        case MethodParameterKind::Animator: return "Animator";
        default: return method.parameterTypeName;
    }
}

// Gives no id for two or more parameters or an unsupported kind, the same parameter lists that
// IsAllowedSignature refuses. An empty result never equals an id in FindMethod.
std::optional<std::string> InvokeComponentMethodsSMB::BuildMethodId(const MethodInfo& method) {
    if (method.parameterCount == 0) return method.name + "#0";
    if (method.parameterCount != 1) return std::nullopt;
    if (method.parameter == MethodParameterKind::Animator) return method.name + "#Animator";
    if (IsSupportedSerializedParameterType(method.parameter)) return method.name + "#" + GetTypeName(method);
    return std::nullopt;
}

// Keeps what follows the last dot: "Game.UI.Panel" becomes "Panel", and a name without a dot is
// returned whole.
std::string InvokeComponentMethodsSMB::GetFriendlyTypeName(const MethodInfo& method) {
    const std::string name = GetTypeName(method);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// This text is not an id: FindMethod knows "SetSpeed#float" but not "SetSpeed(float)". Types that
// differ only before the last dot also look the same here.
std::string InvokeComponentMethodsSMB::BuildMethodDisplayName(const MethodInfo& method) {
    if (method.parameterCount == 0) return method.name + "()";
    if (method.parameterCount == 1) return method.name + "(" + GetFriendlyTypeName(method) + ")";
    return method.name;
}

InvokeComponentMethodsSMB::Invoker InvokeComponentMethodsSMB::CreateInvoker0(const MethodInfo& method) {
    Invoker invoker;
    const auto call = method.invoke;
    // The lambda holds its own copy of the callable and does not need the MethodInfo later.
    // Without the test, a wrapper around an empty callable would make Valid() return true.
    if (call) invoker.call0 = [call](Engine::Object& target) { call(target, std::monostate{}); };
    return invoker;
}

InvokeComponentMethodsSMB::Invoker InvokeComponentMethodsSMB::CreateInvokerAnimator(const MethodInfo& method) {
    Invoker invoker;
    invoker.parameterType = MethodParameterKind::Animator;
    const auto call = method.invoke;
    if (call)
        invoker.callAnimator = [call](Engine::Object& target, Engine::Animator& animator) {
            call(target, Engine::MethodValue(&animator));
        };
    return invoker;
}

InvokeComponentMethodsSMB::Invoker InvokeComponentMethodsSMB::CreateInvokerArg(const MethodInfo& method) {
    Invoker invoker;
    invoker.parameterType = method.parameter;
    // No wrapper is needed, as the callable already takes a target and a value. If it is empty,
    // callArg stays empty and the binding counts as invalid.
    invoker.callArg = method.invoke;
    return invoker;
}

}  // namespace Brask
