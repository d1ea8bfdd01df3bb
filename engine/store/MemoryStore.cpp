#include "engine/store/MemoryStore.h"

#include <cmath>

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

bool MemoryStore::save() {
    saved_ = live_;
    ++saves_;
    return true;
}

}  // namespace engine
