#include "game/state/GameStateFields.h"

#include <type_traits>

namespace {

template <class T>
std::string Text(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else return std::to_string(static_cast<int>(value));
}

// Taken before any code runs (the fields are constant-initialised from the
// header), so a reset puts back the header's values.
const auto kStartValues =
    std::apply([](const auto&... field) { return std::make_tuple(*field.value...); }, LiveStateFields());

}  // namespace

void GameContants::ResetToStartValues() {
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((*std::get<I>(LiveStateFields()).value = std::get<I>(kStartValues)), ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(LiveStateFields())>>>{});
}

std::optional<std::string> GameStateField(std::string_view name) {
    std::optional<std::string> text;
    std::apply([&](const auto&... field) { ((field.name == name ? (text = Text(*field.value), 0) : 0), ...); },
               LiveStateFields());
    return text;
}
