#!/usr/bin/env bash
# Installs the Debian packages Quillery needs when some are missing, then
# configures and builds it in build/. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
  cmake g++ qt6-base-dev qt6-qpa-plugins qt6-svg-dev libqscintilla2-qt6-dev libgtest-dev
  xvfb xauth xdotool xclip x11-utils openbox fonts-liberation fonts-wqy-microhei
  libbenchmark-dev python3
  imagemagick
)
# The fuzz targets: clang with libFuzzer and its sanitizers, and the symbolizer
# for their stacks.
packages+=(clang libclang-rt-14-dev llvm)
# The input method the journeys type Chinese through, on a session bus of
# their own; without the configuration tools and desktop frontends that its
# packages recommend.
bare_packages=(fcitx5 fcitx5-chinese-addons fcitx5-pinyin fcitx5-frontend-qt6 dbus-daemon)

# bench.sh alone: the editor that launching is measured against, and the X
# client library that drives both.
[ "${1:-}" = "--bench-packages-only" ] && packages+=(scite python3-xlib)

missing_of() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_bare < <(missing_of "${bare_packages[@]}")

if ((${#missing[@]} + ${#missing_bare[@]} > 0)); then
  echo "Installing: ${missing[*]} ${missing_bare[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y)
  ((${#missing[@]} == 0)) || "${install[@]}" "${missing[@]}"
  ((${#missing_bare[@]} == 0)) || "${install[@]}" --no-install-recommends "${missing_bare[@]}"
fi

# bench.sh builds a tree of its own.
[ "${1:-}" = "--bench-packages-only" ] && exit 0

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --parallel "$(nproc)"
