#!/bin/bash
# 把这个文件夹里的 Quillery 加入你的应用程序菜单，或者再移出。
# Puts a launcher for the Quillery of this folder into the user's application
# menu, or takes it out again; the folder and its notes stay as they are.
#   ./quillery-menu.sh add      the launcher, and the sample store where no CodeData is
#   ./quillery-menu.sh remove   takes the launcher out
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd -P)
applications=${XDG_DATA_HOME:-$HOME/.local/share}/applications
# One launcher for each folder, named after its path.
launcher=$applications/quillery-$(printf '%s' "$here" | cksum | cut -d ' ' -f 1).desktop

# A value of a desktop entry: backslashes doubled, control characters escaped.
entry_text() {
    local text=${1//\\/\\\\}
    text=${text//$'\t'/\\t}
    printf '%s' "$text"
}

# The path as one argument of Exec: quoted, with ", `, $ and \ escaped inside
# the quotes, then as any value.
exec_argument() {
    local quoted=$1
    quoted=${quoted//\\/\\\\}
    quoted=${quoted//\"/\\\"}
    quoted=${quoted//\`/\\\`}
    quoted=${quoted//\$/\\\$}
    entry_text "\"$quoted\""
}

refresh_menu() {
    command -v update-desktop-database >/dev/null && update-desktop-database "$applications" 2>/dev/null || true
}

add() {
    if [ ! -x "$here/Quillery" ]; then
        echo "无法加入菜单：$here 里没有 Quillery 程序" >&2
        exit 1
    fi
    # A % in the path starts no program from some desktops' menus, though it is written as the entry asks.
    if [[ $here == *[$'\n\r%']* ]] || ! printf '%s' "$here" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
        echo "无法加入菜单：文件夹的路径含有换行或 %，或者不是 UTF-8 文字，请把文件夹放到别处：$here" >&2
        exit 1
    fi
    if [ ! -e "$here/CodeData" ] && [ ! -L "$here/CodeData" ]; then
        cp -R "$here/CodeData.sample" "$here/CodeData"
        echo "已放入示例笔记库：$here/CodeData"
    fi
    mkdir -p "$applications"
    local line written=$launcher.new
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in
        Exec=*) line="Exec=$(exec_argument "$here/Quillery")" ;;
        TryExec=*) line="TryExec=$(entry_text "$here/Quillery")" ;;
        Icon=*) line="Icon=$(entry_text "$here/quillery.svg")" ;;
        esac
        printf '%s\n' "$line"
        if [[ $line == Exec=* ]]; then
            printf 'Path=%s\n' "$(entry_text "$here")"
        fi
    done <"$here/quillery.desktop" >"$written"
    mv -f "$written" "$launcher"
    refresh_menu
    echo "已把 Quillery 加入应用程序菜单：$launcher"
}

remove() {
    if [ -e "$launcher" ]; then
        rm -f "$launcher"
        refresh_menu
        echo "已把 Quillery 移出应用程序菜单；文件夹和笔记都还在：$here"
    else
        echo "菜单里没有这个文件夹的 Quillery，无需移除"
    fi
}

case ${1:-} in
add) add ;;
remove) remove ;;
*)
    echo "用法：$0 add（加入菜单）或 $0 remove（移出菜单）" >&2
    exit 2
    ;;
esac
