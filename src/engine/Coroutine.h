#pragma once
// The C++20 coroutine support, wherever the standard library keeps it: libc++ before 14 (the web
// build's) has it only as <experimental/coroutine>, whose names are brought into std here so that
// the engine's routines compile unchanged. Nothing else belongs in this header.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
