# shellcheck shell=bash
# Sourced by ./run, ./test, ./bench and the checks: installs what is missing, and builds.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit
preset=${PAVIRA_PRESET:-release}
build_dir=build/$preset
export CCACHE_DEPEND=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

app_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config ca-certificates
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-qpa-plugins qt6-svg-dev
    qt6-shadertools-dev qt6-shader-baker qt6-multimedia-dev qt6-webengine-dev qt6-pdf-dev
    qml6-module-{qtqml,qtqml-models,qtqml-workerscript,qtquick,qtmultimedia,qtwebengine}
    qml6-module-qtquick-{window,controls,templates,layouts,shapes}
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav libsndfile1-dev libgl1-mesa-dri
    qtkeychain-qt6-dev libsecret-1-0 libsodium-dev liblzf-dev
    libcurl4-openssl-dev libsqlite3-dev libicu-dev zlib1g-dev dpkg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(
    xvfb xauth xdotool imagemagick dbus gnome-keyring
    libclang-rt-19-dev llvm-19
    python3 python3-aiosmtpd openssl
    pulseaudio pulseaudio-utils
)
check_packages=(clang-format-19 qt6-qmllint-plugins python3)
bench_packages=(xvfb xauth libopencv-imgproc-dev)

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    local missing=() package installed
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' 2>/dev/null | sed -n 's/^ii //p') || true
    for package in "$@"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release ||
        fail "Pavira installs its dependencies on Debian 12 only. This system lacks: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing from Debian: ${missing[*]}"
    # apt and dpkg speak of every package they unpack: what they say is shown only if they fail.
    local said
    said=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >"$said" 2>&1; then
        cat "$said" >&2
        rm -f "$said"
        fail "The packages could not be installed: apt's words are above."
    fi
    rm -f "$said"
}

# install_node_modules FOLDER: brings the folder's node_modules in line with its lock file.
install_node_modules() {
    cmp -s "$1/package-lock.json" "$1/node_modules/.installed" && return
    (cd "$1" && npm ci --ignore-scripts --no-audit --no-fund && cp package-lock.json node_modules/.installed)
}

# The local services' HTTP library, used from its header without TLS. They speak plain HTTP on 127.0.0.1
# only, and the system's build of the library sets up OpenSSL as it loads, which costs the launch 4 MB. Its
# source package is unpacked, with the distribution's patches, into build/deps, by an apt of its own whose
# sources are those of the system's for source packages.
install_httplib() {
    local deps=build/deps apt=build/deps/apt
    compgen -G "$deps/cpp-httplib-*/httplib.h" >/dev/null && return
    rm -rf "$apt" && mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $list ]] && sed -n 's/^deb /deb-src /p' "$list"
    done >"$apt/sources/system.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] && sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources/${list##*/}"
    done
    local options=(-qq -o "Dir::Etc::SourceList=$PWD/$apt/sources/system.list"
        -o "Dir::Etc::SourceParts=$PWD/$apt/sources" -o "Dir::State::Lists=$PWD/$apt/lists"
        -o "Dir::Cache=$PWD/$apt/cache" -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
    echo "Fetching the source of cpp-httplib"
    apt-get "${options[@]}" update || fail "Cannot read the source packages' lists"
    (cd "$deps" && apt-get "${options[@]}" source cpp-httplib) >/dev/null ||
        fail "Cannot fetch the source of cpp-httplib"
}

# need_display: stops, before anything is installed or built, where the app could open no window.
need_display() {
    local advice="Run it from a desktop session, or try it on a virtual screen, which Debian's xvfb and xauth packages bring:
    sudo apt install xvfb xauth
    xvfb-run -s '-screen 0 1280x800x24' ./run"
    [[ -n ${WAYLAND_DISPLAY:-} || -n ${QT_QPA_PLATFORM:-} ]] && return
    [[ -n ${DISPLAY:-} ]] ||
        fail "Pavira opens a window, and this session has no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
$advice"
    # A local display that was left in the environment by a session that has ended has no socket any more.
    if [[ $DISPLAY =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ && ! -S /tmp/.X11-unix/X${BASH_REMATCH[2]} ]]; then
        fail "Pavira opens a window, and the display $DISPLAY that this session names is not open.
$advice"
    fi
}

# set_up [PACKAGE...]: what the app needs, and these packages too.
set_up() {
    local node=()
    command -v npm >/dev/null || node=(nodejs npm)
    install_packages "${app_packages[@]}" "${node[@]}" "$@"
    install_node_modules .
    install_httplib
    [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
}

# build [TARGET...]
build() {
    [[ -x $build_dir/bin/pavira ]] || echo "Building Pavira. The first time, this takes a few minutes."
    cmake --build "$build_dir" --target "${@:-all}" -- --quiet
}
