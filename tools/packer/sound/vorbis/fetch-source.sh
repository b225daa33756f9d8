#!/usr/bin/env bash
# fetch-source.sh FOLDER: unpacks Debian's source of the Vorbis encoder into FOLDER, with our patches on top, unless
# FOLDER holds it already. The source comes through this machine's own apt sources, asked for source packages instead
# of binary ones, and must be exactly the one named here: another version would encode other bytes.
set -euo pipefail

package=libvorbis
version=1.3.7-1
dsc_sha256=b25d27beb9162607c95cf58aa2b764d110bd1a1568d3926a96c523320b49171f

here=$(cd "$(dirname "$0")" && pwd)
folder=$1
stamp="$package $version $(cat "$here"/*.patch | sha256sum | cut -c1-16)"
unpacked() { [[ -f $folder/.source && $(<"$folder/.source") == "$stamp" ]]; }
unpacked && exit 0

mkdir -p "$(dirname "$folder")"
# Two builds may be configured at once.
exec 9>"$folder.lock"
flock 9
unpacked && exit 0

echo "Fetching the source of $package $version"
work=$(mktemp -d "$folder.XXXXXX")
trap 'rm -rf "$work"' EXIT
apt=$work/apt
mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -s $file ]] || continue
    case $file in
    *.sources) sed -E 's/^Types:.*/Types: deb-src/' "$file" ;;
    *) sed -nE 's/^[[:space:]]*deb(-src)?([[:space:]])/deb-src\2/p' "$file" ;;
    esac >"$apt/sources/$(basename "$file")"
done
options=(-qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=true
    -o APT::Sandbox::User="$(id -un)")
# A source that offers no source packages is no reason to stop: the one needed is looked for next.
apt-get "${options[@]}" update || echo "Some apt sources could not be read; looking for $package in the others." >&2
(cd "$work" && apt-get "${options[@]}" source --download-only "$package=$version")

# The description names the checksums of the archives, and dpkg-source checks them as it unpacks.
echo "$dsc_sha256  $work/${package}_$version.dsc" | sha256sum --check --quiet
if ! log=$(dpkg-source --require-strong-checksums -x "$work/${package}_$version.dsc" "$work/source" 2>&1); then
    echo "$log" >&2
    exit 1
fi
for patch in "$here"/*.patch; do
    patch --quiet --directory="$work/source" --strip=1 <"$patch"
done
rm -rf "$folder"
mv "$work/source" "$folder"
echo "$stamp" >"$folder/.source"
