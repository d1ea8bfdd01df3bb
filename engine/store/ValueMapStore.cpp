#include "engine/store/ValueMapStore.h"

#include <cmath>
#include <cstdio>

namespace engine {

void ValueMapStore::write(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    written(key);
}

template <typename T>
T ValueMapStore::read(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;  // stored under another type
}

void ValueMapStore::setInt(std::string_view key, int value) { write(key, value); }

int ValueMapStore::getInt(std::string_view key, int defaultValue) const { return read(key, defaultValue); }

void ValueMapStore::setFloat(std::string_view key, float value) {
    // SQLite turns a NaN into NULL, which no row may hold; keeping it would make
    // every later save of the profile fail, so the write is dropped and the old
    // value stays. The memory store does the same, so tests see what the file would.
    if (std::isnan(value)) return;
    write(key, value);
}

float ValueMapStore::getFloat(std::string_view key, float defaultValue) const { return read(key, defaultValue); }

void ValueMapStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

std::string ValueMapStore::getString(std::string_view key, std::string_view defaultValue) const {
    return read(key, std::string(defaultValue));
}

bool ValueMapStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> ValueMapStore::textOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // The driver compares this text with what a script expects, so floats use the
    // driver's own form: up to six significant digits, and no "-0".
    const Value& value = it->second;
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(*f));
        return std::string(buf) == "-0" ? std::string("0") : std::string(buf);
    }
    return std::get<std::string>(value);
}

}  // namespace engine
