#!/usr/bin/env bash
# Builds the Debian package from the build with cpack and checks its control fields and
# contents: it depends on exactly the packages of the libraries the executable links,
# and holds exactly the installed files, owned by root.
# Usage: package_test.sh <cpack> <build dir>
set -euo pipefail
cpack_command=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cpack_command" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
shopt -s nullglob
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = tallyfold ] || fail "package name $(field Package)"
[ "$(field Maintainer)" = Vormelt ] || fail "maintainer $(field Maintainer)"
[ "$(basename "$deb")" = "tallyfold_$(field Version)_$(dpkg --print-architecture).deb" ] ||
  fail "file name $(basename "$deb")"
for name in Version Section Description; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $2, $1, $6}' | sed 's| \./| |' >"$work/listing"
awk '{print $3}' "$work/listing" | LC_ALL=C sort >"$work/files"
diff -u "$here/installed-files.txt" "$work/files" || fail "the package's files differ from installed-files.txt"
awk '$1 != "root/root" {print "owned by " $1 ": " $3}' "$work/listing" | grep . && fail "files not owned by root"
grep -qx 'root/root -rwxr-xr-x usr/bin/tallyfold' "$work/listing" || fail "usr/bin/tallyfold is not an executable"

# Every library the executable needs must come from a package it depends on, and every
# package it depends on must provide one of them (no build-time packages).
owner() {
  local path=$1
  # Merged /usr: a library may be registered under /lib or /usr/lib.
  { dpkg -S "$path" || dpkg -S "/usr$path" || dpkg -S "${path#/usr}"; } 2>/dev/null | head -n1 | cut -d: -f1 || true
}
dpkg-deb -x "$deb" "$work/root"
executable=$work/root/usr/bin/tallyfold
ldd "$executable" >"$work/resolved"
: >"$work/wanted"
while read -r soname; do
  path=$(awk -v s="$soname" '$1 == s {print $3}' "$work/resolved")
  [[ $path == /* ]] || fail "cannot find $soname on this machine"
  package=$(owner "$path")
  [ -n "$package" ] || fail "no package owns $path"
  echo "$package" >>"$work/wanted"
done < <(readelf -d "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
LC_ALL=C sort -u "$work/wanted" -o "$work/wanted"
field Depends | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | LC_ALL=C sort -u >"$work/depends"
diff -u "$work/wanted" "$work/depends" || fail "Depends is not the packages of the linked libraries"
echo "package: ok"
