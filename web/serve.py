#!/usr/bin/python3
"""Serves the web version: serve.py SITE_DIR [PORT]. Python's standard HTTP server on 127.0.0.1 only,
with the types a browser wants for the page's files; says the address to open. PORT 0 takes a free
port (the address printed says which)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.webmanifest': 'application/manifest+json',
        '.woff2': 'font/woff2',
        '.svg': 'image/svg+xml',
        '.data': 'application/octet-stream',
    }

    def end_headers(self):
        # The service worker and the page itself are asked for again each time, so a new build is
        # found; the worker keeps the game's files for offline play.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Handler, directory=site))
    print('Tiko is served at http://127.0.0.1:%d/ (Ctrl+C stops it)' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
