#pragma once
// The one place that reaches the standard coroutine header. A later browser build swaps this
// include for a shim, so nothing else in the tree may include <coroutine> directly.
#include <coroutine>

namespace lumora::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace lumora::coro
