# Sourced by the scripts that run the program in a real window. It needs Xvfb and xdotool (else the
# caller's script ends with the status it gives, as skipped), keeps its files in a scratch folder
# $dir removed at exit with the game ($game) and the display, and starts a display of its own:
# Xvfb takes a free number and writes it to descriptor 3. The caller defines fail().
# Usage: xvfb_skip_status=N; source xvfb_display.sh; start_display
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
    exit "$xvfb_skip_status"
  fi
done

dir=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$dir/display")"
}
