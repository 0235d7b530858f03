#!/usr/bin/env bash
# Runs a command in a network namespace of its own, where only loopback exists,
# brought up so that a page may be served on 127.0.0.1: not one packet can leave
# the machine. Usage: offline.sh COMMAND [ARGUMENT...]
set -eu
# Root makes the namespace itself; anyone else in a user namespace of their own.
[ "$(id -u)" -eq 0 ] && private=(unshare --net) || private=(unshare --map-root-user --net)
exec "${private[@]}" -- sh -c 'ip link set lo up && exec "$@"' offline "$@"
