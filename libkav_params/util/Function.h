#pragma once

// Type-erased callables of zero, one and two arguments.
//
// A function holds either a plain function pointer (no allocation) or a heap
// copy of a function object (a binder made by kav::util::bind, a closure, ...).
// Copying a function copies the held object; calling an empty function does
// nothing and yields a default-constructed result (false for a predicate, an
// empty SharedPtr for a factory).
//
// One function object is used by one thread at a time: functions are not
// synchronised. Signals copy their slots under their lock for that reason.

#include <type_traits>
#include <utility>

namespace kav::util {

template <typename R, typename... A>
class BasicFunction;

namespace detail {

template <typename T>
struct IsBasicFunction : std::false_type {};
template <typename R, typename... A>
struct IsBasicFunction<BasicFunction<R, A...>> : std::true_type {};

// Plain function pointers and function names are stored as the pointer itself;
// every other callable is copied onto the heap.
template <typename F>
inline constexpr bool isFunctionPointer =
    std::is_pointer_v<std::decay_t<F>> && std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>;

}  // namespace detail

template <typename R, typename... A>
class BasicFunction {
public:
    using result_type = R;
    // The functor receives every argument by const reference.
    using Caller = R (*)(void* functor, const A&... args);
    using Copier = void* (*)(const void* functor);
    using Destroyer = void (*)(void* functor);

    BasicFunction() noexcept = default;

    // From a plain function pointer: nothing is allocated.
    template <typename F>
        requires detail::isFunctionPointer<F> && std::is_invocable_r_v<R, std::decay_t<F>, const A&...>
    BasicFunction(F f) noexcept  // NOLINT(google-explicit-constructor): functions convert implicitly
    {
        using Fp = std::decay_t<F>;
        if (f == nullptr) return;
        _functor = reinterpret_cast<void*>(static_cast<Fp>(f));
        _caller = &static_function_caller<Fp>;
    }

    // From a binder or any other function object: a heap copy owned by this function.
    // If the copy throws, nothing is held and the exception propagates.
    template <typename F>
        requires(!detail::isFunctionPointer<F> && !detail::IsBasicFunction<std::decay_t<F>>::value &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, const A&...>)
    BasicFunction(F&& f)  // NOLINT(google-explicit-constructor)
    {
        using Fn = std::decay_t<F>;
        _functor = new Fn(std::forward<F>(f));
        _caller = &functor_caller<Fn>;
        _copier = &functor_copy<Fn>;
        _destroyer = &functor_delete<Fn>;
    }

    BasicFunction(const BasicFunction& other)
        : _functor(other._copier ? other._copier(other._functor) : other._functor),
          _caller(other._caller),
          _copier(other._copier),
          _destroyer(other._destroyer) {}

    BasicFunction(BasicFunction&& other) noexcept
        : _functor(std::exchange(other._functor, nullptr)),
          _caller(std::exchange(other._caller, nullptr)),
          _copier(std::exchange(other._copier, nullptr)),
          _destroyer(std::exchange(other._destroyer, nullptr)) {}

    BasicFunction& operator=(const BasicFunction& other) {
        if (this != &other) {
            BasicFunction copy(other);
            swap(copy);
        }
        return *this;
    }

    BasicFunction& operator=(BasicFunction&& other) noexcept {
        if (this != &other) {
            BasicFunction moved(std::move(other));
            swap(moved);
        }
        return *this;
    }

    ~BasicFunction() { clear(); }

    // Calls the held callable; an empty function yields R().
    R operator()(const A&... args) const {
        if (_caller == nullptr) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R();
            }
        }
        return _caller(_functor, args...);
    }

    explicit operator bool() const noexcept { return _caller != nullptr; }
    bool empty() const noexcept { return _caller == nullptr; }

    // Destroys the held callable; the function becomes empty.
    void clear() noexcept {
        if (_destroyer != nullptr) _destroyer(_functor);
        _functor = nullptr;
        _caller = nullptr;
        _copier = nullptr;
        _destroyer = nullptr;
    }

    void swap(BasicFunction& other) noexcept {
        std::swap(_functor, other._functor);
        std::swap(_caller, other._caller);
        std::swap(_copier, other._copier);
        std::swap(_destroyer, other._destroyer);
    }

private:
    template <typename Fp>
    static R static_function_caller(void* functor, const A&... args) {
        return static_cast<R>(reinterpret_cast<Fp>(functor)(args...));
    }

    template <typename Fn>
    static R functor_caller(void* functor, const A&... args) {
        return static_cast<R>((*static_cast<Fn*>(functor))(args...));
    }

    template <typename Fn>
    static void* functor_copy(const void* functor) {
        return new Fn(*static_cast<const Fn*>(functor));
    }

    template <typename Fn>
    static void functor_delete(void* functor) {
        delete static_cast<Fn*>(functor);
    }

    void* _functor = nullptr;
    Caller _caller = nullptr;
    Copier _copier = nullptr;
    Destroyer _destroyer = nullptr;
};

template <typename R>
using Function0 = BasicFunction<R>;
template <typename R, typename A1>
using Function1 = BasicFunction<R, A1>;
template <typename R, typename A1, typename A2>
using Function2 = BasicFunction<R, A1, A2>;

}  // namespace kav::util
