/*
 * Replaces the C library's allocation functions with ones that count each call and pass it on to
 * glibc's own.
 */
#include "support/Targets.h"

// Counted at the C library, beneath `new` and Lua's allocator alike.

namespace {

// One count per thread, so what other threads allocate stays out of a benchmark's figure.
thread_local size_t allocationCount = 0;

} // namespace

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) {
    ++allocationCount;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    ++allocationCount;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
    ++allocationCount;
    return __libc_realloc(memory, size);
}
}

size_t nox::bench::AllocationCount() {
    return allocationCount;
}
