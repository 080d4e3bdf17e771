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
# Each installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-liberation libfontconfig-dev libgmp-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools tao-pegtl-dev qt6-charts-dev libgif-dev)
test_packages=(xvfb xauth xdotool xclip openbox x11-utils imagemagick desktop-file-utils
    weston xwayland qt6-wayland kwin-x11 kwin-style-breeze clang libclang-rt-14-dev lintian
    libxml2-utils shared-mime-info at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0)
# cpack's Debian generator reads the programs' libraries with these.
package_packages=(dpkg-dev file)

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
startup)
    need "${build_packages[@]}" xvfb xdotool openbox x11-utils libx11-dev libxtst-dev libxdamage-dev valgrind
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 2 --target pTorvex bench_minimal
    bash tests/bench_startup.sh build/bench/app/pTorvex build/bench/tests/bench_minimal "${2:-7}"
    ;;
*)
    echo "usage: bash dev.sh run|sicht|test|fuzz|bench|startup|deb" >&2
    exit 2
    ;;
esac
