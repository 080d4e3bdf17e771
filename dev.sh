#!/usr/bin/env bash
# Set-up, build, start and test Torvex on Debian 12.
#   bash dev.sh run    build (release) and start the program
#   bash dev.sh sicht  build (release) and start the call viewer
#   bash dev.sh test   build and run every test, plainly and under sanitizers,
#                      then check the Debian package with lintian
#   bash dev.sh fuzz   fuzz the integer text conversion and own definitions for longer (seconds: 600 each)
#   bash dev.sh bench [PART...]  build optimised and run the benchmarks (recursion,
#                      sicht, sichtlang, aufwand, startup: the viewer's beside Torvex's), all unless named
#   bash dev.sh startup  build optimised, measure start-up time and memory [RUNS]
#   bash dev.sh deb    build the Debian package build/release/torvex_*.deb
#   bash dev.sh windows  build Qt and GMP for Windows once (kept in ~/.cache/torvex)
#                      and configure the Windows build of the two programs in build/windows
# Each installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-liberation libfontconfig-dev libgmp-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools tao-pegtl-dev qt6-charts-dev libgif-dev)
test_packages=(xvfb xauth xdotool xclip openbox x11-utils imagemagick desktop-file-utils
    weston xwayland qt6-wayland kwin-x11 kwin-style-breeze clang libclang-rt-14-dev lintian
    libxml2-utils shared-mime-info at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    openjdk-17-jdk-headless)
# cpack's Debian generator reads the programs' libraries with these.
package_packages=(dpkg-dev file)
# The Windows build: the MinGW-w64 cross compiler (POSIX threads), m4 and
# the autotools for GMP (Debian's patches change its configure.ac), and
# dpkg-dev and xz-utils to fetch and unpack Debian's sources of Qt and GMP;
# Debian's own Qt of the same version gives the host tools.
windows_packages=(g++-mingw-w64-x86-64-posix m4 autoconf automake libtool make dpkg-dev xz-utils)

need() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "There is no sudo here: as root, run" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "then run this command again as yourself." >&2
            exit 1
        fi
        sudo=sudo
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    # Only what is named: recommended packages would double the download.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel 2
}

# The release build of the two programs, packaged: build/release/torvex_*.deb.
package() {
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    rm -f build/release/torvex_*.deb
    (cd build/release && cpack >/dev/null)
}

# Runs a command as root: itself when root, else through sudo (need() has
# made sure there is one before anything here runs).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Everything compiled for Windows runs last in line: the machine is shared.
low() {
    nice -n 19 "$@"
}

say() {
    echo "== $(date '+%F %T') $*"
}

# Debian's source packages need deb-src entries. Where the machine has none,
# a file of our own mirrors its deb entries as deb-src.
add_source_entries() {
    local d=/etc/apt/sources.list.d file text
    if ! grep -Eqs '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' \
        /etc/apt/sources.list "$d"/*.list "$d"/*.sources; then
        if [ -f "$d/debian.sources" ]; then
            file=$d/torvex-deb-src.sources
            text=$(sed -e '/^#/d' -e 's/^Types:.*/Types: deb-src/' "$d/debian.sources")
        else
            file=$d/torvex-deb-src.list
            text=$(sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list)
        fi
        if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
            echo "apt has no deb-src entries. There is no sudo here: as root, write $file as" >&2
            printf '%s\n' "$text" >&2
            echo "run apt-get update, then run this command again as yourself." >&2
            exit 1
        fi
        echo "Adding the source package entries: $file"
        printf '%s\n' "$text" | as_root tee "$file" >/dev/null
        as_root apt-get update -qq
    elif [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
        as_root apt-get update -qq
    fi
}

# The version of the source package an installed package was built from:
# the Windows build takes the sources of the very versions the Linux build
# uses. Names in the cache leave out its epoch (2:).
source_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}

# fetch_source PACKAGE VERSION: Debian's source package unpacked (patches
# applied) into $cache/src/PACKAGE_VERSION, once.
fetch_source() {
    local pkg=$1 version=$2 dir=$cache/src/$1_${2#*:} tmp
    [ -d "$dir" ] && return
    say "fetching the source package $pkg $version"
    tmp=$cache/src/.fetching-$pkg
    rm -rf "$tmp"
    mkdir -p "$tmp"
    (cd "$tmp" && apt-get source -qq "$pkg=$version" 2>&1 | grep -v '^W: Download is performed unsandboxed' >&2 || true)
    # Only a whole unpacked tree is kept.
    local unpacked
    unpacked=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d)
    [ -n "$unpacked" ] && [ -f "$unpacked/debian/changelog" ] || { echo "apt-get source $pkg=$version failed" >&2; exit 1; }
    mv "$unpacked" "$dir"
    rm -rf "$tmp"
}

