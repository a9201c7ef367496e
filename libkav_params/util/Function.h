#pragma once

// Type-erased callables of zero, one and two arguments.
//
// A function holds a plain function pointer, or a copy of a function object (a
// binder made by kav::util::bind, a closure, ...). Function objects of at most
// `inlineSize` bytes that can be moved without throwing are kept inside the
// function itself, so that the common binders (a free or member function with
// an object pointer and a value) cost no allocation; larger ones are copied onto
// the heap. Copying a function copies the held object; calling an empty
// function does nothing and yields a default-constructed result (false for a
// predicate, an empty SharedPtr for a factory).
//
// One function object is used by one thread at a time: functions are not
// synchronised. Signals copy their slots under their lock for that reason.

#include <cstddef>
#include <cstring>
#include <new>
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
// every other callable is copied into the function or onto the heap.
template <typename F>
inline constexpr bool isFunctionPointer =
    std::is_pointer_v<std::decay_t<F>>&& std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>;

// Bytes of function object a function keeps without allocating: room for a
// member-function pointer, an object pointer and one more pointer-sized value.
inline constexpr std::size_t functionInlineSize = 4 * sizeof(void*);

template <typename Fn>
inline constexpr bool storedInline =
    sizeof(Fn) <= functionInlineSize &&
    alignof(Fn) <= alignof(void*) && std::is_nothrow_move_constructible_v<Fn>;

// How a held function object is copied, moved and destroyed. A function without
// such a table holds nothing or a plain function pointer (copied bytewise).
struct FunctionOps {
    void (*copy)(void* to, const void* from);     // constructs a copy in `to`; may throw
    void (*move)(void* to, void* from) noexcept;  // constructs in `to`, destroys `from`
    void (*destroy)(void* storage) noexcept;
};

template <typename Fn>
struct InlineOps {
    static Fn* object(void* storage) { return std::launder(static_cast<Fn*>(storage)); }
    static void copy(void* to, const void* from) {
        ::new (to) Fn(*std::launder(static_cast<const Fn*>(from)));
    }
    static void move(void* to, void* from) noexcept {
        ::new (to) Fn(std::move(*object(from)));
        object(from)->~Fn();
    }
    static void destroy(void* storage) noexcept { object(storage)->~Fn(); }
    static constexpr FunctionOps ops{&copy, &move, &destroy};
};

template <typename Fn>
struct HeapOps {
    static Fn*& object(void* storage) { return *std::launder(static_cast<Fn**>(storage)); }
    static void copy(void* to, const void* from) {
        ::new (to) Fn*(new Fn(**std::launder(static_cast<Fn* const*>(from))));
    }
    static void move(void* to, void* from) noexcept { ::new (to) Fn*(object(from)); }
    static void destroy(void* storage) noexcept { delete object(storage); }
    static constexpr FunctionOps ops{&copy, &move, &destroy};
};

}  // namespace detail

template <typename R, typename... A>
class BasicFunction {
public:
    using result_type = R;
    // The functor receives every argument by const reference.
    using Caller = R (*)(void* storage, const A&... args);

    // Bytes of function object kept without an allocation.
    static constexpr std::size_t inlineSize = detail::functionInlineSize;

    BasicFunction() noexcept = default;

    // From a plain function pointer: nothing is allocated.
    template <typename F>
    requires detail::isFunctionPointer<F> && std::is_invocable_r_v < R, std::decay_t<F>,
    const A&... >
        BasicFunction(
            F f) noexcept  // NOLINT(google-explicit-constructor): functions convert implicitly
    {
        using Fp = std::decay_t<F>;
        if (f == nullptr) return;
        const Fp pointer = f;
        std::memcpy(_storage, &pointer, sizeof pointer);
        _caller = &static_function_caller<Fp>;
    }

    // From a binder or any other function object: a copy owned by this function,
    // inside it when small enough, else on the heap. If the copy throws, nothing
    // is held and the exception propagates.
    template <typename F>
    requires(!detail::isFunctionPointer<F> && !detail::IsBasicFunction<std::decay_t<F>>::value &&
             std::is_invocable_r_v<R, std::decay_t<F>&, const A&...>)
        BasicFunction(F&& f)  // NOLINT(google-explicit-constructor)
    {
        using Fn = std::decay_t<F>;
        if constexpr (detail::storedInline<Fn>) {
            ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(f));
            _caller = &inline_caller<Fn>;
            _ops = &detail::InlineOps<Fn>::ops;
        } else {
            ::new (static_cast<void*>(_storage)) Fn*(new Fn(std::forward<F>(f)));
            _caller = &heap_caller<Fn>;
            _ops = &detail::HeapOps<Fn>::ops;
        }
    }

    BasicFunction(const BasicFunction& other) {
        if (other._ops != nullptr) {
            other._ops->copy(_storage, other._storage);
        } else {
            std::memcpy(_storage, other._storage, sizeof _storage);
        }
        _caller = other._caller;
        _ops = other._ops;
    }

    BasicFunction(BasicFunction&& other) noexcept { takeFrom(other); }

    BasicFunction& operator=(const BasicFunction& other) {
        if (this != &other) {
            BasicFunction copy(other);
            clear();
            takeFrom(copy);
        }
        return *this;
    }

    BasicFunction& operator=(BasicFunction&& other) noexcept {
        if (this != &other) {
            // The held object is destroyed only after the new one has been taken,
            // so a callable that owns `other` (directly or not) cannot pull it away.
            BasicFunction moved(std::move(other));
            clear();
            takeFrom(moved);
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
        return _caller(_storage, args...);
    }

    explicit operator bool() const noexcept { return _caller != nullptr; }
    bool empty() const noexcept { return _caller == nullptr; }

    // Destroys the held callable; the function becomes empty.
    void clear() noexcept {
        const detail::FunctionOps* ops = std::exchange(_ops, nullptr);
        _caller = nullptr;
        if (ops != nullptr) ops->destroy(_storage);
    }

    void swap(BasicFunction& other) noexcept {
        if (this == &other) return;
        BasicFunction held(std::move(*this));
        takeFrom(other);
        other.takeFrom(held);
    }

private:
    // Moves the callable of `other` into this empty function; `other` becomes empty.
    void takeFrom(BasicFunction& other) noexcept {
        if (other._ops != nullptr) {
            other._ops->move(_storage, other._storage);
        } else {
            std::memcpy(_storage, other._storage, sizeof _storage);
        }
        _caller = std::exchange(other._caller, nullptr);
        _ops = std::exchange(other._ops, nullptr);
    }

    template <typename Fp>
    static R static_function_caller(void* storage, const A&... args) {
        Fp f;
        std::memcpy(&f, storage, sizeof f);
        return static_cast<R>(f(args...));
    }

    template <typename Fn>
    static R inline_caller(void* storage, const A&... args) {
        return static_cast<R>((*detail::InlineOps<Fn>::object(storage))(args...));
    }

    template <typename Fn>
    static R heap_caller(void* storage, const A&... args) {
        return static_cast<R>((*detail::HeapOps<Fn>::object(storage))(args...));
    }

    alignas(void*) mutable unsigned char _storage[inlineSize] = {};
    Caller _caller = nullptr;
    const detail::FunctionOps* _ops = nullptr;
};

template <typename R>
using Function0 = BasicFunction<R>;
template <typename R, typename A1>
using Function1 = BasicFunction<R, A1>;
template <typename R, typename A1, typename A2>
using Function2 = BasicFunction<R, A1, A2>;

}  // namespace kav::util
