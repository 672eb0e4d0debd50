#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Walks the program from the keyboard under the Orca screen reader, with no
# screen and no sound, and prints what Orca said after each step: the
# "SPEECH OUTPUT: '…'" lines of its debug log.
#
#   tools/orca-check.sh [PROGRAM]   (default: build/kymata)
#
# ORCA_CHECK_WALK chooses the walk: "screens" (the default) goes through the
# four screens from the wave screen on; "lab" opens the string laboratory
# and goes through its controls, its run and its picture description.
# ORCA_CHECK_ARGS goes before the program's other arguments ("--lang en").
#
# Needs Xvfb, xdotool, dbus-run-session, at-spi2-core, orca,
# speech-dispatcher and espeak-ng (Debian: xvfb xdotool dbus-x11
# at-spi2-core orca speech-dispatcher speech-dispatcher-espeak-ng
# espeak-ng). It runs:
# - Xvfb on a display of its own;
# - a D-Bus session (dbus-run-session) with the accessibility bus on;
# - speech-dispatcher on a socket of its own (SPEECHD_ADDRESS), its espeak-ng
#   voice in Greek writing to libao's null driver;
# - Orca with its debug log line-buffered, so that each spoken text is in the
#   log as soon as it is spoken;
# - the program under LANG=LC_ALL=el_GR.UTF-8 (ORCA_CHECK_LOCALE to change),
#   driven by xdotool.
# Each step waits ORCA_CHECK_PAUSE seconds (3) before its speech is read.
# The whole log stays in the folder printed at the end.
set -euo pipefail

program=$(realpath "${1:-build/kymata}")
pause=${ORCA_CHECK_PAUSE:-3}

if [[ -z ${ORCA_CHECK_WORK:-} ]]; then
    work=$(mktemp -d /tmp/orca-check.XXXXXX)
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
        sleep 0.1
    done
    status=0
    DISPLAY=$display ORCA_CHECK_WORK=$work dbus-run-session -- "$0" "$program" || status=$?
    echo "Orca's log and the others: $work"
    exit "$status"
fi

work=$ORCA_CHECK_WORK
log=$work/orca.log
children=()
trap 'for child in "${children[@]}"; do kill "$child" 2>/dev/null || true; done' EXIT

# A home of its own: libao's null driver, Orca's settings.
export HOME=$work/home
mkdir -p "$HOME"
echo "default_driver=null" >"$HOME/.libao"
export XDG_RUNTIME_DIR=$work/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# speech-dispatcher with its system settings but libao, espeak-ng and Greek.
cp -r /etc/speech-dispatcher "$work/speechd"
cat >>"$work/speechd/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "el"
EOF
speech-dispatcher -s -t 0 -c unix_socket -S "$work/speechd.sock" -C "$work/speechd" -L "$work" \
    >"$work/speechd.out" 2>&1 &
children+=($!)
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

# The accessibility bus on, as a desktop with a screen reader has it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# Orca, its debug log opened line-buffered; Orca runs on the system's Python.
LANG=el_GR.UTF-8 LC_ALL=el_GR.UTF-8 /usr/bin/python3 - "$log" >"$work/orca.out" 2>&1 <<'EOF' &
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_log
sys.argv = ["orca", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF
children+=($!)
for _ in $(seq 100); do
    grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
    sleep 0.2
done
sleep 2

locale=${ORCA_CHECK_LOCALE:-el_GR.UTF-8}
walk=${ORCA_CHECK_WALK:-screens}
read -r -a arguments <<<"${ORCA_CHECK_ARGS:-}"
[[ $walk == lab ]] && arguments+=(--screen lab)
LANG=$locale LC_ALL=$locale QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "${arguments[@]}" \
    >"$work/program.out" 2>&1 &
children+=($!)

# Prints what Orca said since the mark, one line a text.
mark=0
said() {
    [[ -f $log ]] || return 0
    local lines
    lines=$(wc -l <"$log")
    tail -n "+$((mark + 1))" "$log" | head -n "$((lines - mark))" | grep -o "SPEECH OUTPUT: '.*'" |
        sed "s/^SPEECH OUTPUT: /    /; s/'[^']*{'established.*\$/'/" || true
    mark=$lines
}

# step TITLE KEY...: presses the keys one after the other and prints what
# Orca said after them.
step() {
    local title=$1
    shift
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
    sleep "$pause"
    echo "== $title"
    said
}

# quick TITLE KEY...: presses the keys in quick succession, as a user taps a
# key again and again, and prints what Orca said after them.
quick() {
    local title=$1
    shift
    xdotool key --clearmodifiers --delay 100 "$@"
    sleep "$pause"
    echo "== $title"
    said
}

sleep 4

lab_walk() {
    echo "== the program opens on the string laboratory, on the tension"
    said
    step "Up: a step more" Up
    step "Tab: the density" Tab
    step "Tab: the damping's scale" Tab
    step "Right: the smallest damping" Right
    step "Tab: the damping's value" Tab
    step "Tab: c" Tab
    step "Tab: the pulse" Tab
    step "Down: the oscillator" Down
    step "Tab: the amplitude" Tab
    step "Tab: new pulse (the duration is off with the oscillator)" Tab
    step "Tab: the frequency" Tab
    step "Tab: its mark against the modes" Tab
    step "Tab: the right end" Tab
    step "F6: the picture's description before a run" F6
    step "F6: back" F6
    echo "== done"
}

if [[ $walk == lab ]]; then
    lab_walk
    exit 0
fi

echo "== the program opens on the wave screen"
said

step "Tab: Ξεκίνα" Tab
step "Return: the run starts" Return
step "the run has ended"
step "Tab: the read-out" Tab
step "Space: the run plays again" space
step "Space: pause" space
step "Tab: Ελλειπτική διαφορική (a button leaves the arrows to the time bar)" Tab
step "Right: a step" Right
quick "Left Left Left, quickly: told once, where they stop" Left Left Left
step "Home: the run's start" Home
step "+: faster" plus
step "-: slower" minus
step "F6: the picture's description" F6
step "F6: back" F6
step "Return: the elliptic screen opens" Return
step "Return on ΛΥΣΗ: the solve and its message" Return
step "Return: the message closes" Return
step "Tab: the ω box" Tab
step "Up" Up
step "End" End
step "Home" Home
step "Ctrl+W: the elliptic screen closes" ctrl+w
step "Tab: ΕΙΣΑΓΩΓΗ" Tab
step "Return: the introduction opens" Return
step "the introduction's text"
step "Tab: ΔΥΟ ΜΕΣΑ" Tab
step "Return: the two-media screen opens" Return
step "Right: the bar moves" Right
step "Tab: c2" Tab
step "Tab: the height" Tab
step "Tab: the width" Tab
step "Tab: the end" Tab
step "Tab: the timer" Tab
step "Tab: ΞΕΚΙΝΑ" Tab
step "Return: the pulse starts" Return
step "Tab, Return: ΣΤΟΠ" Tab Return
step "Tab Tab: the read-out" Tab Tab
step "Tab Tab Tab Tab: the time bar's play button" Tab Tab Tab Tab
step "Tab: one step forward" Tab
step "Right: a step, told where it stops" Right
step "Tab: the slider" Tab
step "Tab: the speed list" Tab
step "Down: a faster speed" Down
step "F7: the chart opens" F7
step "Tab: the next control" Tab
echo "== done"
