#!/bin/sh
# Runs the command as nobody where it is started as root, as CI starts the tests: VLC refuses to
# run as root, and the Korvel that starts it runs as the same user.
if [ "$(id -u)" -eq 0 ]; then
    if setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$1"; then
        exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    fi
    # A tree in a folder of root's own (mktemp -d, /root) is out of nobody's reach: there the
    # command is nobody in a user namespace of its own, where the tree is its own.
    exec unshare --map-user=65534 --map-group=65534 "$@"
fi
exec "$@"
