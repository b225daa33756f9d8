# Sourced by ./check: the same seeded battles, fought on this machine and on an emulated ARM one, must print the same
# hash after every tick.

# compare_battles NATIVE EMULATED -- PROGRAM... -- PROGRAM...: compares the hashes that the two programs printed into
# the files NATIVE and EMULATED. On a difference, names the first battle and tick that differ, and the fields that
# differ there, and fails.
compare_battles() {
    local native=$1 emulated=$2
    shift 3
    local first=() second=()
    while [[ $1 != -- ]]; do first+=("$1"); shift; done
    shift
    second=("$@")

    local line difference
    difference=$(cmp "$native" "$emulated" 2>&1 || true)
    line=$(sed -n 's/.*line \([0-9]*\).*/\1/p' <<<"$difference")
    # One ended early: the first line that differs is the one after its last.
    [[ $difference == *EOF* ]] && line=$((line + 1))
    if [[ -z $line ]]; then
        [[ -s $native ]] || { echo "The battles printed no hashes." >&2; return 1; }
        echo "$(wc -l <"$native") ticks of $(cut -d' ' -f1 "$native" | uniq | wc -l) battles hash the same on both."
        return 0
    fi
    local battle tick
    read -r battle tick _ < <({ sed -n "${line}p" "$native"; sed -n "${line}p" "$emulated"; } | head -1)
    echo "The battles differ first in $battle at tick $tick:" >&2
    echo "  here:     $(sed -n "${line}p" "$native")" >&2
    echo "  emulated: $(sed -n "${line}p" "$emulated")" >&2
    echo "Fields that differ there (here <, emulated >):" >&2
    diff <("${first[@]}" --detail "$battle" "$tick") <("${second[@]}" --detail "$battle" "$tick") | grep '^[<>]' >&2 ||
        echo "  none: one of the two ended that battle at another tick" >&2
    return 1
}
