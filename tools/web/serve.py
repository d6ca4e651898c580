#!/usr/bin/env python3
"""Serves the web build's folder over HTTP: on 127.0.0.1 unless --host names another address
(0.0.0.0 for every address of the machine, so that a phone on the same network can play).

    serve.py FOLDER [--host ADDR] [--port N]

Prints the address to open once it is listening, then serves until interrupted."""
import argparse
import functools
import http.server
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker keeps the files for offline use; the browser checks for a new one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080, help="0 takes a free one")
    options = parser.parse_args()
    handler = functools.partial(Handler, directory=options.folder)
    with http.server.ThreadingHTTPServer((options.host, options.port), handler) as server:
        host, port = server.server_address[:2]
        shown = "127.0.0.1" if host == "0.0.0.0" else host
        print(f"serve: http://{shown}:{port}/ (the folder {options.folder})", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
