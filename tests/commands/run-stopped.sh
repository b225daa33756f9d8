#!/bin/bash
# ./run, stopped by a signal, stops its server and says nothing of its own. It runs here with stand-ins for the build,
# the server and the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/tools" "$home/build/bin"
cp "$top/run" "$home/run"
cat >"$home/tools/prepare.sh" <<'EOF'
install_missing_packages() { :; }
build() { :; }
EOF
cat >"$home/build/bin/kelvoraxe-server" <<EOF
#!/bin/bash
trap 'touch "$home/server-stopped"; exit 0' TERM
echo "Listening on 127.0.0.1:8282"
while :; do sleep 0.1; done
EOF
cat >"$home/build/bin/kelvoraxe" <<EOF
#!/bin/bash
echo \$\$ >"$home/game"
exec sleep 60
EOF
chmod +x "$home/run" "$home/build/bin/"*

failures=0
for signal in TERM HUP; do
    rm -f "$home/game" "$home/server-stopped"
    setsid "$home/run" >"$home/said" 2>&1 </dev/null &
    run=$!
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s $home/game ]] && break
        sleep 0.1
    done
    kill "-$signal" "$run"
    { wait "$run" || true; } 2>/dev/null
    kill "$(cat "$home/game")" 2>/dev/null || true
    if [[ ! -e $home/server-stopped ]]; then
        echo "after SIG$signal the server runs on" >&2
        failures=$((failures + 1))
    fi
    if grep -v '^Listening' "$home/said" >&2; then
        echo "after SIG$signal ./run said the lines above" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0))
