# Shared by scripts/run and scripts/test: Debian packages and CMake build folders.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages listed for any of the given uses.
listedPackages() {
    sed 's/#.*//' "$root/scripts/packages" | awk -v uses=" $* " 'NF == 2 && index(uses, " " $2 " ") { print $1 }'
}

# Installs those of the given packages that are missing; quick when none is.
ensurePackages() {
    local installed missing=() package
    installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null |
        awk '$1 == "ii" { printf "%s ", $2 }')"
    for package in "$@"; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$(basename "$0"): missing Debian packages: ${missing[*]}; install them as root, or install sudo" >&2
            return 1
        fi
        asRoot=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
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

build() {
    cmake --build "$root/$1" -j"$(nproc)"
}
