#!/bin/sh
# Runs a command with a loopback network of its own, so that the UI-test server's fixed port is
# shared with no other program on the machine (other test runs included). Where network
# namespaces are not allowed, the command runs as it is.
if unshare --net true 2>/dev/null; then
  exec unshare --net sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
exec "$@"
