#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf with FreeType, SDL2_image with libpng
# and zlib, SDL2_mixer for WAV, libjpeg, SQLite, PCRE2) for WebAssembly from Debian's source packages,
# once, into a cache folder outside the build tree; later runs reuse it. Emscripten's own ports
# download from the network and are never used.
# Usage: scripts/web-deps.sh        prints the prefix (include/, lib/) on its last line
# Environment: SOLITAIRE_WEB_CACHE  the cache folder (default: ~/.cache/solitaire-web)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

# Bump when the recipes below change, so that a stale prefix is rebuilt.
recipe=2
cache=${SOLITAIRE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/solitaire-web}
prefix=$cache/prefix-$recipe
sources=$cache/sources
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

scripts/install-packages.sh emscripten dpkg-dev tcl cmake ninja-build make

codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# apt-get source needs the source entries of the archives the machine already uses.
enable_sources() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then return; fi
  local list=/etc/apt/sources.list.d/solitaire-deb-src.sources
  local made
  made=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$list" ] && sed -e 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >>"$made" && echo >>"$made"
  done
  if [ -f /etc/apt/sources.list ]; then
    local line
    while read -r line; do
      [ -n "$line" ] && printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' \
        "$(awk '{print $2}' <<<"$line")" "$(awk '{print $3}' <<<"$line")" \
        "$(awk '{for (i = 4; i <= NF; i++) printf "%s%s", $i, (i < NF ? " " : "")}' <<<"$line")" >>"$made"
    done < <(grep -E '^deb [^[]' /etc/apt/sources.list || true)
  fi
  echo "adding the source entries to $list" >&2
  "${sudo_cmd[@]}" install -m 644 "$made" "$list"
  rm -f "$made"
  "${sudo_cmd[@]}" apt-get update >&2
}

# The unpacked source folder of a Debian source package, fetched once, in the release's own version
# (the security archive does not always keep the sources of its newer ones).
source_dir() {
  local package=$1
  mkdir -p "$sources/$package"
  if [ ! -f "$sources/$package/.fetched" ]; then
    enable_sources
    (cd "$sources/$package" && rm -rf ./* && apt-get source --only-source "$package/$codename" >&2)
    touch "$sources/$package/.fetched"
  fi
  find "$sources/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

export NODE_PATH=/usr/share/nodejs
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
mkdir -p "$prefix"
work=$cache/work-$recipe
mkdir -p "$work"

# emcmake with the prefix first on every search path and nothing of the host's.
cmake_build() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" --parallel "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >"$work/$name.install.log"
}

step() { echo "web-deps: $*" >&2; }

if [ ! -f "$prefix/lib/libz.a" ]; then
  step zlib
  src=$(source_dir zlib)
  rm -rf "$work/zlib" && cp -r "$src" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" >configure.log &&
    emmake make -j"$jobs" libz.a >build.log && emmake make install >install.log)
fi

if [ ! -f "$prefix/lib/libpng16.a" ]; then
  step libpng
  cmake_build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
fi

if [ ! -f "$prefix/lib/libjpeg.a" ]; then
  step libjpeg
  cmake_build libjpeg "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
    -DSIZE_T=4 -DUNSIGNED_LONG=4  # the type size checks misread wasm32
fi

if [ ! -f "$prefix/lib/libfreetype.a" ]; then
  step freetype
  cmake_build freetype "$(source_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
fi

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  step "SDL2 (its configure takes a few minutes)"
  cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
fi

if [ ! -f "$prefix/lib/libSDL2_ttf.a" ]; then
  step SDL2_ttf
  cmake_build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
fi

if [ ! -f "$prefix/lib/libSDL2_image.a" ]; then
  step SDL2_image
  cmake_build sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
fi

if [ ! -f "$prefix/lib/libSDL2_mixer.a" ]; then
  step SDL2_mixer
  cmake_build sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
fi

if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  step SQLite
  src=$(source_dir sqlite3)
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
  # The amalgamation is made by the source's own build, on the host.
  (cd "$work/sqlite" && "$src/configure" >configure.log && make sqlite3.c >amalgamation.log)
  emcc -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libpcre2-8.a" ]; then
  step PCRE2
  cmake_build pcre2 "$(source_dir pcre2)" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DPCRE2_BUILD_PCRE2_8=ON \
    -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF \
    -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBEDIT=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF
fi

# The header-only JSON library comes from the host's package, alone on its include path.
scripts/install-packages.sh nlohmann-json3-dev
mkdir -p "$prefix/json/include"
ln -sfn /usr/include/nlohmann "$prefix/json/include/nlohmann"

touch "$prefix/.complete"
echo "$prefix"
