# Sourced by the scripts that run the host against a server of their own on
# the loopback: a scratch folder ($work) and the server in the background,
# both gone when the script ends.
#   start_server <script name> <command...>   starts the command, which
#   writes the port it listens on to $work/port, and waits for it ($port).
work="$(mktemp -d)"
server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop_server EXIT
start_server() {
  local name="$1"
  shift
  "$@" &
  server_pid=$!
  for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.1; done
  [[ -s "$work/port" ]] || { echo "$name: the server did not start" >&2; exit 1; }
  port="$(head -1 "$work/port")"
}
