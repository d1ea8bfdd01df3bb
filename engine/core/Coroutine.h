#pragma once
// The library half of C++20 coroutines. libc++ 14 (the browser build's
// standard library) has it only as <experimental/coroutine>, where the
// compiler looks for it too; the engine names the types through engine::co.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif
