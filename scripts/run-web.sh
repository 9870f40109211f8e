#!/usr/bin/env bash
# Installs what is missing, builds the browser program into build-web/ and serves its folder,
# build-web/site/, on 127.0.0.1 at a free port, printing the address to open; Ctrl+C stops the
# server. The folder is static: any web server serves it the same.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --web

cmake --preset web
cmake --build --preset web -j"${VERBES_BUILD_JOBS:-2}"

# Debian's python3, bound to this machine alone; a free port, chosen as the server binds.
exec /usr/bin/python3 - build-web/site <<'PY'
import functools
import http.server
import sys

handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
# What the browser asks the types of: WebAssembly is compiled as it arrives only when it says so.
handler.func.extensions_map.update({".wasm": "application/wasm", ".woff2": "font/woff2"})
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(f"Open http://127.0.0.1:{server.server_port}/ in a browser (Ctrl+C stops the server).",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
