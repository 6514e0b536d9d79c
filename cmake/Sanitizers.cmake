# AddressSanitizer and UndefinedBehaviorSanitizer (with float-to-integer overflow) for every target
# of the project, any error fatal. A build folder of its own: scripts/sanitize.sh makes and tests it.
option(SOLITAIRE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SOLITAIRE_SANITIZE)
  set(solitaire_sanitize_flags
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${solitaire_sanitize_flags})
  add_link_options(${solitaire_sanitize_flags})
  # Under the instrumentation GCC reports uninitialized reads inside the standard library and a
  # mismatch in a test's own operator new that are not there; the plain build keeps the warnings.
  add_compile_options(-Wno-maybe-uninitialized -Wno-mismatched-new-delete)
endif()
