#!/usr/bin/env bash
# Empties a program test's data folder, then copies the given save files into it.
#   fresh_data.sh DIR [FILE...]
set -eu
dir=$1; shift
rm -rf "$dir"
mkdir -p "$dir"
for file in "$@"; do cp "$file" "$dir/"; done
