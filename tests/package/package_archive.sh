#!/usr/bin/env bash
# Makes the portable archive from the build and uses it as a user would: unpacks
# it into a fresh folder whose path holds a blank, Chinese and the characters a
# desktop entry must escape, puts Quillery into the menu of a home of the test's
# own, starts it from that entry in a real X server as a desktop does, and sees
# its main window. Then unpacks the archive again over the folder, where a note
# was edited, and the note stays as it was; the menu entry goes out again.
# Usage: package_archive.sh <cpack> <build folder> <version> <sample store> <artefact folder>
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-session.sh"
cpack=$1 build=$2 version=$3 sample=$4 artefacts=$5
rm -rf "$artefacts"
mkdir -p "$artefacts"

fail() {
    echo "package_archive: $*" >&2
    { [ -n "${DISPLAY:-}" ] && import -window root "$artefacts/failure.png"; } 2>/dev/null || true
    exit 1
}

scratch=$(mktemp -d)
x_cleanup_dirs+=("$scratch")
"$cpack" -G TGZ --config "$build/CPackConfig.cmake" -B "$scratch/made" >"$artefacts/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$artefacts/cpack.log")"
archive=$scratch/made/Quillery-$version-Linux-$(uname -m).tar.gz
[ -f "$archive" ] || fail "no archive $(basename "$archive"): $(ls "$scratch/made")"

# One folder, and no store in it that could land over a user's notes.
listing=$(tar -tzf "$archive")
for entry in Quillery/Quillery Quillery/libSciLexer.so Quillery/quillery.desktop Quillery/quillery.svg \
    Quillery/quillery-menu.sh Quillery/README.txt Quillery/CodeData.sample/; do
    grep -qxF "$entry" <<<"$listing" || fail "the archive holds no $entry"
done
grep -qv '^Quillery/' <<<"$listing" && fail "the archive holds more than the folder Quillery/"
grep -q '^Quillery/CodeData/' <<<"$listing" && fail "the archive holds a CodeData that would overwrite notes"

place="$scratch/我的 \"程序\" \$HOME"
mkdir -p "$place"
tar -xzf "$archive" -C "$place"
folder=$place/Quillery
said=$(desktop-file-validate "$folder/quillery.desktop" 2>&1) || fail "quillery.desktop is not valid: $said"
[ -z "$said" ] || fail "desktop-file-validate says of quillery.desktop: $said"

# Every library that the program and its engine load comes with a package the
# text names, or with one of what those depend on, however far down.
packages=$(sed -n '/^ *sudo apt-get install /{s///p;q}' "$folder/README.txt")
[ -n "$packages" ] || fail "README.txt names no packages to install"
depends_of() {
    { dpkg-query -W -f='${Depends},${Pre-Depends}' "$1" 2>/dev/null || true; } | tr ',|' '\n\n' \
        | awk 'NF { sub(/:any$/, "", $1); print $1 }'
}
allowed=$(tr ' ' '\n' <<<"$packages")
unseen=$allowed
while [ -n "$unseen" ]; do
    found=$(for package in $unseen; do depends_of "$package"; done | sort -u)
    unseen=$(comm -13 <(sort -u <<<"$allowed") <(grep . <<<"$found" || true))
    allowed+=$'\n'$unseen
done
package_of() {
    dpkg -S "$1" 2>/dev/null || dpkg -S "/usr$1" 2>/dev/null || dpkg -S "${1#/usr}" 2>/dev/null
}
for binary in "$folder/Quillery" "$folder/libSciLexer.so"; do
    for needed in $(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }'); do
        # A build under the sanitizers carries their runtimes, which no release does.
        case $needed in libasan.* | libubsan.*) continue ;; esac
        path=$(ldd "$binary" | awk -v name="$needed" '$1 == name { print $3 }')
        owner=$(package_of "$path" | awk -F: 'NR == 1 { print $1 }') || fail "no package holds $needed ($path)"
        grep -qxF -- "$owner" <<<"$allowed" || fail "$needed comes with $owner, which README.txt does not bring"
    done
done

home=$scratch/home
mkdir -p "$home"
export HOME=$home
unset XDG_DATA_HOME
"$folder/quillery-menu.sh" add >"$artefacts/menu-add.log" || fail "adding to the menu failed"
launchers=("$home"/.local/share/applications/quillery-*.desktop)
((${#launchers[@]} == 1)) && [ -f "${launchers[0]}" ] || fail "adding to the menu made ${#launchers[@]} launchers"
launcher=${launchers[0]}
said=$(desktop-file-validate "$launcher" 2>&1) || fail "the launcher is not valid: $said"
[ -z "$said" ] || fail "desktop-file-validate says of the launcher: $said"
diff -r "$sample" "$folder/CodeData" >/dev/null || fail "the sample store was not put in place as CodeData"

# Started from the menu entry as a desktop starts it.
x_session_start 1280x800
QT_QPA_PLATFORM=xcb gio launch "$launcher" >"$artefacts/launch.log" 2>&1 || fail "gio could not launch the entry: $(cat "$artefacts/launch.log")"
main=$(x_window_named 'Quillery1.0  By Tamberlo') || fail "the main window did not open"
pid=$(xdotool getwindowpid "$main")
x_pids+=("$pid")
sleep 0.5
import -window root "$artefacts/started.png"
[ "$(readlink "/proc/$pid/exe")" = "$folder/Quillery" ] || fail "the entry started $(readlink "/proc/$pid/exe")"
[ -s "$folder/libSkinH_EL.so" ] || fail "the program wrote no skin library beside itself"
[[ $(xprop -id "$main" _NET_WM_ICON) == *'= '* ]] || fail "the main window shows no icon"
xdotool windowactivate --sync "$main" key Escape
x_wait_until 10 x_has_ended "$pid" || fail "the program did not end on Esc"

# A note edited and one added, then the same archive unpacked over the folder.
note=$folder/CodeData/C语言/你好世界.txt
printf 'int kept = 1;\r\n' >"$note"
printf 'int added = 2;\r\n' >"$folder/CodeData/C语言/added.txt"
tar -xzf "$archive" -C "$place"
"$folder/quillery-menu.sh" add >>"$artefacts/menu-add.log" || fail "adding to the menu again failed"
[ "$(cat "$note")" = $'int kept = 1;\r' ] || fail "unpacking over the folder changed an edited note"
[ -f "$folder/CodeData/C语言/added.txt" ] || fail "unpacking over the folder removed a note"
diff -r "$sample" "$folder/CodeData.sample" >/dev/null || fail "the sample store in the archive is not the sample"

"$folder/quillery-menu.sh" remove >"$artefacts/menu-remove.log" || fail "removing from the menu failed"
[ ! -e "$launcher" ] || fail "the launcher is still in the menu"
[ -f "$note" ] || fail "removing from the menu took a note"
"$folder/quillery-menu.sh" remove >>"$artefacts/menu-remove.log" || fail "removing twice failed"
echo "package archive test passed"
