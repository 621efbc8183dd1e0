#!/usr/bin/python3
"""The sample's update server: a static file server that can be slow on purpose, to show a progress bar."""

import argparse
import contextlib
import http.server
import time

PIECES = 25


class Files(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *connection):
        super().__init__(*connection, directory=options.folder)

    def copyfile(self, source, client):
        data = source.read()
        for piece in range(PIECES):
            client.write(data[len(data) * piece // PIECES:len(data) * (piece + 1) // PIECES])
            if self.path.endswith(".bundle"):
                time.sleep(options.seconds / PIECES)

    def log_request(self, *details):
        pass


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("port", type=int, help="on 127.0.0.1; 0 picks a free one")
    parser.add_argument("folder", help='the "server" folder of a packed game')
    parser.add_argument("--seconds", type=float, default=0, help="how long each bundle takes")
    options = parser.parse_args()
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Files) as server:
        print("listening on port", server.server_port, flush=True)
        with contextlib.suppress(KeyboardInterrupt):
            server.serve_forever()
