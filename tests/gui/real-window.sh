#!/usr/bin/env bash
# Runs a copy of the program $1 on an X server of its own, and opens, saves and quits by the keyboard.
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
cp "$1" "$folder/Kemptorpad"
cd "$folder"
export HOME=$folder XDG_CONFIG_HOME=$folder XDG_CACHE_HOME=$folder XDG_RUNTIME_DIR=$folder
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic

await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Timed out waiting for: $*" >&2; exit 1; }
        sleep 0.05
    done
}
focus_is() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }
press_until() { focus_is "$2" || { xdotool key "$1"; false; }; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>display &
await test -s display
export DISPLAY=:$(<display)
openbox --sm-disable --startup "touch managed" &
await test -e managed

printf '<?php $a=1;b();' >in.php
./Kemptorpad &
program=$!
await focus_is Kemptorpad

await press_until ctrl+o Open
xdotool type in.php
xdotool key Return
caption="Kemptorpad 0.8 - [$(pwd -P)/in.php]"
await focus_is "$caption"

# Open is disabled during a run, so its dialog tells that the run is over.
await press_until ctrl+o Open
xdotool key Escape
await focus_is "$caption"

await press_until ctrl+s "Save As"
xdotool key ctrl+a type out.php
xdotool key Return
await test -e out.php
cmp out.php <(printf '<?php $a = 1;\r\nb();\r\n')

await focus_is "$caption"
xdotool key alt+f q
await has_ended "$program"
wait "$program"
grep -qxF "LastFile=$(pwd -P)/in.php" Kemptorpad.ini
