#!/bin/bash
# Runs the package step of scripts/lib.sh against stand-in dpkg-query, apt-get, sudo and id, and
# checks its exit status, what it says and the apt-get command lines it ran; then checks that
# scripts/test, scripts/run and scripts/format each stop there. Nothing is installed.
# Usage: packages_test.sh LIB_SH
set -u

lib=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only these tools are on the path, so a sudo or apt-get of the machine stays out of reach.
mkdir "$work/tools" "$work/fakes" "$work/sudo"
for tool in bash awk basename dirname env sed; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool" || exit 1
done

# FAKE_STATUS: "PACKAGE:ABBREV ...", the status abbreviation with _ for its blanks.
cat >"$work/fakes/dpkg-query" <<'EOF'
#!/bin/bash
format= packages=() status=0
for arg; do
    case $arg in
    -W) ;;
    -f=*) format=${arg#-f=} ;;
    *) packages+=("$arg") ;;
    esac
done
for package in "${packages[@]}"; do
    abbrev=
    for entry in $FAKE_STATUS; do
        [ "${entry%%:*}" = "$package" ] && abbrev=${entry#*:}
    done
    if [ -z "$abbrev" ]; then
        echo "dpkg-query: no packages found matching $package" >&2
        status=1
        continue
    fi
    line=${format//'${db:Status-Abbrev}'/${abbrev//_/ }}
    printf '%b' "${line//'${Package}'/$package}"
done
exit $status
EOF
cat >"$work/fakes/apt-get" <<'EOF'
#!/bin/bash
echo "uid $(id -u): DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} apt-get $*" >>"$FAKE_LOG"
[ "$1" = "${FAKE_FAIL:-}" ] && exit 100
exit 0
EOF
cat >"$work/fakes/id" <<'EOF'
#!/bin/bash
[ "$1" = -u ] && echo "$FAKE_UID"
EOF
cat >"$work/sudo/sudo" <<'EOF'
#!/bin/bash
echo "sudo $*" >>"$FAKE_LOG"
FAKE_UID=0 exec "$@"
EOF
chmod +x "$work"/fakes/* "$work/sudo/sudo"

failures=0

# row NAME STATUS UID SUDO(yes|no) FAIL(-|update|install) "PACKAGES" EXIT "OUTPUT" "APT LINES"
# OUTPUT and APT LINES take | between lines; the step runs as scripts/test would run it.
row() {
    local name=$1 status=$2 uid=$3 sudo=$4 fail=$5 packages=$6 wantExit=$7 wantOutput=$8
    local wantLog=$9 path=$work/fakes:$work/tools output gotExit gotLog
    [ "$sudo" = yes ] && path=$work/sudo:$path
    : >"$work/log"
    # shellcheck disable=SC2086
    output=$(PATH=$path FAKE_STATUS=$status FAKE_UID=$uid FAKE_FAIL=${fail#-} \
        FAKE_LOG=$work/log "$work/tools/bash" -c \
        'set -euo pipefail; source "$1"; shift; ensurePackages "$@"; echo "went on"' \
        test "$lib" $packages 2>&1)
    gotExit=$?
    gotLog=$(<"$work/log")
    wantOutput=${wantOutput//|/$'\n'}
    wantLog=${wantLog//|/$'\n'}
    if [ "$gotExit" != "$wantExit" ] || [ "$output" != "$wantOutput" ] || [ "$gotLog" != "$wantLog" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name"
        echo "  exit status $gotExit, expected $wantExit"
        echo "  output:"
        sed 's/^/    /' <<<"$output"
        echo "  expected output:"
        sed 's/^/    /' <<<"$wantOutput"
        echo "  apt-get lines:"
        sed 's/^/    /' <<<"$gotLog"
        echo "  expected apt-get lines:"
        sed 's/^/    /' <<<"$wantLog"
    else
        echo "PASS: $name"
    fi
}

update="DEBIAN_FRONTEND=noninteractive apt-get update -q"
install="DEBIAN_FRONTEND=noninteractive apt-get install -y -q"
present="cmake:ii_ xvfb:ii_ sox:hi_"

row "all present, as root" "$present" 0 yes - "cmake xvfb sox" 0 "went on" ""
row "all present, not root and without sudo" "$present" 1000 no - "cmake xvfb sox" 0 "went on" ""
row "one that dpkg never heard of" "$present" 0 no - "cmake faketime xvfb" 0 \
    "scripts/test: installing Debian packages faketime|went on" \
    "uid 0: $update|uid 0: $install faketime"
row "one removed, its configuration left" "$present faketime:rc_" 0 no - "faketime sox" 0 \
    "scripts/test: installing Debian packages faketime|went on" \
    "uid 0: $update|uid 0: $install faketime"
row "one purged that dpkg still knows" "$present lame:un_" 0 no - "xvfb lame" 0 \
    "scripts/test: installing Debian packages lame|went on" \
    "uid 0: $update|uid 0: $install lame"
row "one unpacked but not configured" "$present mpg123:iU_" 0 no - "mpg123 cmake" 0 \
    "scripts/test: installing Debian packages mpg123|went on" \
    "uid 0: $update|uid 0: $install mpg123"
row "one half-configured" "$present mpg123:iF_" 0 no - "mpg123" 0 \
    "scripts/test: installing Debian packages mpg123|went on" \
    "uid 0: $update|uid 0: $install mpg123"
row "one installed that needs reinstalling" "$present mpg123:iiR" 0 no - "mpg123" 0 \
    "scripts/test: installing Debian packages mpg123|went on" \
    "uid 0: $update|uid 0: $install mpg123"
row "several missing, one update for all" "$present lame:rc_ mpg123:iF_ x11-apps:un_" 0 no - \
    "cmake faketime lame xvfb mpg123 x11-apps sox" 0 \
    "scripts/test: installing Debian packages faketime lame mpg123 x11-apps|went on" \
    "uid 0: $update|uid 0: $install faketime lame mpg123 x11-apps"
row "not root, with sudo" "$present lame:rc_" 1000 yes - "faketime lame cmake" 0 \
    "scripts/test: installing Debian packages faketime lame|went on" \
    "sudo env $update|uid 0: $update|sudo env $install faketime lame|uid 0: $install faketime lame"
row "not root, without sudo" "$present lame:rc_" 1000 no - "faketime lame cmake" 1 \
    "scripts/test: missing Debian packages faketime lame; install them as root with: apt-get install faketime lame" \
    ""
row "apt-get update fails" "$present" 0 no update "faketime cmake" 1 \
    "scripts/test: installing Debian packages faketime|scripts/test: apt-get update failed, so faketime could not be installed" \
    "uid 0: $update"
row "apt-get install fails" "$present" 0 no install "faketime lame" 1 \
    "scripts/test: installing Debian packages faketime lame|scripts/test: apt-get install faketime lame failed" \
    "uid 0: $update|uid 0: $install faketime lame"
row "apt-get update fails under sudo" "$present" 1000 yes update "faketime" 1 \
    "scripts/test: installing Debian packages faketime|scripts/test: apt-get update failed, so faketime could not be installed" \
    "sudo env $update|uid 0: $update"

# script NAME WANTED UNWANTED [DISPLAYS]: the real script, on a machine that has none of the
# packages and neither root nor sudo, stops at the package step and names WANTED but not UNWANTED.
# DISPLAYS are the session's display variables, an X display unless given.
script() {
    local output status displays=${4:-DISPLAY=:99}
    # shellcheck disable=SC2086
    output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY PATH=$work/fakes:$work/tools \
        FAKE_STATUS= FAKE_UID=1000 FAKE_LOG=$work/log $displays "$work/tools/bash" \
        "$(dirname "$lib")/$1" 2>&1)
    status=$?
    if [ "$status" = 1 ] && [[ $output == "scripts/$1: missing Debian packages "* ]] &&
        [[ $output != *$'\n'* ]] && [[ " $output " == *" $2 "* ]] &&
        { [ -z "$3" ] || [[ " $output " != *" $3 "* ]]; }; then
        echo "PASS: scripts/$1 stops at the package step ($displays)"
    else
        failures=$((failures + 1))
        echo "FAIL: scripts/$1 exits with $status, naming $2 and not ${3:--} ($displays):"
        sed 's/^/    /' <<<"$output"
    fi
}
script test xvfb ""
script run cmake xvfb
script run qt6-wayland xvfb "WAYLAND_DISPLAY=wayland-0"
script run qt6-wayland xvfb "DISPLAY=:99 WAYLAND_DISPLAY=wayland-0"
script format clang-format ""
script package debhelper xvfb

# Without any display scripts/run says so in one line, before it installs anything.
: >"$work/log"
output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY PATH=$work/fakes:$work/tools \
    FAKE_STATUS= FAKE_UID=0 FAKE_LOG=$work/log "$work/tools/bash" "$(dirname "$lib")/run" 2>&1)
status=$?
if [ "$status" = 1 ] && [[ $output == "scripts/run: no display: "* ]] &&
    [[ $output != *$'\n'* ]] && [ ! -s "$work/log" ]; then
    echo "PASS: scripts/run without a display refuses in one line"
else
    failures=$((failures + 1))
    echo "FAIL: scripts/run without a display exits with $status:"
    sed 's/^/    /' <<<"$output"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case passed"
