#!/usr/bin/env python3
"""A small HTTPS server on loopback for the HTTP client's tests.

Usage: https_server.py CERT KEY
Prints the port it listens on, then serves until killed:
  GET  /ok       200, body "hello ünïcode" followed by " query=" and the query
  GET  /fail     500, body "server error"
  GET  /latin1   200, a body that is not valid UTF-8
  GET  /bytes    200, the bytes 0..255
  GET  /headers  200, JSON list of the request headers in the order received
  GET  /redirect 302 to /ok
  POST /echo     200, JSON with the body, its Content-Type and Content-Length headers
"""
import http.server
import json
import ssl
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def reply(self, status, body, extra=None):
        self.send_response(status)
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/ok":
            self.reply(200, ("hello ünïcode query=" + url.query).encode("utf-8"))
        elif url.path == "/fail":
            self.reply(500, b"server error")
        elif url.path == "/latin1":
            self.reply(200, b"caf\xe9 \xff")
        elif url.path == "/bytes":
            self.reply(200, bytes(range(256)))
        elif url.path == "/headers":
            self.reply(200, json.dumps([[k, v] for k, v in self.headers.items()]).encode())
        elif url.path == "/redirect":
            self.reply(302, b"", {"Location": "/ok?from=redirect"})
        else:
            self.reply(404, b"not found")

    def do_POST(self):
        length = self.headers.get("Content-Length")
        body = self.rfile.read(int(length)) if length else b""
        answer = {
            "body": body.decode("utf-8"),
            "contentType": self.headers.get("Content-Type"),
            "contentLength": length,
        }
        self.reply(200, json.dumps(answer).encode())

    def log_message(self, *args):
        pass


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