# A step is skipped when its stamp holds the same recipe (versions and
# options); a changed recipe builds it again.
done_before() {
    [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]
}

# build_gmp SOURCE PREFIX: GMP with its C++ interface, static.
build_gmp() {
    local src=$1 prefix=$2 build=$cache/windows/build/${1##*/}
    local recipe="${src##*/} --host=x86_64-w64-mingw32 --enable-cxx --disable-shared --enable-static"
    done_before "$prefix/.built" "$recipe" && return
    if ! done_before "$build/.configured" "$recipe"; then
        say "GMP: configuring"
        rm -rf "$build" "$prefix"
        mkdir -p "$build"
        # As Debian builds it: its patches leave configure behind.
        (cd "$src" && low autoreconf -fi >/dev/null 2>&1)
        (cd "$build" && low "$src/configure" -q --build=x86_64-pc-linux-gnu --host=x86_64-w64-mingw32 \
            CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
            --prefix="$prefix" --enable-cxx --disable-shared --enable-static)
        echo "$recipe" >"$build/.configured"
    fi
    say "GMP: building"
    low make -C "$build" -j2
    low make -C "$build" install >/dev/null
    echo "$recipe" >"$prefix/.built"
    rm -rf "$build"
    say "GMP: done"
}

# qt_part NAME SOURCE PREFIX CMAKE-ARGUMENTS...: one Qt module configured,
# built and installed into PREFIX. Ninja goes on where a run stopped.
qt_part() {
    local name=$1 src=$2 prefix=$3 build=$cache/windows/build/${2##*/}
    shift 3
    local recipe="${src##*/} $*"
    done_before "$prefix/.built-$name" "$recipe" && return
    if ! done_before "$build/.configured" "$recipe"; then
        say "$name: configuring"
        rm -rf "$build"
        low cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
        echo "$recipe" >"$build/.configured"
    fi
    say "$name: building"
    low cmake --build "$build" --parallel 2
    low cmake --install "$build" >/dev/null
    echo "$recipe" >"$prefix/.built-$name"
    rm -rf "$build"
    say "$name: done"
}

# Qt and GMP for Windows, static, built once into $cache/windows and kept by
# version; then the two programs configured against them in build/windows.
windows() {
    add_source_entries
    local qt_version gmp_version pegtl_version
    qt_version=$(source_version qt6-base-dev)
    gmp_version=$(source_version libgmp-dev)
    pegtl_version=$(source_version tao-pegtl-dev)
    local svg_version charts_version
    svg_version=$(source_version qt6-svg-dev)
    charts_version=$(source_version qt6-charts-dev)
    local win=$cache/windows src=$cache/src
    local qt=$win/qt-${qt_version#*:} gmp=$win/gmp-${gmp_version#*:} pegtl=$win/pegtl-${pegtl_version#*:}
    mkdir -p "$win"
    # Qt records its toolchain file; a copy in the cache stays where Qt saw
    # it, whichever checkout runs this.
    local toolchain=$win/mingw-w64.cmake
    cmp -s cmake/mingw-w64.cmake "$toolchain" || cp cmake/mingw-w64.cmake "$toolchain"

    fetch_source gmp "$gmp_version"
    build_gmp "$src/gmp_${gmp_version#*:}" "$gmp"

    # Header-only: the Linux package's headers serve as they are.
    mkdir -p "$pegtl/include"
    cp -a /usr/include/tao "$pegtl/include/"

    local host_cmake=/usr/lib/x86_64-linux-gnu/cmake
    # Widgets, Gui, PrintSupport and what they need, with Qt's own copies of
    # zlib, libpng, FreeType, HarfBuzz and PCRE2. OpenGL stays: the Windows
    # platform plugin of 6.4 does not build without it. Debian's source has
    # no Wintab, so no tablet events. Direct2D stays too: without it Gui
    # leaves out the DirectWrite font database the platform plugin calls.
    fetch_source qt6-base "$qt_version"
    qt_part qtbase "$src/qt6-base_${qt_version#*:}" "$qt" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_pkg_config=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF
    local modules=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
    fetch_source qt6-svg "$svg_version"
    qt_part qtsvg "$src/qt6-svg_${svg_version#*:}" "$qt" "${modules[@]}"
    fetch_source qt6-charts "$charts_version"
    qt_part qtcharts "$src/qt6-charts_${charts_version#*:}" "$qt" "${modules[@]}"
    # Qt's German texts for its standard dialogs, as Debian's package has
    # them: translations are the same on every platform.
    local texts=qt6-translations-l10n_$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
    if ! done_before "$qt/.built-translations" "$texts"; then
        mkdir -p "$qt/translations"
        cp /usr/share/qt6/translations/qtbase_de.qm "$qt/translations/"
        echo "$texts" >"$qt/.built-translations"
    fi

    say "Torvex: configuring build/windows"
    local prefixes="$qt;$gmp;$pegtl"
    low cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" \
        -DTORVEX_X11=OFF
    say "Torvex: configured in build/windows (Qt ${qt_version#*:}, GMP ${gmp_version#*:})"
}

case ${1:-} in
run)
    need "${build_packages[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec build/release/app/pTorvex
    ;;
sicht)
    need "${build_packages[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec build/release/sicht/torvex-sicht
    ;;
test)
    need "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
    # The fuzzers run a minute each as tests.
    build build/test -DCMAKE_BUILD_TYPE=Debug -DTORVEX_FUZZ_SECONDS=60
    (cd build/test && ctest --output-on-failure --parallel 2)
    # Again under AddressSanitizer and UndefinedBehaviorSanitizer; the
    # first report ends the test.
    build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTORVEX_SANITIZE=ON
    # Leaks count too; the suppressions name only libraries outside the project.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    (cd build/sanitize && ctest --output-on-failure --parallel 2)
    # The package as Debian's own checker sees it: no error, no warning.
    package
    lintian --fail-on error,warning build/release/torvex_*.deb
    echo "lintian: the package is clean"
    # Where there is no X11 (Windows), the X11 unit is left out and the
    # component layer still builds.
    cmake -S . -B build/nox11 -G Ninja -DTORVEX_X11=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build build/nox11 --parallel 2 --target components
    if grep -Eq 'lxcb|libxcb|fontconfig' build/nox11/build.ninja; then
        echo "without X11: X11 or fontconfig still in the build" >&2
        exit 1
    fi
    echo "without X11: the component layer builds without X11 and fontconfig"
    ;;
