#pragma once

// kav::util::bind: binds a free function or a member function to stored values
// and call-time placeholders, giving a binder that a Function0/1/2 can hold.
//
//   bind(&f, 3, arg<1>())          calls f(3, a1)
//   bind(&C::m, obj, arg<2>(), x)  calls obj->m(a2, x)
//
// One entry per parameter: a value to store (copied into the binder, and again
// whenever the function holding the binder is copied) or the placeholder
// arg<N>() for the N-th argument of the call. Arguments of the call that no
// placeholder names are ignored, so a binder without placeholders fits a
// function of any arity.
//
// Member functions: the first entry is the object. A plain pointer is stored as
// a plain pointer and does not keep the object alive: the caller must keep the
// object alive for as long as any function holding the binder may be called,
// including a copy that a signal emission on another thread took before the
// slot was disconnected. Binding a SharedPtr as the object instead stores the
// SharedPtr, which keeps the object alive as long as the binder lives.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

namespace kav::util {

// Placeholder for the N-th argument (counting from 1) of the call.
template <int N>
struct arg {
    static_assert(N >= 1, "placeholders count from 1");
};

namespace detail {

template <typename T>
struct PlaceholderIndex : std::integral_constant<int, 0> {};
template <int N>
struct PlaceholderIndex<arg<N>> : std::integral_constant<int, N> {};

template <typename... S>
inline constexpr int highestPlaceholder = std::max({0, PlaceholderIndex<S>::value...});

// Number of parameters a bindable callable takes (the object counts as one for
// member functions).
template <typename F>
struct CallableArity;
template <typename R, typename... P>
struct CallableArity<R (*)(P...)> : std::integral_constant<std::size_t, sizeof...(P)> {};
template <typename R, typename C, typename... P>
struct CallableArity<R (C::*)(P...)> : std::integral_constant<std::size_t, sizeof...(P) + 1> {};
template <typename R, typename C, typename... P>
struct CallableArity<R (C::*)(P...) const> : std::integral_constant<std::size_t, sizeof...(P) + 1> {
};

// A stored value yields itself; a placeholder yields the call argument it names.
template <typename S, typename CallArgs>
decltype(auto) resolveBound(S& stored, const CallArgs& callArgs) {
    constexpr int index = PlaceholderIndex<S>::value;
    if constexpr (index == 0) {
        return (stored);
    } else {
        return std::get<index - 1>(callArgs);
    }
}

}  // namespace detail

// A callable together with its stored values and placeholders.
template <typename F, typename... S>
class Binder {
public:
    Binder(F f, S... stored) : _f(f), _stored(std::move(stored)...) {}

    template <typename... C>
    requires(detail::highestPlaceholder<S...> <= static_cast<int>(sizeof...(C))) decltype(auto)
    operator()(const C&... callArgs) {
        return invoke(std::forward_as_tuple(callArgs...), std::index_sequence_for<S...>{});
    }

private:
    template <typename CallArgs, std::size_t... I>
    decltype(auto) invoke(const CallArgs& callArgs, std::index_sequence<I...>) {
        return std::invoke(_f, detail::resolveBound(std::get<I>(_stored), callArgs)...);
    }

    F _f;
    std::tuple<S...> _stored;
};

namespace detail {

template <typename F, typename... S>
Binder<F, std::decay_t<S>...> makeBinder(F f, S&&... entries) {
    static_assert(
        CallableArity<F>::value == sizeof...(S),
        "bind needs exactly one value or placeholder per parameter (the object counts as one)");
    return Binder<F, std::decay_t<S>...>(f, std::forward<S>(entries)...);
}

}  // namespace detail

// Binds a free function or member function pointer; see the top of this file.
// The overloads name the pointer types so that they are preferred over
// std::bind when arguments from namespace std bring it in by lookup.
template <typename R, typename... P, typename... S>
auto bind(R (*f)(P...), S&&... entries) {
    return detail::makeBinder(f, std::forward<S>(entries)...);
}
template <typename R, typename C, typename... P, typename... S>
auto bind(R (C::*f)(P...), S&&... entries) {
    return detail::makeBinder(f, std::forward<S>(entries)...);
}
template <typename R, typename C, typename... P, typename... S>
auto bind(R (C::*f)(P...) const, S&&... entries) {
    return detail::makeBinder(f, std::forward<S>(entries)...);
}

}  // namespace kav::util
