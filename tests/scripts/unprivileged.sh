#!/bin/sh
# Runs the command as nobody where it is started as root, as CI starts the tests: VLC refuses to
# run as root, and the Korvel that starts it runs as the same user.
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
fi
exec "$@"
