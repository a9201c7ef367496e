#!/usr/bin/env python3
"""Starts and stops the HTTPS servers that the HTTP client's tests share.

Usage: https_servers.py start STATE | stop STATE

start makes three throw-away certificates in a new folder under the temporary folder (TMPDIR):
"loopback" and "other" for IP 127.0.0.1, "wrongname" for the name kav.invalid; then starts
https_server.py with "loopback" and with "wrongname" and writes STATE, one "name value" line each:
  folder <certificate folder>
  loopback <port>
  wrongname <port>
  pids <pid> <pid>
It returns once both servers listen. stop ends the servers of STATE and removes the folder and
STATE; it does nothing when STATE is missing.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CERTIFICATES = {"loopback": "IP:127.0.0.1", "other": "IP:127.0.0.1", "wrongname": "DNS:kav.invalid"}


def make_certificate(folder, name, alt_name):
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-days", "2", "-subj", "/CN=kav-test", "-addext", "subjectAltName=" + alt_name,
         "-keyout", os.path.join(folder, name + ".key"),
         "-out", os.path.join(folder, name + ".pem")],
        check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def start_server(folder, name):
    # Own pipes and a session of its own: the server must not hold the test runner's output open,
    # and it outlives this script.
    server = subprocess.Popen(
        [sys.executable, os.path.join(HERE, "https_server.py"),
         os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")],
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
        start_new_session=True, close_fds=True)
    line = server.stdout.readline().strip()
    server.stdout.close()
    if not line.isdigit():
        server.kill()
        raise RuntimeError("the server for " + name + " did not start")
    return server.pid, int(line)


def start(state):
    folder = tempfile.mkdtemp(prefix="kav-https-")
    pids = []
    try:
        for name, alt_name in CERTIFICATES.items():
            make_certificate(folder, name, alt_name)
        lines = ["folder " + folder]
        for name in ("loopback", "wrongname"):
            pid, port = start_server(folder, name)
            pids.append(pid)
            lines.append("%s %d" % (name, port))
        lines.append("pids " + " ".join(str(pid) for pid in pids))
        with open(state, "w") as out:
            out.write("\n".join(lines) + "\n")
    except Exception:
        stop_servers(pids)
        shutil.rmtree(folder, ignore_errors=True)
        raise


def running(pid):
    # A server that has ended but is not yet reaped by its new parent counts as gone.
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False


def stop_servers(pids):
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            continue
        # Not a child of this process: wait until it is gone.
        for _ in range(100):
            if not running(pid):
                break
            time.sleep(0.05)


def stop(state):
    if not os.path.exists(state):
        return
    values = {}
    with open(state) as lines:
        for line in lines:
            name, _, value = line.rstrip("\n").partition(" ")
            values[name] = value
    stop_servers(int(pid) for pid in values.get("pids", "").split())
    if values.get("folder"):
        shutil.rmtree(values["folder"], ignore_errors=True)
    os.remove(state)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.exit(__doc__)
    (start if sys.argv[1] == "start" else stop)(sys.argv[2])


if __name__ == "__main__":
    main()
