#!/usr/bin/env bash
# Installs what is missing, builds the release build and boots the game against the dev server:
#   - when nothing listens on 127.0.0.1:8710 it starts campz_devserver there, keeping its accounts and
#     saves in build/run/devserver-state.json (its log goes to build/run/devserver.log) and serving the
#     remote-asset demo's bundles as its bundle store, and stops it at the end;
#   - campz keeps its data in build/run/data unless CAMPZ_DATA_DIR (or --data-dir) says otherwise.
# Arguments go to campz. A second run logs in with the account the first one made.
# scripts/run.sh --remote-assets-demo runs the remote-asset examples against that store instead of the title.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMPZ_BUILD_TESTS=OFF
cmake --build "$root/build/release" -j "$(nproc)" --target campz campz_devserver campz_demo_bundles

port=8710
run_dir="$root/build/run"
mkdir -p "$run_dir"
export CAMPZ_DATA_DIR="${CAMPZ_DATA_DIR:-$run_dir/data}"

listening() {
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if listening; then
  echo "[run] a server already listens on 127.0.0.1:$port; using it"
else
  "$root/build/release/tools/campz_devserver" --port "$port" --state "$run_dir/devserver-state.json" \
    --bundles "$root/build/release/remote-assets-demo/store" >>"$run_dir/devserver.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 1 100); do
    listening && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "[run] campz_devserver did not start; see $run_dir/devserver.log" >&2
      server_pid=""
      break
    fi
    sleep 0.05
  done
  [ -n "$server_pid" ] && echo "[run] started campz_devserver on 127.0.0.1:$port (log: $run_dir/devserver.log)"
fi

"$root/build/release/app/campz" "$@"
