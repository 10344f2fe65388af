#!/bin/bash
# Runs scripts/test, copied into a checkout of its own, against stand-in dpkg-query, cmake and
# ctest, and checks its exit status and its summary for each way the tests can end: all passed,
# a case skipped, a test disabled, skips allowed, a test failed. Nothing is built or installed.
# Usage: verdict_test.sh SCRIPTS_FOLDER
set -u

scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout of its own: scripts/test writes its reports under the checkout's build folders.
mkdir -p "$work/checkout/scripts" "$work/fakes" "$work/tools"
cp "$scripts/test" "$scripts/lib.sh" "$scripts/packages" "$work/checkout/scripts/" || exit 1
# Only these tools are on the path, so nothing of the machine's is installed or built.
for tool in bash awk basename dirname env sed rm mkdir cat sort; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool" || exit 1
done

# Every package is installed and configured.
cat >"$work/fakes/dpkg-query" <<'EOF'
#!/bin/bash
for arg; do
    [[ $arg == -* ]] || printf 'ii  %s\n' "$arg"
done
EOF
cat >"$work/fakes/cmake" <<'EOF'
#!/bin/bash
while [ $# -ne 0 ]; do
    case $1 in
    -B) mkdir -p "$2" && : >"$2/CMakeCache.txt"; shift ;;
    esac
    shift
done
EOF
# FAKE_<FOLDER>: how the tests in that build folder end: pass, qskip, disabled or fail.
cat >"$work/fakes/ctest" <<'EOF'
#!/bin/bash
junit=
jobs=
while [ $# -ne 0 ]; do
    [ "$1" = --output-junit ] && junit=$2
    [[ $1 == -j* ]] && jobs=${1#-j}
    shift
done
# Tests side by side, two slots for each of the stand-in nproc's three processors.
[ "$jobs" = 6 ] || { echo "ctest run with -j$jobs, not -j6" >&2; exit 1; }
folder=$(basename "$PWD")
outcome=FAKE_${folder//-/_}
outcome=${!outcome}
mkdir -p Testing/Temporary
status=run
[ "$outcome" = disabled ] && status=disabled
printf '<testsuite>\n<testcase name="tst_a" status="%s" time="0.1">\n</testcase>\n</testsuite>\n' \
    "$status" >"$junit"
{
    echo "1/1 Test: tst_a"
    case $outcome in
    qskip)
        echo "SKIP   : tst_A::needsServer() no server"
        echo "Totals: 1 passed, 0 failed, 1 skipped, 0 blacklisted"
        ;;
    *) echo "Totals: 2 passed, 0 failed, 0 skipped, 0 blacklisted" ;;
    esac
} >Testing/Temporary/LastTest.log
[ "$outcome" != fail ]
EOF
cat >"$work/fakes/nproc" <<'EOF'
#!/bin/bash
echo 3
EOF
chmod +x "$work"/fakes/*

failures=0

# row NAME BUILD BUILD_ASAN ALLOW_SKIPS EXIT "SUMMARY": SUMMARY is what scripts/test says from its
# own name on, and the lines it lists, with | between lines.
row() {
    local name=$1 build=$2 asan=$3 allow=$4 wantExit=$5 wantSummary=${6//|/$'\n'} output gotExit
    output=$(cd "$work" && PATH=$work/fakes:$work/tools FAKE_build=$build FAKE_build_asan=$asan \
        KORVEL_ALLOW_SKIPS=$allow "$work/tools/bash" "$work/checkout/scripts/test" 2>&1)
    gotExit=$?
    local summary
    summary=$(grep -E '^(scripts/test: |    )' <<<"$output")
    if [ "$gotExit" != "$wantExit" ] || [ "$summary" != "$wantSummary" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name"
        echo "  exit status $gotExit, expected $wantExit"
        echo "  output:"
        sed 's/^/    /' <<<"$output"
        echo "  expected summary:"
        sed 's/^/    /' <<<"$wantSummary"
    else
        echo "PASS: $name"
    fi
}

skipped="scripts/test: tests skipped, so the machine or a test harness is broken (KORVEL_ALLOW_SKIPS=1 allows it):"
allowed="scripts/test: tests skipped, allowed by KORVEL_ALLOW_SKIPS=1:"
qskip="tst_a (SKIP : tst_A::needsServer() no server)"

row "every test passes" pass pass "" 0 \
    "scripts/test: every test passed in build/ and build-asan/"
row "a case skipped in build/" qskip pass "" 1 "$skipped|    build/ $qskip"
row "a test disabled in build-asan/" pass disabled "" 1 "$skipped|    build-asan/ tst_a (disabled)"
row "skips in both" qskip qskip "" 1 "$skipped|    build/ $qskip|    build-asan/ $qskip"
row "a skip allowed" pass qskip 1 0 \
    "$allowed|    build-asan/ $qskip|scripts/test: every test that ran passed in build/ and build-asan/"
row "a test fails" fail pass "" 1 "scripts/test: tests failed in build/"
row "a failure, skips allowed" pass fail 1 1 "scripts/test: tests failed in build-asan/"
row "a failure and a skip" fail disabled "" 1 \
    "$skipped|    build-asan/ tst_a (disabled)|scripts/test: tests failed in build/"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case passed"
