#!/usr/bin/env bash
# Starts the game allowed only 8 open files at first, as a tight login limit would,
# with the usual hard limit above it.
ulimit -Sn 8
exec "$@"
