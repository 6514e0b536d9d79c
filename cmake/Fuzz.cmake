# The fuzz build: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer. Every
# library is instrumented for coverage; the targets of tests/fuzz link libFuzzer's driver. Configure
# it in a build folder of its own with CXX=clang++; without it, the targets replay their corpus.
option(SOLITAIRE_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)
if(SOLITAIRE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SOLITAIRE_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  # Clang 14 cannot emit the function-type check's prologue into coroutines that carry coverage
  # counters ("Cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
