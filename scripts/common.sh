# What ./run.sh, ./test.sh and CI share. Source it; it changes to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# listed_packages game|tests
listed_packages() {
    awk -v wanted="$1" '$1 == "[tests]" && wanted != "tests" { exit } /^[a-z]/ { print $1 }' \
        scripts/packages.txt
}

# install_packages game|tests
install_packages() {
    if ! command -v apt-get >/dev/null; then
        if [[ ! -f build/release/build.ninja ]]; then
            echo "This is not Debian. Install this system's counterparts of:" $(listed_packages "$1")
        fi
        return
    fi

    local missing
    missing=$(comm -23 <(listed_packages "$1" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    [[ -n $missing ]] || return 0

    echo "Installing:" $missing
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" -j "$(nproc)" "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
