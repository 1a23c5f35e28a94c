# To be sourced. Makes a scratch folder $work and a private X display, and removes both, with every process started
# in the background, when the script ends. $screen may give the display's size.

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p | grep -vx "$xvfb") 2>/dev/null || true; kill "$xvfb"; wait 2>/dev/null; rm -rf "$work"' EXIT

# await WHAT COMMAND...: runs the command until it succeeds, and fails the script if it never does.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "Gave up waiting for $what." >&2
            tail -n 30 "$work"/*.log >&2
            exit 1
        fi
        sleep 0.02
    done
}

Xvfb -displayfd 3 -screen 0 "${screen:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await "the display" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

# The game chooses how to draw, as it does for a player. Only the sound card has a stand-in.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
export SDL_AUDIODRIVER=dummy
