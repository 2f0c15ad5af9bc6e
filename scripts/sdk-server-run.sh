#!/usr/bin/env bash
# The served configuration of docs/host.md: the Python server that page shows
# (read from its `python` block) serves a document on a free port, and one
# run of the host on a fresh data folder takes it through --sdk-server. The
# default document opens the rate-us window at the first task, and the run
# taps its rate button (content/input/rate-us.json); prints the run's
# "ui shown" lines and the saved IsAppRated, and exits 1 unless it is True.
#   scripts/sdk-server-run.sh [host program] [document]
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${1:-$root/build/default/app/tundralis}"
document="${2:-$root/tests/app/config/rate-us.json}"
cd "$root"
command -v python3 >/dev/null || { echo "sdk-server-run: python3 is not installed" >&2; exit 1; }
source "$root/scripts/lib/local-server.sh"
sed -n '/^```python$/,/^```$/{/^```/d;p}' docs/host.md > "$work/sdk_server.py"
[[ -s "$work/sdk_server.py" ]] || { echo "sdk-server-run: docs/host.md shows no python block" >&2; exit 1; }
# Port 0: the system picks a free one, and the server prints it.
start_server sdk-server-run python3 "$work/sdk_server.py" "$document" 0 > "$work/port"
"$host" --content content --data-dir "$work/data" --sdk-server "http://127.0.0.1:$port/" \
  --input content/input/rate-us.json --seconds 25 --report "ui shown" --log-level warning
rated="$(grep -o '"_k":"IsAppRated","_v":"[^"]*"' "$work/data/Save/CombinedSave.txt" | sed 's/.*"_v":"//; s/"$//')"
echo "sdk-server-run: IsAppRated ${rated:-missing}"
[[ "$rated" == True ]]
