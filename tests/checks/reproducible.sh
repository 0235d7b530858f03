#!/usr/bin/env bash
# Builds what we ship a second time as another builder would, from a copy of the
# source at another path, in another time zone, under another umask and minutes
# later, and checks that each file comes out the same bit for bit as this build's,
# with its SHA-256 sum beside it. Neither build is given SOURCE_DATE_EPOCH: both
# take the commit's time.
# Usage: reproducible.sh SOURCE_DIR BUILD_DIR PRESET FILE...
#   FILE: a file or folder that the build makes, relative to the build folder,
#   or "cpack" for the packages that cpack makes from it.
source "$1/tests/checks/check.sh"
set -u
source=$1 build=$2 preset=$3
shift 3
unset SOURCE_DATE_EPOCH

# Where each build's files are gathered, under the same names.
first=$scratch/first second=$scratch/second
mkdir -p "$first" "$second"
gather() {  # build folder, destination, FILE...
    local from=$1 to=$2 file
    shift 2
    for file in "$@"; do
        if [ "$file" = cpack ]; then
            (cd "$from" && cpack -B "$to.cpack" >/dev/null) || return 1
            find "$to.cpack" -maxdepth 1 -type f -exec mv {} "$to" \;
        else
            cp -r "$from/$file" "$from/$file.sha256" "$to" || return 1
        fi
    done
}

# The source as it stands, committed or not, with its history; without builds.
elsewhere=$scratch/another/place/panelflip-copy
mkdir -p "$elsewhere"
tar -C "$source" --exclude='./build-*' --exclude=./tests/web/node_modules -cf - . | tar -C "$elsewhere" -xf -
build_elsewhere() {
    umask 077
    export TZ=XYZ-13:45 # 13 h 45 min ahead of UTC, and needs no time zone database
    cd "$elsewhere" &&
        cmake --preset "$preset" -DBUILD_TESTING=OFF >/dev/null &&
        cmake --build --preset "$preset" >/dev/null &&
        gather "$elsewhere/build-$preset" "$second" "$@"
}

gather_first_files() { (umask 022 && export TZ=UTC && gather "$build" "$first" "$@"); }
check "this build's files are gathered" gather_first_files "$@"
check "the copy builds in another place, zone and umask" build_elsewhere "$@"

shopt -s nullglob
for file in "$first"/*; do
    name=${file##*/}
    [[ $name == *.sha256 ]] && continue
    if [ -d "$file" ]; then
        cat "$file.sha256"
    else
        echo "$(sha256sum "$file" | cut -d' ' -f1)  $name"
    fi
    check "$name is the same bit for bit" diff -r "$file" "$second/$name"
    check "$name has its SHA-256 sum beside it" bash -c "cd '$first' && sha256sum --strict -c '$name.sha256'"
done

# Dated by the commit: every file in a Debian package bears its time.
for deb in "$first"/*.deb; do
    [ -e "$deb" ] || continue
    commit_time=$(TZ=UTC date -d "@$(git -C "$source" log -1 --format=%ct)" '+%Y-%m-%d %H:%M')
    dated() { TZ=UTC dpkg-deb -c "$deb" | awk '{ print $4 " " $5 }' | sort -u; }
    check "${deb##*/} dates its files at the commit, $commit_time" test "$(dated)" = "$commit_time"
done
checks_summary
