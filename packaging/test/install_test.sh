#!/usr/bin/env bash
# Installs the build into a throw-away root and checks what lands there: exactly the
# listed files, a valid menu entry, the icon at each size, and that the entry's command
# opens the window it names from an unrelated folder, keeping data per user.
# Usage: install_test.sh <cmake> <build dir>
set -euo pipefail
cmake_command=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
app=""
xvfb=""
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$app"
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Polls a command every 0.1 s for up to the given seconds.
within() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

root=$work/root
DESTDIR=$root "$cmake_command" --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}

(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/installed"
diff -u "$here/installed-files.txt" "$work/installed" || fail "the installed files differ from installed-files.txt"

entry=$root/usr/share/applications/com.vormelt.tallyfold.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
value() { sed -n "s/^$1=//p" "$entry"; }
for key in Name 'Name\[zh_CN\]' Comment 'Comment\[zh_CN\]'; do
  [ -n "$(value "$key")" ] || fail "the menu entry has no $key"
done
[ "$(value Categories)" = "Office;Finance;" ] || fail "categories: $(value Categories)"
[ "$(value Icon)" = com.vormelt.tallyfold ] || fail "the entry's icon is $(value Icon), not its own name"

# PNG: width and height are the big-endian words after the 8-byte signature and the
# IHDR chunk's length and type.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 24 32 48 64 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/com.vormelt.tallyfold.png
  [ "$(od -An -tx1 -N8 "$icon" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon") pixels"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/com.vormelt.tallyfold.svg" || fail "the scalable icon is not SVG"

# The entry's command, run from an empty folder on a bare X server, must open a window
# whose class is the entry's StartupWMClass and whose instance (the Wayland app id
# too) is the entry's own name; the page's storage goes to the user's data folder.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
within 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

mkdir "$work/cwd" "$work/home"
read -r -a command <<<"$(value Exec)"
(cd "$work/cwd" && exec env -i DISPLAY="$DISPLAY" HOME="$work/home" PATH="$root/usr/bin:/usr/bin:/bin" \
  "${command[@]}") >"$work/app.log" 2>&1 &
app=$!
class=$(value StartupWMClass)
shown() {
  kill -0 "$app" 2>/dev/null || fail "the app ended at start: $(cat "$work/app.log")"
  window=$(xdotool search --onlyvisible --class "^$class\$" 2>/dev/null | head -n1) || true
  [ -n "$window" ]
}
within 60 shown || fail "no window of class $class appeared: $(cat "$work/app.log")"
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"com.vormelt.tallyfold\", \"$class\"" ] || fail "window $wm_class"
within 30 test -d "$work/home/.local/share/com.vormelt.tallyfold" || fail "no data folder under ~/.local/share"
[ -z "$(ls -A "$work/cwd")" ] || fail "the app wrote into its working folder: $(ls -A "$work/cwd")"
echo "install: ok"
