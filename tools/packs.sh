# Sourced by ./check: the same content, packed on this machine and on an emulated ARM one, must give the same bytes.

# compare_packs HERE THERE: compares, file by file, the pack and the server's tables that the packers of the build
# folders HERE and THERE made. Names every file that differs or that only one of them has, and fails. The ledger is
# left out: it is the packer's own bookkeeping, holds the packer's fingerprint and never leaves the build.
compare_packs() {
    local here=$1 there=$2
    local folder listing file status
    local files=0 differing=()
    for folder in pack server-tables; do
        [[ -d $here/$folder && -d $there/$folder ]] || { echo "No $folder in $here or in $there." >&2; return 1; }
        listing=$(diff <(_pack_listing "$here/$folder") <(_pack_listing "$there/$folder") || true)
        files=$((files + $(find "$here/$folder" -type f ! -name .ledger | wc -l)))
        # A file that differs has a line on each side; one that only one side has, a single line.
        while read -r file status; do
            differing+=("$folder/$file${status:+ $status}")
        done < <(sed -n 's/^\([<>]\) [0-9a-f]*  \.\//\1 /p' <<<"$listing" | awk -v here="$here" -v there="$there" '
            { side[$2] = side[$2] $1 }
            END { for (f in side) print f, side[f] == "<" ? "(only in " here ")" : side[f] == ">" ? "(only in " there ")" : "" }' |
            sort)
    done

    if ((${#differing[@]})); then
        echo "${#differing[@]} files differ between the packs of $here and $there:" >&2
        printf '  %s\n' "${differing[@]}" >&2
        return 1
    fi
    echo "$files of $files packed files are the same bytes in $here and $there."
}

# Each file below FOLDER but the ledger, as "hash  ./path", sorted by path.
_pack_listing() {
    (cd "$1" && find . -type f ! -name .ledger -print0 | sort -z | xargs -0 -r sha256sum)
}
