#!/usr/bin/env bash
# The version line's date: SOURCE_DATE_EPOCH sets it (a build can be repeated
# bit for bit), in ISO form; without it, today's date in UTC.
#
#   check-build-info.sh <cmake> <BuildInfo.cmake>
set -euo pipefail
cmake="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
write() { "$cmake" -DVERSION=9.8.7 -DDOC_DIR=../share/doc/lumivo -DOUTPUT="$work/BuildInfo.h" -P "$script"; }
date_in() { sed -n 's/^#define LUMIVO_BUILD_DATE "\(.*\)"$/\1/p' "$work/BuildInfo.h"; }

SOURCE_DATE_EPOCH=1735000000 LC_ALL=C write
[ "$(date_in)" = 2024-12-24 ] || { echo "FAIL: SOURCE_DATE_EPOCH gives '$(date_in)'"; exit 1; }
grep -q '^#define LUMIVO_VERSION "9.8.7"$' "$work/BuildInfo.h" || { echo "FAIL: version"; exit 1; }

# An unchanged date leaves the file alone, so nothing is recompiled.
touch -d 2000-01-01 "$work/BuildInfo.h"
SOURCE_DATE_EPOCH=1735000000 write
[ "$(date -r "$work/BuildInfo.h" +%Y)" = 2000 ] || { echo "FAIL: rewritten without a change"; exit 1; }

env -u SOURCE_DATE_EPOCH LC_ALL=de_DE.UTF-8 "$cmake" -DVERSION=9.8.7 -DDOC_DIR=x \
    -DOUTPUT="$work/BuildInfo.h" -P "$script"
[ "$(date_in)" = "$(date -u +%Y-%m-%d)" ] || { echo "FAIL: today is '$(date_in)'"; exit 1; }
echo "build date ok"
