#pragma once
// A member that belongs to one live instance only (a physics body, a texture):
// copying the owner gives the copy an empty value, so a copied object builds its own.

namespace engine {

template <class T>
struct NoCopy {
    T value{};
    NoCopy() = default;
    NoCopy(const NoCopy&) : value{} {}
    NoCopy& operator=(const NoCopy&) { return *this; }
};

}  // namespace engine
