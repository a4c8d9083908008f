#pragma once

// The coroutine library under its standard names in engine::coro: the standard header where the library has
// it, else the Coroutines TS header of older libraries (libc++ 13, which the browser build's clang 14 uses
// with -fcoroutines-ts).
#if __has_include(<coroutine>)
#include <coroutine>
#define PELLORAN_COROUTINE_NAMESPACE std
#else
#include <experimental/coroutine>
#define PELLORAN_COROUTINE_NAMESPACE std::experimental
#endif

namespace engine::coro {

using PELLORAN_COROUTINE_NAMESPACE::coroutine_handle;
using PELLORAN_COROUTINE_NAMESPACE::noop_coroutine;
using PELLORAN_COROUTINE_NAMESPACE::suspend_always;

}  // namespace engine::coro

#undef PELLORAN_COROUTINE_NAMESPACE
