#pragma once
// Whether this build can start threads. The browser build has none (threads in
// WebAssembly need shared memory, which needs the page served with isolation
// headers): there work meant for a worker runs in the caller.
#include <thread>

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Threads a job may run on at once, the caller's included: at least 1.
inline unsigned UsableThreads() {
    if constexpr (!kHasThreads) return 1;
    const unsigned n = std::thread::hardware_concurrency();
    return n ? n : 1;
}

}  // namespace engine
