# Warnings for every target of the project; the build stays warning-free.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(SOLITAIRE_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()
