# Third-party libraries, all from Debian's packages (see scripts/setup.sh).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

# Due notifications shown through the desktop's notification service over D-Bus (GIO); off for a
# platform without a session bus, where they are dropped unshown.
option(SOLITAIRE_DESKTOP_NOTIFICATIONS "Show notifications through the desktop's D-Bus notification service" ON)
if(SOLITAIRE_DESKTOP_NOTIFICATIONS)
  pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
endif()
