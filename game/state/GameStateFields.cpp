/*
 * Finds a play session field by name in the shared field list and returns its value as text.
 */
#include "game/state/GameStateFields.h"

#include <type_traits>

namespace {

template <class T>
std::string Text(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else return std::to_string(static_cast<int>(value));
}

}  // namespace

std::optional<std::string> GameStateField(const PlaySession& s, std::string_view name) {
    std::optional<std::string> text;
    // The fold tests each field in turn; the ", 0" makes both arms of the conditional an int. An
    // unknown name leaves text empty.
    std::apply([&](const auto&... field) { ((field.name == name ? (text = Text(s.*field.member), 0) : 0), ...); },
               LiveStateFields());
    return text;
}

std::optional<std::string> GameStateField(std::string_view name) { return GameStateField(session(), name); }
