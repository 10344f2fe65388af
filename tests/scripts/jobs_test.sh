#!/bin/bash
# Runs scripts/run and scripts/package, copied into a checkout of its own, against stand-ins for
# dpkg-query, cmake, nproc, xdpyinfo and the dpkg build tools, and checks what they build and
# with how many jobs: scripts/run only the program and its wake helper, each of them at the
# limit that CMAKE_BUILD_PARALLEL_LEVEL or DEB_BUILD_OPTIONS sets; and how many of ctest's slots
# scripts/test gives the tests. Nothing is built or installed.
# Usage: jobs_test.sh SCRIPTS_FOLDER
set -u

scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/checkout/scripts" "$work/checkout/build" "$work/fakes" "$work/tools"
cp "$scripts/run" "$scripts/package" "$scripts/lib.sh" "$scripts/packages" \
    "$work/checkout/scripts/" || exit 1
echo 'project(Korvel VERSION 1.0 LANGUAGES CXX)' >"$work/checkout/CMakeLists.txt"
# Only these tools are on the path, so nothing of the machine's is installed or built.
for tool in bash awk basename dirname env sed rm mkdir tar cat; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool" || exit 1
done

cat >"$work/fakes/dpkg-query" <<'EOF'
#!/bin/bash
for arg; do
    [[ $arg == -* ]] || printf 'ii  %s\n' "$arg"
done
EOF
cat >"$work/fakes/cmake" <<'EOF'
#!/bin/bash
[ "$1" = --build ] && echo "cmake $*" >>"$FAKE_LOG"
exit 0
EOF
cat >"$work/fakes/nproc" <<'EOF'
#!/bin/bash
echo 7
EOF
cat >"$work/fakes/xdpyinfo" <<'EOF'
#!/bin/bash
exit 0
EOF
cat >"$work/fakes/dpkg-parsechangelog" <<'EOF'
#!/bin/bash
echo 1.0
EOF
cat >"$work/fakes/dpkg-architecture" <<'EOF'
#!/bin/bash
echo amd64
EOF
cat >"$work/fakes/dpkg-buildpackage" <<'EOF'
#!/bin/bash
echo "dpkg-buildpackage DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS" >>"$FAKE_LOG"
: >../korvel_1.0_amd64.deb
EOF
cat >"$work/checkout/build/korvel" <<'EOF'
#!/bin/bash
echo "korvel started" >>"$FAKE_LOG"
EOF
chmod +x "$work"/fakes/* "$work/checkout/build/korvel"

failures=0

# row NAME SCRIPT CMAKE_BUILD_PARALLEL_LEVEL DEB_BUILD_OPTIONS "LOG": LOG is what the stand-ins
# recorded, with | between lines; "-" leaves a variable unset.
row() {
    local name=$1 script=$2 level=$3 options=$4 wantLog=${5//|/$'\n'} output gotExit gotLog
    local env=(PATH="$work/fakes:$work/tools" FAKE_LOG="$work/log" DISPLAY=:99)
    [ "$level" = - ] || env+=(CMAKE_BUILD_PARALLEL_LEVEL="$level")
    [ "$options" = - ] || env+=(DEB_BUILD_OPTIONS="$options")
    : >"$work/log"
    output=$(cd "$work" && "$work/tools/env" -i "${env[@]}" "$work/tools/bash" \
        "$work/checkout/scripts/$script" "$work/out" 2>&1)
    gotExit=$?
    gotLog=$(<"$work/log")
    if [ "$gotExit" != 0 ] || [ "$gotLog" != "$wantLog" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name"
        echo "  exit status $gotExit, output:"
        sed 's/^/    /' <<<"$output"
        echo "  recorded:"
        sed 's/^/    /' <<<"$gotLog"
        echo "  expected:"
        sed 's/^/    /' <<<"$wantLog"
    else
        echo "PASS: $name"
    fi
}

run() {
    echo "cmake --build $work/checkout/build -j$1 --target korvel korvel-wake|korvel started"
}
row "run: every processor" run - - "$(run 7)"
row "run: CMake's limit" run 2 - "$(run 2)"
row "run: dpkg's limit" run - "nocheck parallel=3" "$(run 3)"
row "run: dpkg's limit among commas" run - "nocheck,parallel=5,nostrip" "$(run 5)"
row "run: CMake's limit before dpkg's" run 2 "parallel=3" "$(run 2)"
row "run: no number, so dpkg's" run lots "parallel=3" "$(run 3)"
row "run: 0 is no limit" run 0 - "$(run 7)"
row "run: dpkg's options without a limit" run - "nocheck" "$(run 7)"

package="dpkg-buildpackage DEB_BUILD_OPTIONS"
row "package: every processor" package - - "$package=parallel=7"
row "package: CMake's limit" package 2 - "$package=parallel=2"
row "package: dpkg's limit as it is" package 2 "nocheck parallel=3" "$package=nocheck parallel=3"
row "package: dpkg's options kept, CMake's limit added" package 2 "nocheck" \
    "$package=nocheck parallel=2"
row "package: dpkg's options kept, every processor" package - "nocheck" \
    "$package=nocheck parallel=7"

# testRow NAME KORVEL_TEST_JOBS WANT: how many ctest slots scripts/test gives the tests; "-" leaves
# the variable unset.
testRow() {
    local name=$1 jobs=$2 want=$3 got
    local env=(PATH="$work/fakes:$work/tools")
    [ "$jobs" = - ] || env+=(KORVEL_TEST_JOBS="$jobs")
    got=$("$work/tools/env" -i "${env[@]}" "$work/tools/bash" -c \
        'source "$1" && testJobs' bash "$work/checkout/scripts/lib.sh" 2>&1)
    if [ "$got" != "$want" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name: $got slots, expected $want"
    else
        echo "PASS: $name"
    fi
}
testRow "tests: two slots a processor" - 14
testRow "tests: the limit given" 3 3
testRow "tests: no number, so two a processor" lots 14
testRow "tests: 0 is no limit" 0 14

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case passed"
