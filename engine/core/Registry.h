#pragma once
// Lists of the components of one type that are shown now, kept per engine by
// its scene manager (SceneManager::live<T>()), so a second engine in the same
// process starts with empty lists and nothing of an ended run is found.
//
// - A component joins its list when it is shown and leaves it when it is
//   hidden or destroyed; a member Listing<T> does the bookkeeping:
//
//     void Character::onShown() { listing_.join(engine::scenes().registry<Character>(), *this); }
//     void Character::onHidden() { listing_.leave(); }
//
// - A list is in the order its members were shown. It may change in any
//   callback; a walk that can show or hide characters walks a copy.
// - The lists live as long as the scene manager, which destroys every object
//   (each hides first) before them.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class Registry {
public:
    const std::vector<T*>& items() const { return items_; }
    void add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void remove(T* item) { std::erase(items_, item); }

private:
    std::vector<T*> items_;
};

// One registry per type, made the first time the type is asked for.
class Registries {
public:
    template <class T>
    Registry<T>& of() {
        std::unique_ptr<Holder>& slot = lists_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Typed<T>>();
        return static_cast<Typed<T>&>(*slot).registry;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Typed : Holder {
        Registry<T> registry;
    };
    std::unordered_map<std::type_index, std::unique_ptr<Holder>> lists_;
};

// A component's place in the running engine's list of its type: join() on
// show, leave() on hide; it leaves by itself when the component goes.
template <class T>
class Listing {
public:
    Listing() = default;
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { leave(); }

    void join(Registry<T>& list, T& self) {
        if (in_ == &list) return;
        leave();
        list.add(&self);
        in_ = &list;
        self_ = &self;
    }
    void leave() {
        if (in_) in_->remove(self_);
        in_ = nullptr;
        self_ = nullptr;
    }
    bool listed() const { return in_ != nullptr; }

private:
    Registry<T>* in_ = nullptr;
    T* self_ = nullptr;
};

}  // namespace engine
