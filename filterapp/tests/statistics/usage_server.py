#!/usr/bin/env python3
"""An HTTPS server on loopback standing in for the analytics and update services in tests.

Usage: usage_server.py FOLDER
Makes a throw-away certificate for 127.0.0.1 in FOLDER ("usage.pem", "usage.key"), prints the port
it listens on, then serves until killed:
  GET  /track?QUERY                             records the raw query; answers 200 "1"
  POST /CheckForUpdates/WSCheckForUpdates.asmx  records the body and its Content-Type; answers
                                                as the current answer mode says
While holding, both wait before answering until released. Control (neither recorded nor held):
  POST /control/answer   body: the answer mode of the update service (see ANSWERS)
  POST /control/hold     requests wait from now on
  POST /control/release  waiting requests are answered, and later ones at once
  GET  /control/requests JSON list of the recorded requests, oldest first:
                         {"method", "path", "query", "body", "contentType"}
  GET  /control/held     the number of requests waiting
"""
import http.server
import json
import os
import ssl
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform"))
from https_servers import make_certificate  # noqa: E402


def soap(result):
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
            'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
            '<FindUpdateResponse xmlns="http://updates.example/CheckForUpdates">'
            '<FindUpdateResult>' + result + '</FindUpdateResult></FindUpdateResponse>'
            '</soap:Body></soap:Envelope>')


DOWNLOAD = "https://downloads.example/kav-collection-5.1.0.tar.gz"
# Answer mode: (status, body) of the update service.
ANSWERS = {
    "newer": (200, soap("<newVersion>5.1.0</newVersion><downloadURL>" + DOWNLOAD +
                        "</downloadURL>")),
    "markup": (200, soap("<newVersion>&lt;b&gt;6&lt;/b&gt;</newVersion><downloadURL>" +
                         DOWNLOAD + "</downloadURL>")),
    "versionOnly": (200, soap("<newVersion>5.1.0</newVersion>")),
    "twoVersions": (200, soap("<newVersion>5.0.9</newVersion><downloadURL>" + DOWNLOAD +
                              "</downloadURL><extra><newVersion>5.2.0</newVersion></extra>")),
    "upToDate": (200, soap("")),
    "notXml": (200, "The service is down for maintenance."),
    "empty": (200, ""),
    "status500": (500, soap("<newVersion>5.1.0</newVersion><downloadURL>" + DOWNLOAD +
                            "</downloadURL>")),
    "httpAddress": (200, soap("<newVersion>5.1.0</newVersion><downloadURL>"
                              "http://downloads.example/kav.tar.gz</downloadURL>")),
}
UPDATE_PATH = "/CheckForUpdates/WSCheckForUpdates.asmx"


class State:
    def __init__(self):
        self.lock = threading.Condition()
        self.records = []
        self.answer = "newer"
        self.holding = False
        self.held = 0

    def wait_while_holding(self):
        with self.lock:
            self.held += 1
            self.lock.wait_for(lambda: not self.holding, timeout=300)
            self.held -= 1


STATE = State()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out as separate writes; without this each answer waits for the
    # client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def reply(self, status, body):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def record(self, body):
        url = urllib.parse.urlsplit(self.path)
        with STATE.lock:
            STATE.records.append({"method": self.command, "path": url.path, "query": url.query,
                                  "body": body,
                                  "contentType": self.headers.get("Content-Type", "")})

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/control/requests":
            with STATE.lock:
                self.reply(200, json.dumps(STATE.records))
        elif url.path == "/control/held":
            with STATE.lock:
                self.reply(200, str(STATE.held))
        elif url.path == "/track":
            self.record("")
            STATE.wait_while_holding()
            self.reply(200, "1")
        else:
            self.reply(404, "not found")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8")
        path = urllib.parse.urlsplit(self.path).path
        if path == "/control/answer" and body in ANSWERS:
            with STATE.lock:
                STATE.answer = body
            self.reply(200, "ok")
        elif path in ("/control/hold", "/control/release"):
            with STATE.lock:
                STATE.holding = path == "/control/hold"
                STATE.lock.notify_all()
            self.reply(200, "ok")
        elif path == UPDATE_PATH:
            self.record(body)
            STATE.wait_while_holding()
            with STATE.lock:
                status, answer = ANSWERS[STATE.answer]
            self.reply(status, answer)
        else:
            self.reply(404, "not found")

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 256

    def __init__(self, address, context):
        super().__init__(address, Handler)
        self.context = context

    def finish_request(self, request, client_address):
        # The TLS handshake runs on the request's own thread, so that a slow client never holds
        # up the others.
        secure = self.context.wrap_socket(request, server_side=True)
        try:
            super().finish_request(secure, client_address)
        finally:
            secure.close()

    def handle_error(self, request, client_address):
        # A client that gave up on a held request: nothing to report.
        pass


def main():
    folder = sys.argv[1]
    make_certificate(folder, "usage", "IP:127.0.0.1")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "usage.pem"), os.path.join(folder, "usage.key"))
    server = Server(("127.0.0.1", 0), context)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
