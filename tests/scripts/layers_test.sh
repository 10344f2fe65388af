#!/bin/bash
# Every #include "..." of the tree against the layers: a file may include its own folder's files
# and the layers below it, never a higher one nor one beside it. One row per folder, the most
# specific first; a folder not listed may include nothing of the tree.
set -uo pipefail
root=${1:?usage: layers_test.sh SOURCE_ROOT}
cd "$root" || exit 1

rules=(
    "files:files"
    "ports:ports files"
    "settings:settings ports files"
    "alarm:alarm settings ports files"
    "platform:platform ports files wakehelper/protocol.h guardian/protocol.h"
    "wakehelper:wakehelper"
    "guardian:guardian"
    "app/dialogs:app/dialogs"
    "app/art:app/art app/dialogs/look.h"
    "app:app alarm settings platform ports files"
)

ruleFor() {
    local rule
    for rule in "${rules[@]}"; do
        [[ $1 == "${rule%%:*}/"* ]] && { echo "${rule#*:}"; return; }
    done
}

allowed() {
    local target=$1 place
    for place in $2; do
        [[ $target == "$place" || $target == "$place/"* ]] && return 0
    done
    return 1
}

failures=0
checked=0
while IFS= read -r -d '' file; do
    allow=$(ruleFor "$file")
    while IFS= read -r include; do
        # An include without a folder names a file beside the one that includes it.
        if [[ $include != */* ]]; then
            target=$(dirname "$file")/$include
        else
            target=$include
        fi
        [ -e "$target" ] || continue
        checked=$((checked + 1))
        if ! allowed "$target" "$allow"; then
            echo "FAIL: $file includes $target, outside ${allow:-its own file}"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find files ports settings alarm platform wakehelper guardian app \
              \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no include of the tree was found under $root"
    exit 1
fi
if [ "$failures" -ne 0 ]; then
    echo "$failures includes run up or across a layer"
    exit 1
fi
echo "PASS: $checked includes stay within their layers"
