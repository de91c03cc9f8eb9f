#pragma once
// Counts every heap allocation of the process, so a benchmark can report its own per frame.
// Replaces the global operator new and delete: include it in exactly one file of a benchmark
// program (each bench/*.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

// GCC cannot see that the replaced operator new below is the malloc these deletes free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long long> g_Allocations{0};
void* operator new(std::size_t _Size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(_Size ? _Size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* _P) noexcept {
    std::free(_P);
}
void operator delete(void* _P, std::size_t) noexcept {
    std::free(_P);
}
