#pragma once
// A set of the members of a small enumeration, one bit per member ordinal,
// for the option and button sets the dialogs take.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

template <class E> class TEnumSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> AMembers) {
        for (E m : AMembers)
            FBits |= Bit(m);
    }

    constexpr bool Contains(E AMember) const { return (FBits & Bit(AMember)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TEnumSet& Include(E AMember) {
        FBits |= Bit(AMember);
        return *this;
    }
    constexpr TEnumSet& Exclude(E AMember) {
        FBits &= ~Bit(AMember);
        return *this;
    }
    constexpr std::uint32_t Bits() const { return FBits; }

    friend constexpr TEnumSet operator+(TEnumSet A, TEnumSet B) {
        TEnumSet r;
        r.FBits = A.FBits | B.FBits;
        return r;
    }
    friend constexpr bool operator==(TEnumSet A, TEnumSet B) = default;

private:
    static constexpr std::uint32_t Bit(E AMember) {
        return std::uint32_t{1} << static_cast<unsigned>(AMember);
    }
    std::uint32_t FBits = 0;
};
