#pragma once
// The C++20 coroutine support types under one name, `bw::coro`: the standard header where the
// standard library has it, the older experimental one where only that exists (the libc++ of the
// WebAssembly toolchain keeps them in std::experimental).

#if __has_include(<coroutine>)
#include <coroutine>
namespace bw::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace bw::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace bw::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace bw::coro
#else
#error "C++20 coroutines are needed: neither <coroutine> nor <experimental/coroutine> was found"
#endif
