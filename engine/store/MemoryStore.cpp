#include "engine/store/MemoryStore.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

template <typename T>
T read(const std::map<std::string, MemoryStore::Value, std::less<>>& values, std::string_view key,
       T defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;  // stored under another type
}

void write(std::map<std::string, MemoryStore::Value, std::less<>>& values, std::string_view key,
           MemoryStore::Value value) {
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// The driver compares this text with what a script expects, so floats use the
// driver's own form: up to six significant digits, and no "-0".
std::optional<std::string> valueText(const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(*f));
        return std::string(buf) == "-0" ? std::string("0") : std::string(buf);
    }
    return std::get<std::string>(value);
}

}  // namespace

void MemoryStore::setInt(std::string_view key, int value) { write(live_, key, value); }

int MemoryStore::getInt(std::string_view key, int defaultValue) const {
    return read(live_, key, defaultValue);
}

void MemoryStore::setFloat(std::string_view key, float value) {
    // Behave like the file-backed store, which cannot keep a NaN: the write is dropped.
    if (std::isnan(value)) return;
    write(live_, key, value);
}

float MemoryStore::getFloat(std::string_view key, float defaultValue) const {
    return read(live_, key, defaultValue);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    write(live_, key, std::string(value));
}

std::string MemoryStore::getString(std::string_view key, std::string_view defaultValue) const {
    return read(live_, key, std::string(defaultValue));
}

bool MemoryStore::hasKey(std::string_view key) const { return live_.find(key) != live_.end(); }

std::optional<std::string> MemoryStore::textOf(std::string_view key) const {
    auto it = live_.find(key);
    if (it == live_.end()) return std::nullopt;
    return valueText(it->second);
}

bool MemoryStore::save() {
    saved_ = live_;
    ++saves_;
    return true;
}

}  // namespace engine
