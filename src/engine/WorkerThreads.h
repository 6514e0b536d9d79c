#pragma once
// Whether the engine runs work on threads of its own (the preference store's commits, picture
// decoding): the build's SOLITAIRE_THREADS option. A build without threads (the web page) runs the
// same work on the main thread, each piece bounded, at the point where a thread would be handed it.
namespace engine {
inline constexpr bool kWorkerThreads = SOLITAIRE_THREADS != 0;
}
