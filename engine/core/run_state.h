#pragma once
// Data a game keeps for one run, across scene loads: one value of each type, made on
// first use and destroyed with the runtime, after its objects. Another runtime in the
// same process has values of its own.

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState() { clear(); }

    template <class T>
    T& get() {
        for (Slot& slot : slots_)
            if (slot.key == key<T>()) return *static_cast<T*>(slot.value);
        T* value = new T();
        slots_.push_back({key<T>(), value, [](void* p) { delete static_cast<T*>(p); }});
        return *value;
    }

    // Last made, first gone: a later value may refer to an earlier one.
    void clear() {
        while (!slots_.empty()) {
            Slot slot = slots_.back();
            slots_.pop_back();
            slot.destroy(slot.value);
        }
    }

private:
    struct Slot {
        const void* key;
        void* value;
        void (*destroy)(void*);
    };

    template <class T>
    static const void* key() {
        static const char tag = 0;  // one address per type, constant for the process
        return &tag;
    }

    std::vector<Slot> slots_;
};

}  // namespace engine
