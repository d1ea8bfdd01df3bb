#pragma once
// The game state's fields by name, as text, for the driver's `print state.FIELD`:
// integers and enumerations in decimal, bools as true or false.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::optional<std::string> GameStateField(std::string_view name);
std::vector<std::string> GameStateFieldNames();
