#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, then
# configures and builds Quillery in build/.
#   setup.sh                         what building and running need; builds the program (run.sh)
#   setup.sh --tests                 that and the test tools; builds everything (test.sh)
#   setup.sh --bench-packages-only   that and what bench.sh needs; builds nothing (bench.sh)
# Run it, never source it: its shell options and its exit on the first failure
# would stay with, or end, the shell that sourced it.
if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then
  echo "setup.sh is run, not sourced: run it as ${BASH_SOURCE[0]} instead" >&2
  return 1
fi
set -euo pipefail

mode=run
case "${1:-}" in
"") ;;
--tests) mode=tests ;;
--bench-packages-only) mode=bench ;;
*) echo "usage: $0 [--tests | --bench-packages-only]" >&2; exit 2 ;;
esac

# Building and running: the compiler, CMake, Qt 6 with its X11 platform and SVG
# pictures, QScintilla, and the fonts the windows and the editor show. Without
# what they only recommend: libqt6gui6 would bring all of GTK 3 for a theme.
run_packages=(
  g++ make cmake qt6-base-dev qt6-qpa-plugins qt6-svg-dev libqscintilla2-qt6-dev
  fonts-liberation fonts-wqy-microhei
)
# The normal build compiles the tests and the benchmarks too, so that they
# never rot.
build_test_packages=(libgtest-dev libbenchmark-dev)
# The tests: the real program in Xvfb under openbox, driven with xdotool and
# read back from the clipboard and the screen; the archive's desktop entry,
# validated and launched as a desktop does; the fuzz targets, with clang,
# libFuzzer and its sanitizers, and the symbolizer for their stacks.
test_packages=(
  xvfb xauth xdotool xclip x11-utils openbox imagemagick desktop-file-utils libglib2.0-bin
  clang libclang-rt-14-dev llvm
)
# The input method the journeys type Chinese through, on a session bus of
# their own; without the configuration tools and desktop frontends that its
# packages recommend.
test_bare_packages=(fcitx5 fcitx5-chinese-addons fcitx5-pinyin fcitx5-frontend-qt6 dbus-daemon)
# bench.sh: the editor that launching is measured against, in a real X server
# with a session bus, the X client library that drives both, and the report.
bench_packages=(xvfb openbox xclip python3 python3-xlib scite)
bench_bare_packages=(dbus-daemon)

with_recommends=()
bare=("${run_packages[@]}")
case $mode in
tests)
  with_recommends=("${build_test_packages[@]}" "${test_packages[@]}")
  bare+=("${test_bare_packages[@]}")
  ;;
bench)
  with_recommends=("${build_test_packages[@]}" "${bench_packages[@]}")
  bare+=("${bench_bare_packages[@]}")
  ;;
esac

missing_of() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}
mapfile -t missing < <(missing_of "${with_recommends[@]}")
mapfile -t missing_bare < <(missing_of "${bare[@]}")

if ((${#missing[@]} + ${#missing_bare[@]} > 0)); then
  echo "Installing: ${missing[*]} ${missing_bare[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y)
  ((${#missing_bare[@]} == 0)) || "${install[@]}" --no-install-recommends "${missing_bare[@]}"
  ((${#missing[@]} == 0)) || "${install[@]}" "${missing[@]}"
fi

# bench.sh builds a tree of its own.
[ "$mode" = bench ] && exit 0

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "$mode" = tests ]; then
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLERY_TESTS=ON
  cmake --build "$top/build" --parallel "$(nproc)"
  exit 0
fi
# The program alone; a build folder that test.sh has set up keeps its tests,
# whose packages are there.
tests=()
[ -f "$top/build/CMakeCache.txt" ] || tests=(-DQUILLERY_TESTS=OFF)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}"
cmake --build "$top/build" --parallel "$(nproc)" --target Quillery
