#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo are valid as they stand.
set -euo pipefail
data="$1"
desktop-file-validate "$data/org.lumivo.Lumivo.desktop"
appstreamcli validate --no-net "$data/org.lumivo.Lumivo.metainfo.xml" "$data/org.lumivo.Lumivo.Cli.metainfo.xml"
grep -q '^Name\[de\]=' "$data/org.lumivo.Lumivo.desktop"
grep -q '^Comment\[de\]=' "$data/org.lumivo.Lumivo.desktop"
grep -q '^Categories=Education;Science;Astronomy;$' "$data/org.lumivo.Lumivo.desktop"
