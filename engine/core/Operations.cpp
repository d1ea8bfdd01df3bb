/*
 * Turns argument text and bindings into checked calls on components. An argument is held as a
 * variant, and fit() brings it to the kind the registered operation declares before the stored
 * invoker unpacks it. The free invoke() runs check() first and call() second; both go through the
 * same fit(), so they agree on which arguments pass. Failures travel back as text, and only the
 * free invoke() logs them.
 */
#include "engine/core/Operations.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"

namespace engine {

std::string describe(const OpArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return "\"" + *s + "\"";
    return "";
}

// Tries int, then float, then text, and a number counts only if it uses up the whole input. "1.5"
// stops the int parse at the dot and becomes a float; "3000000000" overflows int and becomes a
// float too. Quotes keep a number as text: "3" inside quotes gives the string 3.
OpArg parseOpArg(std::string_view text) {
    if (text.empty()) return std::monostate{};
    int i = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ec == std::errc() && p == text.data() + text.size()) return i;
    // strtof needs a terminating null, which a string_view does not promise.
    std::string s(text);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end && *end == '\0' && end != s.c_str()) return f;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// The pointer is into the map's own node, so it stays valid while other operations are added.
const Operations::Entry* Operations::find(std::string_view className, std::string_view opName) const {
    auto it = entries_.find(key(className, opName));
    return it == entries_.end() ? nullptr : &it->second;
}

// Returns the argument in a form that convert() in the header can unpack for this kind. An int for
// a Float operation passes unchanged, because convert() does the widening: 3 arrives as 3.0f.
std::optional<OpArg> Operations::fit(ArgKind kind, const OpArg& arg, const std::string& name,
                                     std::string* error) {
    auto fail = [&](std::string why) -> std::optional<OpArg> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    bool none = std::holds_alternative<std::monostate>(arg);
    bool isInt = std::holds_alternative<int>(arg);
    bool isFloat = std::holds_alternative<float>(arg);
    switch (kind) {
        case ArgKind::None:
            if (!none) return fail(name + " takes no argument");
            return arg;
        case ArgKind::Int:
            if (!isInt) return fail(name + " takes a whole number");
            return arg;
        case ArgKind::Float:
            if (!isInt && !isFloat) return fail(name + " takes a number");
            return arg;
        case ArgKind::Bool:
            // Any int is accepted, and convert() reads nonzero as true.
            if (isInt) return arg;
            // parseOpArg leaves true and false as strings; they become 1 and 0 here because
            // convert() reads a bool from the int alternative.
            if (auto* s = std::get_if<std::string>(&arg); s && (*s == "true" || *s == "false"))
                return OpArg{*s == "true" ? 1 : 0};
            return fail(name + " takes true or false");
        case ArgKind::String:
            if (none) return fail(name + " takes a text");
            if (std::holds_alternative<std::string>(arg)) return arg;
            // Only numbers get this far. A float is written with six decimals, so 1.5 becomes
            // "1.500000".
            return OpArg{isInt ? std::to_string(std::get<int>(arg)) : describe(arg)};
    }
    return fail(name + ": unknown argument kind");
}

// Looks the operation up by the target's own className(), since the invoker casts the component to
// the registered class without a check.
bool Operations::call(Component& target, std::string_view opName, const OpArg& arg,
                      std::string* error) const {
    std::string name = std::string(target.className()) + "." + std::string(opName);
    const Entry* e = find(target.className(), opName);
    if (!e) {
        if (error) *error = "no operation " + name;
        return false;
    }
    std::optional<OpArg> fitted = fit(e->kind, arg, name, error);
    if (!fitted) return false;
    // Pass the fitted value, not arg: convert() uses std::get, which throws when the variant holds
    // another type.
    e->invoke(target, *fitted);
    return true;
}

std::string Operations::check(const OpBinding& binding) const {
    std::string name = binding.className + "." + binding.opName;
    auto target = binding.target.lock();
    // An object queued for destruction can still be locked until the end of the frame, so the flag
    // is tested as well as the pointer.
    if (!target || target->isDestroyed()) return "its target object is gone";
    if (!target->getComponentByClassName(binding.className))
        return target->path() + " has no " + binding.className;
    const Entry* e = find(binding.className, binding.opName);
    if (!e) return "no operation " + name;
    std::string error;
    if (!fit(e->kind, binding.arg, name, &error)) return error;
    return "";
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : entries_) out.push_back(k);
    return out;
}

// An empty result from check() is what allows the lock and the component lookup below to be
// dereferenced untested. If call() still fails, it replaces the text in why.
bool invoke(const OpBinding& binding, std::string* error) {
    const Operations& ops = operations();
    std::string why = ops.check(binding);
    if (why.empty()) {
        Component& target = *binding.target.lock()->getComponentByClassName(binding.className);
        if (ops.call(target, binding.opName, binding.arg, &why)) return true;
    }
    std::string line = "binding " + binding.className + "." + binding.opName + ": " + why;
    logWarning(line);
    if (error) *error = std::move(line);
    return false;
}

bool invokeAll(const std::vector<OpBinding>& bindings, std::string* error) {
    bool allRan = true;
    for (const OpBinding& b : bindings) {
        std::string why;
        // invoke() stands first in the condition so that later bindings run even after a failure.
        // If the second and third of three fail, both are logged and error holds the second's
        // reason.
        if (!invoke(b, &why) && allRan) {
            allRan = false;
            if (error) *error = std::move(why);
        }
    }
    return allRan;
}

}  // namespace engine
