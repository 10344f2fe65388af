# Shared by scripts/run and scripts/test: Debian packages, CMake build folders and ctest runs.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages listed for any of the given uses.
listedPackages() {
    sed 's/#.*//' "$root/scripts/packages" | awk -v uses=" $* " 'NF == 2 && index(uses, " " $2 " ") { print $1 }'
}

# Installs those of the given packages that are missing; quick when none is. A package counts
# as there only when dpkg has it installed and configured without error: one dpkg never heard
# of, one removed (its configuration left or not) and one half-installed are all installed.
ensurePackages() {
    [ $# -eq 0 ] && return 0
    local name="scripts/$(basename "$0")" installed missing=() package
    # dpkg-query fails for a package it never heard of, yet still reports the others.
    installed=" $({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true; } |
        awk '$1 ~ /^[a-z]i$/ { printf "%s ", $2 }')"
    for package in "$@"; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$name: missing Debian packages ${missing[*]}; install them as root with: apt-get install ${missing[*]}" >&2
            return 1
        fi
        asRoot=(sudo)
    fi
    echo "$name: installing Debian packages ${missing[*]}"
    if ! "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q; then
        echo "$name: apt-get update failed, so ${missing[*]} could not be installed" >&2
        return 1
    fi
    if ! "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"; then
        echo "$name: apt-get install ${missing[*]} failed" >&2
        return 1
    fi
}

# configureBuild FOLDER BUILD_TYPE [CMAKE OPTIONS...]: the generator and build type are chosen
# when the folder is first made, and left as they are afterwards.
configureBuild() {
    local folder=$root/$1 type=$2
    shift 2
    local options=(-S "$root" -B "$folder" --log-level=WARNING "$@")
    if [ ! -f "$folder/CMakeCache.txt" ]; then
        options+=(-DCMAKE_BUILD_TYPE="$type")
        if command -v ninja >/dev/null; then
            options+=(-G Ninja)
        fi
    fi
    cmake "${options[@]}"
}

# How many jobs a build may run at once: CMake's own CMAKE_BUILD_PARALLEL_LEVEL, else
# parallel=N of DEB_BUILD_OPTIONS (blanks or commas between options), else every processor.
buildJobs() {
    local option options
    if [[ ${CMAKE_BUILD_PARALLEL_LEVEL:-} =~ ^[1-9][0-9]*$ ]]; then
        echo "$CMAKE_BUILD_PARALLEL_LEVEL"
        return
    fi
    IFS=' ,' read -ra options <<<"${DEB_BUILD_OPTIONS:-}"
    for option in "${options[@]}"; do
        if [[ $option =~ ^parallel=([1-9][0-9]*)$ ]]; then
            echo "${BASH_REMATCH[1]}"
            return
        fi
    done
    nproc
}

# build FOLDER [TARGET...]: every target, or only those named.
build() {
    local folder=$root/$1 targets=()
    shift
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build "$folder" -j"$(buildJobs)" "${targets[@]}"
}

# How many of ctest's slots the tests share: KORVEL_TEST_JOBS, else two for each processor. Most
# tests wait on servers and timers rather than compute; those that keep processors busy claim
# more slots each (ctest's PROCESSORS, set in tests/), so a machine of two cores runs one
# end-to-end test at a time beside the waiting ones.
testJobs() {
    if [[ ${KORVEL_TEST_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
        echo "$KORVEL_TEST_JOBS"
        return
    fi
    echo $(($(nproc) * 2))
}

# runCtest FOLDER: runs every test of the build folder, side by side as testJobs allows, keeping a
# JUnit report beside the log of each test's whole output, for skippedTests and retriedTests.
runCtest() {
    rm -f "$1/Testing/korvel-junit.xml" "$1/Testing/Temporary/LastTest.log"
    (cd "$1" && ctest -j"$(testJobs)" --output-on-failure --no-tests=error \
        --output-junit "$1/Testing/korvel-junit.xml")
}

# The tests of the last runCtest in FOLDER that did not run, or ran and skipped cases (QSKIP),
# one a line with why. A skip leaves a Qt test passed, and ctest keeps only the first kilobyte of
# a passed test's output in its report: those lines are read from the whole log.
skippedTests() {
    # The report is told by its whole name, the first one given: a checkout's path may hold any
    # word.
    awk '
        function report(test, why) {
            if (!(test in seen)) print test " (" why ")"
            seen[test]
        }
        function attribute(name) {
            if (!match($0, name "=\"[^\"]*\"")) return ""
            return substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
        }
        FILENAME == ARGV[1] && /<testcase / {
            test = attribute("name")
            if (attribute("status") == "disabled") report(test, "disabled")
        }
        FILENAME == ARGV[1] && /<skipped message="SKIP_/ { report(test, attribute("message")) }
        FILENAME != ARGV[1] && /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); test = $0 }
        FILENAME != ARGV[1] && (/^SKIP *:/ || /^Totals: .* [1-9][0-9]* skipped/) {
            gsub(/ +/, " ")
            report(test, $0)
        }
    ' "$1/Testing/korvel-junit.xml" "$1/Testing/Temporary/LastTest.log"
}

# The tests of the last runCtest in FOLDER that started Korvel once more after the X server
# turned it away, one a line with how often, by name: side by side, tests end in any order.
retriedTests() {
    awk '
        /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); test = $0; order[++tests] = test }
        /^NOTE: Korvel could not connect/ { retries[test]++ }
        END {
            for (i = 1; i <= tests; i++)
                if (order[i] in retries) print order[i] " (" retries[order[i]] " start(s) retried)"
        }
    ' "$1/Testing/Temporary/LastTest.log" | LC_ALL=C sort
}
