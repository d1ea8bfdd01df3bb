#pragma once
// The operation registry: the game's public operations by class and name, so
// that scene content binds a button to "PlayerMenuController.UpgradePlayerStatus"
// with argument 0 and the driver can call the same operation.
//
//   ops.add<&PlayerMenuController::UpgradePlayerStatus>("UpgradePlayerStatus");
//
// The class is the one the method belongs to, named once by its BK_COMPONENT.
// An operation takes no argument or one int, float, bool or string.
//
// A binding (OpBinding, below) that names no registered operation, whose target
// has no component of its class, or whose argument does not fit, is an error:
// running it logs and reports failure (a press that runs it fails), and check()
// finds it without running anything (BindingCheck.h walks whole scenes).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

using OpArg = std::variant<std::monostate, int, float, std::string>;
struct OpBinding;

std::string describe(const OpArg& arg);
// "3" -> int, "1.5" -> float, "" -> none, anything else -> string.
OpArg parseOpArg(std::string_view text);

class Operations {
public:
    enum class ArgKind { None, Int, Float, Bool, String };
    using Invoker = std::function<void(Component&, const OpArg&)>;

    struct Entry {
        ArgKind kind;
        Invoker invoke;
    };

    //   ops.add<&HUD::gameResumed>("gameResumed");
    template <auto Method>
    void add(std::string opName) {
        using Traits = MethodTraits<decltype(Method)>;
        using C = typename Traits::Class;
        Entry e;
        e.kind = Traits::kind;
        e.invoke = [](Component& c, const OpArg& arg) {
            auto& self = static_cast<C&>(c);
            if constexpr (Traits::kind == ArgKind::None) {
                (self.*Method)();
            } else {
                (self.*Method)(convert<typename Traits::Arg>(arg));
            }
        };
        entries_[key(C::kClassName, opName)] = std::move(e);
    }

    const Entry* find(std::string_view className, std::string_view opName) const;
    // Calls the operation on a component of its class. Returns false and fills
    // error when there is no such operation or the argument does not fit.
    bool call(Component& target, std::string_view opName, const OpArg& arg, std::string* error) const;
    // What stops a binding from running, found without running it; empty when
    // it would run.
    std::string check(const OpBinding& binding) const;
    std::vector<std::string> names() const;

private:
    // The argument as an operation of this kind takes it, or nothing with the reason.
    static std::optional<OpArg> fit(ArgKind kind, const OpArg& arg, const std::string& name, std::string* error);
    static std::string key(std::string_view c, std::string_view o) {
        return std::string(c) + "." + std::string(o);
    }
    template <class T>
    static T convert(const OpArg& a) {
        if constexpr (std::is_same_v<T, int>) {
            if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
            return std::get<int>(a);
        } else if constexpr (std::is_same_v<T, float>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
            return std::get<float>(a);
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::get<int>(a) != 0;
        } else {
            return std::get<std::string>(a);
        }
    }
    template <class M>
    struct MethodTraits;
    template <class C, class R>
    struct MethodTraits<R (C::*)()> {
        using Class = C;
        using Arg = void;
        static constexpr ArgKind kind = ArgKind::None;
    };
    template <class C, class R, class A>
    struct MethodTraits<R (C::*)(A)> {
        using Class = C;
        using Arg = std::remove_cvref_t<A>;
        static constexpr ArgKind kind = std::is_same_v<Arg, int>     ? ArgKind::Int
                                        : std::is_same_v<Arg, float> ? ArgKind::Float
                                        : std::is_same_v<Arg, bool>  ? ArgKind::Bool
                                                                     : ArgKind::String;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

// A button's or slider's link to an operation: which object, which class on it,
// which operation, which argument.
struct OpBinding {
    Ref<GameObject> target;
    std::string className;
    std::string opName;
    OpArg arg;
};

// Runs a binding through the engine's registry. When it cannot run (its target
// is gone, has no such component, the operation does not exist or the argument
// does not fit) it logs why and returns false with the reason in error.
bool invoke(const OpBinding& binding, std::string* error = nullptr);
// Runs every binding in order, each that can run; false, with the first
// failure's reason in error, when any could not.
bool invokeAll(const std::vector<OpBinding>& bindings, std::string* error = nullptr);

}  // namespace engine
