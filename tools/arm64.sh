# Sourced by ./check: the sysroot that the arm64 build compiles against and that qemu-user runs its programs in.

# arm64_sysroot FOLDER: unpacks the packages of tools/arm64-packages.txt into FOLDER, through this machine's own apt
# sources, unless it holds them already.
arm64_sysroot() {
    local folder=$1 list=tools/arm64-packages.txt
    local wanted sources=() codename
    wanted=$(sed 's/#.*//' "$list" | xargs)
    [[ -f $folder/.packages && $(<"$folder/.packages") == "$wanted" ]] && return 0

    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -s $file ]] && sources+=("$file")
    done
    if ((${#sources[@]} == 0)); then
        echo "This machine has no apt sources to unpack an arm64 sysroot from." >&2
        return 1
    fi
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "Unpacking an arm64 sysroot into $folder"
    rm -rf "$folder"
    # Unpacked only: no package's scripts run, so nothing of arm64 needs to run to make it.
    mmdebstrap --quiet --variant=extract --architectures=arm64 --include="${wanted// /,}" \
        "$codename" "$folder" "${sources[@]}"
    # A link that points to an absolute path would lead out of the sysroot, into this machine's own files.
    local link target
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$folder$target")" "$link"
    done < <(find "$folder" -type l -lname '/*' -print0)
    echo "$wanted" >"$folder/.packages"
}
