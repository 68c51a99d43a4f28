# Sourced by the scripts that drive the real program in a real X server:
# an Xvfb display of its own with a window manager, and when asked for, an
# input method on a session bus of its own; all torn down at the end.

x_pids=()
x_cleanup_dirs=()

# Ends what the session started, the last started first, and waits for each
# to be gone before the folders go: fcitx5 writes its state as it ends.
x_session_end() {
    local index pid dir
    for ((index = ${#x_pids[@]} - 1; index >= 0; index--)); do
        kill "${x_pids[index]}" 2>/dev/null || true
    done
    for pid in "${x_pids[@]}"; do
        x_wait_until 5 x_has_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    for dir in "${x_cleanup_dirs[@]}"; do rm -rf "$dir"; done
}
trap x_session_end EXIT

# Runs the command until it succeeds, at most for the given seconds.
x_wait_until() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Gone, or a zombie that only waits to be reaped.
x_has_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    [[ ${stat##*) } == Z* ]]
}

# Starts Xvfb of the given size on a display that no other server holds, so
# that sessions run side by side never meet, and openbox on it; DISPLAY names
# it afterwards.
x_session_start() {
    local size=$1 number
    number=$(mktemp)
    x_cleanup_dirs+=("$number")
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    x_pids+=($!)
    for _ in $(seq 100); do grep -qx '[0-9][0-9]*' "$number" && break; sleep 0.1; done
    export DISPLAY=":$(cat "$number")"
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    x_pids+=($!)
    sleep 1
}

# Runs the program in the background; program_pid names it.
x_start_program() {
    QT_QPA_PLATFORM=xcb "$1" &
    program_pid=$!
    x_pids+=("$program_pid")
}

# The first shown window whose title is exactly the given one, waited for.
x_window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# The client area's place on the screen, whatever frame the window manager
# drew: sets client_left and client_top.
x_client_origin() {
    client_left=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
    client_top=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
}

# Clicks at a place of the client area last measured.
x_click_at() {
    xdotool mousemove $((client_left + $1)) $((client_top + $2)) click 1
    sleep 0.3
}

# Saves a picture of the window with the frame the window manager drew
# around it, and of whatever lies on top of it.
x_window_shot() {
    local extents left right top bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    local x y width height
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
    width=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
    height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$2"
}

# --- The input method --------------------------------------------------------

# Starts fcitx5 with pinyin for the session's display, as a Chinese learner's
# desktop has it: keyboard-us first and pinyin second, Ctrl+Space between
# them, on a session bus of its own, with its profile in the home given,
# which becomes HOME. Programs started afterwards type through it.
x_input_method_start() {
    local home=$1
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime
    mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    x_input_method_profile >"$XDG_CONFIG_HOME/fcitx5/profile"
    x_input_method_config >"$XDG_CONFIG_HOME/fcitx5/config"
    x_session_bus "$home" || return 1
    # Only what a pinyin user types through: no panel, tray or Wayland here.
    fcitx5 --disable=all --enable=dbus,dbusfrontend,xcb,classicui,keyboard,pinyin,punctuation \
        >"$home/fcitx5.log" 2>&1 &
    x_pids+=($!)
    x_wait_until 20 x_input_method_answers || return 1
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
}

x_input_method_profile() {
    printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=pinyin' '' \
        '[Groups/0/Items/0]' 'Name=keyboard-us' 'Layout=' '' \
        '[Groups/0/Items/1]' 'Name=pinyin' 'Layout=' '' \
        '[GroupOrder]' '0=Default'
}

# The input window shows only a composition and its candidates, never the
# name of the input method switched to.
x_input_method_config() {
    printf '%s\n' '[Hotkey/TriggerKeys]' '0=Control+space' '' \
        '[Behavior]' 'ShowInputMethodInformation=False' 'ShowFirstInputMethodInformation=False'
}

# A session bus that only the session's programs know, and that starts no
# service of its own.
x_session_bus() {
    local home=$1
    printf '%s\n' '<busconfig>' '  <type>session</type>' "  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>" \
        '  <auth>EXTERNAL</auth>' '  <policy context="default">' '    <allow send_destination="*" eavesdrop="true"/>' \
        '    <allow eavesdrop="true"/>' '    <allow own="*"/>' '  </policy>' '</busconfig>' >"$home/bus.conf"
    dbus-daemon --config-file="$home/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$home/bus-address" >"$home/bus.log" 2>&1 &
    x_pids+=($!)
    x_wait_until 10 grep -q . "$home/bus-address" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$home/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# fcitx5 has read the profile and answers on the bus.
x_input_method_answers() {
    [ "$(fcitx5-remote -q)" = Default ]
}

# The input method of the window that has the focus, as fcitx5 names it.
x_input_method_now() {
    fcitx5-remote -n 2>/dev/null || true
}

# fcitx5's input window is on the screen: a composition is open.
x_is_composing() {
    [ -n "$(xdotool search --onlyvisible --name '^Fcitx5 Input Window$' 2>/dev/null)" ]
}
