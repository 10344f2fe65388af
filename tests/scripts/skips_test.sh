#!/bin/bash
# Runs a small CTest project through runCtest of scripts/lib.sh, its tests side by side, and checks
# which tests skippedTests and retriedTests name: every way a test can skip, and none that did not. It runs
# in two checkouts: a plain one, and one whose path holds "junit", as the report's name does.
# Usage: skips_test.sh LIB_SH
set -u

lib=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qt Test's own lines for a skipped case and its totals.
qskip='SKIP   : tst_Fake::needsServer() no server\n   Loc: [tst_fake.cpp(12)]'
project=$(cat <<EOF
cmake_minimum_required(VERSION 3.21)
project(skips NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo 'Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted'")
add_test(NAME fails COMMAND false)
add_test(NAME exit77 COMMAND sh -c "exit 77")
set_tests_properties(exit77 PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME matches COMMAND sh -c "echo 'pulseaudio is missing'")
set_tests_properties(matches PROPERTIES SKIP_REGULAR_EXPRESSION "is missing")
add_test(NAME disabled COMMAND true)
set_tests_properties(disabled PROPERTIES DISABLED ON)
add_test(NAME qskip COMMAND sh -c "printf '$qskip\\\\nTotals: 2 passed, 0 failed, 1 skipped, 0 blacklisted\\\\n'")
add_test(NAME qskip_late COMMAND sh -c "seq 2000; sleep 1; printf '$qskip\\\\n'")
# Side by side with qskip_late, ending while it runs: each test's output stays its own in the log.
add_test(NAME noisy COMMAND sh -c "seq 3000; sleep 0.5; seq 3000")
add_test(NAME totals_only COMMAND sh -c "echo 'Totals: 0 passed, 0 failed, 12 skipped, 0 blacklisted'")
add_test(NAME retried COMMAND sh -c "echo 'NOTE: Korvel could not connect to the X server at :5, which answers other clients; starting it once more'")
add_test(NAME retried_twice COMMAND sh -c "echo 'NOTE: Korvel could not connect to the X server at :6'; echo 'NOTE: Korvel could not connect to the X server at :6'")
add_test(NAME says_note COMMAND sh -c "echo 'the NOTE: Korvel could not connect line is quoted here; SKIP   : too'")
EOF
)

source "$lib"

failures=0
expect() {
    if [ "$2" != "$3" ]; then
        failures=$((failures + 1))
        printf 'FAIL: %s\n  got:\n%s\n  expected:\n%s\n' "$1" "$2" "$3"
    else
        echo "PASS: $1"
    fi
}

# check CHECKOUT NAME: the project built and run in CHECKOUT.
check() {
    local checkout=$1 name=$2 status before=$failures
    mkdir -p "$checkout"
    printf '%s\n' "$project" >"$checkout/CMakeLists.txt"
    cmake -S "$checkout" -B "$checkout/build" >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; exit 1; }
    runCtest "$checkout/build" >"$work/ctest.log" 2>&1
    status=$?

    expect "$name: ctest fails for the failing test" "$([ "$status" -ne 0 ] && echo failed)" failed
    expect "$name: skipped tests" "$(skippedTests "$checkout/build" | sort)" "$(sort <<'EOF'
disabled (disabled)
exit77 (SKIP_RETURN_CODE=77)
matches (SKIP_REGULAR_EXPRESSION_MATCHED)
qskip (SKIP : tst_Fake::needsServer() no server)
qskip_late (SKIP : tst_Fake::needsServer() no server)
totals_only (Totals: 0 passed, 0 failed, 12 skipped, 0 blacklisted)
EOF
)"
    expect "$name: retried tests" "$(retriedTests "$checkout/build")" "retried (1 start(s) retried)
retried_twice (2 start(s) retried)"

    if [ "$failures" -ne "$before" ]; then
        echo "--- ctest's output:"
        cat "$work/ctest.log"
    fi
}

check "$work/plain" "plain checkout"
check "$work/junit reports" "checkout whose path holds junit"

[ "$failures" -eq 0 ]
