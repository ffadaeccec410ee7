#!/bin/sh
# Renders the maker's logo for the about view: page/vormelt.png, 504 x 504 RGBA, from
# dev/art/vormelt-logo.svg. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
rsvg-convert --width 504 --height 504 --format png \
  --output "$repo/page/vormelt.png" "$repo/dev/art/vormelt-logo.svg"
