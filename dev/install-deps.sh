#!/usr/bin/env bash
# Installs what building, running and testing Tallyfold needs on Debian 12, and only
# what is missing: apt packages (through sudo when not root) and the pinned npm dev
# packages from package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

app_packages=(g++ cmake make pkg-config libgtest-dev libbenchmark-dev libbrotli-dev
  libwebkit2gtk-4.1-dev emscripten node-acorn nodejs npm fonts-noto-cjk
  fonts-noto-color-emoji fonts-symbola librsvg2-bin)
test_packages=(chromium xvfb xfwm4 dbus-daemon xdotool wmctrl x11-utils imagemagick
  webkit2gtk-driver)
# The real-app tests put text on the desktop's clipboard and read it back.
test_packages+=(xclip)
# dev/package.sh: cpack finds the package's dependencies with dpkg-shlibdeps; the
# install test validates the menu entry.
app_packages+=(dpkg-dev)
test_packages+=(desktop-file-utils)
# Saving tables as Excel workbooks and reading the page's requests; the tests read the
# saved workbooks back with openpyxl and the printed PDF with pdftotext/pdftoppm.
app_packages+=(libxlsxwriter-dev nlohmann-json3-dev)
test_packages+=(python3-openpyxl poppler-utils)
# The layout check of the C++ sources (dev/format.sh --check).
test_packages+=(clang-format)
# The sanitized engine tests and the fuzzers: clang with its sanitizer and libFuzzer runtimes.
test_packages+=(clang libclang-rt-14-dev)

wanted=("${app_packages[@]}")
[ "${1:-}" = "--with-tests" ] && wanted+=("${test_packages[@]}")

missing=()
for package in "${wanted[@]}"; do
  # nodejs/npm may come from elsewhere than Debian; a working command is enough.
  case "$package" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
