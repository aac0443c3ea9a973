#pragma once
// The one place that reaches the standard coroutine header, so nothing else in the tree may
// include <coroutine> directly. The browser's toolchain (clang 14 with libc++ 13) has the
// coroutine types only in <experimental/coroutine>, under std::experimental.
#if !__has_include(<coroutine>) && __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace lumora::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace lumora::coro
#else
#include <coroutine>

namespace lumora::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace lumora::coro
#endif
