# Shared by the scripts: moves to the project's root, and knows how to install packages and how to build.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# install_packages LIST...: installs those packages of the lists that are missing.
install_packages() {
    local missing as_root=()
    missing=$(comm -23 <(grep -hvE '^(#|$)' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    echo "==> Installing" $missing
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    echo "==> Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
