#pragma once
// What the layers above the engine keep for one run (the game's play session,
// the ad networks it talks to, its long-lived managers): one value of each
// type, owned by the engine, made the first time it is asked for with its
// default constructor, and destroyed with the engine after its scenes. A
// second engine in the process starts with none of them.
//
// The engine never looks inside; a layer reaches its own through a typed
// function of its own (`session()` in the game).
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameServices {
public:
    GameServices() = default;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    ~GameServices() {
        // Newest first, as members of a class go.
        while (!slots_.empty()) slots_.pop_back();
    }

    // The value of type T, made now if there is none yet.
    template <class T>
    T& get() {
        if (T* found = find<T>()) return *found;
        return install(std::make_unique<T>());
    }
    // The value of type T; null when none was made.
    template <class T>
    T* find() const {
        for (const Slot& s : slots_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.value.get());
        return nullptr;
    }
    // Puts a value in T's slot, replacing the one there.
    template <class T>
    T& install(std::unique_ptr<T> value) {
        T& ref = *value;
        Holder held(value.release(), [](void* p) { delete static_cast<T*>(p); });
        for (Slot& s : slots_)
            if (s.type == std::type_index(typeid(T))) {
                s.value = std::move(held);
                return ref;
            }
        slots_.push_back({std::type_index(typeid(T)), std::move(held)});
        return ref;
    }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        std::type_index type;
        Holder value;
    };
    // A handful of slots: a walk is as quick as a hash, and keeps their order.
    std::vector<Slot> slots_;
};

}  // namespace engine
