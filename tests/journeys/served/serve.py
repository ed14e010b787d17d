#!/usr/bin/env python3
"""Plays a journey against a configuration server on loopback.

The journey's first line names what the server answers:
    # serve: {"version_android": "99.0.0"}   a JSON object served at /config.json
    # serve: dead                            an address where nothing listens
The game finds the server through its data folder's services.json, as an installed game would.

    serve.py DRIVE ASSETS USER_DIR JOURNEY
"""
import http.server
import json
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
from pathlib import Path


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    drive, assets, user_dir, journey = sys.argv[1:5]
    first = Path(journey).read_text(encoding="utf-8").splitlines()[0]
    if not first.startswith("# serve:"):
        sys.exit(f"{journey}: the first line must say what to serve ('# serve: ...')")
    what = first[len("# serve:"):].strip()

    server = None
    served = tempfile.TemporaryDirectory()
    if what == "dead":
        url = f"http://127.0.0.1:{free_port()}/config.json"
    else:
        json.loads(what)  # a bad line fails here, not as a puzzling journey
        Path(served.name, "config.json").write_text(what, encoding="utf-8")

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=served.name, **kwargs)

            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_address[1]}/config.json"

    shutil.rmtree(user_dir, ignore_errors=True)
    Path(user_dir).mkdir(parents=True)
    Path(user_dir, "services.json").write_text(json.dumps({"configUrl": url}), encoding="utf-8")
    try:
        code = subprocess.call([drive, "--assets", assets, "--user-dir", user_dir, "run", journey])
    finally:
        if server:
            server.shutdown()
        served.cleanup()
    sys.exit(code)


if __name__ == "__main__":
    main()
