#!/usr/bin/env bash
# check_layers.sh SRC_DIR LAYERS_FILE [CORE_FILE]
# The core never includes Qt, SDL or the Qt front end, and each folder includes only its own
# headers and those of the libraries it links. LAYERS_FILE holds one line per core folder: the
# folder, then every folder below it that it may include. Folders named qt are the Qt part and
# are not checked.
# With CORE_FILE (the layers of src/), SRC_DIR is another tree (the tests): LAYERS_FILE names
# each of its folders with the core folders its targets link, and a folder may include only
# those (its own name grants nothing).
# Prints each offending line as path:line: text and fails when there is one.
set -euo pipefail
src=$1
layers=$2
core_file=${3:-$layers}

declare -A core
while read -r folder _; do core[$folder]=1; done <"$core_file"

qt_or_sdl='<(Q|SDL)'
folder_of='"([a-z_]+)/'
bad=0
report() {
    echo "$1: $2"
    bad=1
}
while read -r folder allowed; do
    [[ -d $src/$folder ]] || continue
    [[ $core_file == "$layers" ]] && allowed="$folder${allowed:+ $allowed}"
    while IFS= read -r hit; do
        path=${hit%%:*}
        path=${path#"$src/"}
        rest=${hit#*:}
        where=$path:${rest%%:*}
        line=${rest#*:}
        [[ $path == */qt/* || $path == qt/* ]] && continue
        if [[ $line =~ $qt_or_sdl ]]; then
            report "$where" "$line  <- the core includes no Qt or SDL header"
        elif [[ $line =~ $folder_of ]]; then
            to=${BASH_REMATCH[1]}
            if [[ $to == qt ]]; then
                report "$where" "$line  <- the core includes nothing of the Qt front end"
            elif [[ -n ${core[$to]:-} && " $allowed " != *" $to "* ]]; then
                report "$where" "$line  <- $folder may include only: $allowed"
            fi
        fi
    done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' \
        "$src/$folder" | sort -t: -k1,1 -k2,2n)
done <"$layers"
exit $bad
