#!/usr/bin/env bash
# The cloud save of one player on two devices, against our own back end
# (tools/backend_test_server, started here on a free port and stopped at the
# end): device A signs in from the settings window and uploads; device B
# signs the same player in, switches to the player's account and takes the
# cloud save. Each device on a fresh data folder; prints both runs' backend
# and cloud lines.
#   scripts/cloud-run.sh [host program] [backend_test_server]
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${1:-$root/build/default/app/tundralis}"
server="${2:-$root/build/default/tools/backend_test_server}"
cd "$root"
source "$root/scripts/lib/local-server.sh"
start_server cloud-run "$server" --port-file "$work/port" --store "$work/store" --lifetime 600
url="http://127.0.0.1:$port"
common=(--content tests/content/cloud --backend-server "$url" --sdk-server "$url/" --game-services-player player-1
        --credentials-key "$work/keys/credentials.key" --report backend,cloud --log-level none)
echo "device A:"
"$host" "${common[@]}" --data-dir "$work/A" --device-id device-A --seconds 70 --input tests/app/input/cloud-sign-in.json
echo "device B:"
"$host" "${common[@]}" --data-dir "$work/B" --device-id device-B --seconds 30 --input tests/app/input/cloud-restore.json
