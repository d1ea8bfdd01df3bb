#include "engine/core/Operations.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Engine.h"

namespace engine {

std::string describe(const OpArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return "\"" + *s + "\"";
    return "";
}

OpArg parseOpArg(std::string_view text) {
    if (text.empty()) return std::monostate{};
    int i = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ec == std::errc() && p == text.data() + text.size()) return i;
    std::string s(text);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end && *end == '\0' && end != s.c_str()) return f;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

const Operations::Entry* Operations::find(std::string_view className, std::string_view opName) const {
    auto it = entries_.find(key(className, opName));
    return it == entries_.end() ? nullptr : &it->second;
}

bool Operations::call(Component& target, std::string_view opName, const OpArg& arg,
                      std::string* error) const {
    const Entry* e = find(target.className(), opName);
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::string name = std::string(target.className()) + "." + std::string(opName);
    if (!e) return fail("no operation " + name);
    bool none = std::holds_alternative<std::monostate>(arg);
    bool isInt = std::holds_alternative<int>(arg);
    bool isFloat = std::holds_alternative<float>(arg);
    OpArg fitted = arg;
    switch (e->kind) {
        case ArgKind::None:
            if (!none) return fail(name + " takes no argument");
            break;
        case ArgKind::Int:
            if (!isInt) return fail(name + " takes a whole number");
            break;
        case ArgKind::Float:
            if (!isInt && !isFloat) return fail(name + " takes a number");
            break;
        case ArgKind::Bool:
            if (!isInt) {
                auto* s = std::get_if<std::string>(&arg);
                if (s && (*s == "true" || *s == "false")) fitted = (*s == "true") ? 1 : 0;
                else return fail(name + " takes true or false");
            }
            break;
        case ArgKind::String:
            if (none) return fail(name + " takes a text");
            if (!std::holds_alternative<std::string>(arg)) {
                fitted = isInt ? std::to_string(std::get<int>(arg)) : describe(arg);
            }
            break;
    }
    e->invoke(target, fitted);
    return true;
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : entries_) out.push_back(k);
    return out;
}

bool invoke(const OpBinding& binding) {
    std::string name = binding.className + "." + binding.opName;
    auto target = binding.target.lock();
    if (!target || target->isDestroyed()) {
        log("binding " + name + ": its target object is gone");
        return false;
    }
    Component* c = target->getComponentByClassName(binding.className);
    if (!c) {
        log("binding " + name + ": " + target->path() + " has no " + binding.className);
        return false;
    }
    std::string error;
    if (!operations().call(*c, binding.opName, binding.arg, &error)) {
        log("binding " + name + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
