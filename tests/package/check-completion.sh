#!/usr/bin/env bash
# The bash completion of lumivo-cli offers its options, the --format values and
# nothing after an option that takes a free value.
#
#   check-completion.sh <completion script> <folder of lumivo-cli>
set -euo pipefail
# shellcheck source=/dev/null
source "$1"
PATH="$2:$PATH"
failed=0
expect() {
    local want="$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _lumivo_cli
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$want" ]; then
        echo "FAIL: [$*] gives '$got', expected '$want'"
        failed=1
    fi
}
expect "text csv json" lumivo-cli --lat 52 --format ""
expect "csv" lumivo-cli --format c
expect "--format" lumivo-cli --form
expect "--deltat --date --days --dst" lumivo-cli --d
expect "" lumivo-cli --lat ""
expect "" lumivo-cli --dst ""
# --tz offers the zone names the program takes.
expect "Europe/Berlin" lumivo-cli --tz Europe/Berl
# The help and the version are options like the others.
COMP_WORDS=(lumivo-cli --)
COMP_CWORD=1
_lumivo_cli
for option in --lat --lon --format --help --version; do
    [[ " ${COMPREPLY[*]} " == *" $option "* ]] || { echo "FAIL: '--' does not offer $option"; failed=1; }
done
exit $failed