deb)
    need "${build_packages[@]}" "${package_packages[@]}"
    package
    ls build/release/torvex_*.deb
    ;;
fuzz)
    # A longer fuzzing run: bash dev.sh fuzz [SECONDS], 600 unless given.
    need "${build_packages[@]}" "${test_packages[@]}"
    build build/test -DCMAKE_BUILD_TYPE=Debug -DTORVEX_FUZZ_SECONDS="${2:-600}"
    (cd build/test && ctest --output-on-failure -R 'fuzz_')
    ;;
bench)
    # bash dev.sh bench [PART...]: recursion, sicht, sichtlang, aufwand, startup; all unless named.
    shift
    parts=("$@")
    ((${#parts[@]})) || parts=(recursion sicht sichtlang aufwand startup)
    targets=()
    for part in "${parts[@]}"; do
        case $part in
        recursion | sicht | sichtlang | aufwand) targets+=("bench_$part") ;;
        startup) targets+=(torvex-sicht pTorvex) ;;
        *) echo "bench: no part $part (recursion, sicht, sichtlang, aufwand, startup)" >&2; exit 2 ;;
        esac
    done
    need "${build_packages[@]}" xvfb xdotool openbox x11-utils libx11-dev libxtst-dev libxdamage-dev valgrind python3
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 2 --target "${targets[@]}"
    for part in "${parts[@]}"; do
        case $part in
        # Own definitions, python3 making the calls beside.
        recursion | sicht | sichtlang | aufwand) "build/bench/tests/bench_$part" ;;
        # The viewer's start-up beside Torvex's own.
        startup) bash tests/bench_startup.sh --viewer build/bench/sicht/torvex-sicht build/bench/app/pTorvex 5 ;;
        esac
    done
    ;;
windows)
    need "${build_packages[@]}" "${windows_packages[@]}"
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/torvex
    windows
    # Ends here, as parsed: bash would read on in this file, which may have
    # changed during the hours the first run takes.
    exit
    ;;
startup)
    need "${build_packages[@]}" xvfb xdotool openbox x11-utils libx11-dev libxtst-dev libxdamage-dev valgrind
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 2 --target pTorvex bench_minimal
    bash tests/bench_startup.sh build/bench/app/pTorvex build/bench/tests/bench_minimal "${2:-7}"
    ;;
*)
    echo "usage: bash dev.sh run|sicht|test|fuzz|bench|startup|deb|windows" >&2
    exit 2
    ;;
esac
