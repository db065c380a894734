#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilding gives the same packages: two clean clones of REVISION, in
# folders of different names and depths, each packaged with ./run package,
# and every .deb of the one (the -dbgsym packages too) compared byte for byte
# with the other's.
#   scripts/check-reproducible.sh [REVISION [PACKAGES]]
# REVISION: default HEAD. PACKAGES: the build-package folder of a clean
# clone of REVISION that ./run package made already (as scripts/fresh-debian.sh
# has), to stand for the first clone. The clones are made under
# REG_REPRODUCIBLE_DIR (default: a new folder in /tmp) and removed when the
# packages agree.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
revision=$(git rev-parse "${1:-HEAD}")
first=${2:-}
work=${REG_REPRODUCIBLE_DIR:-$(mktemp -d /tmp/regfit-reproducible.XXXXXX)}

package_clone() {  # package_clone FOLDER: a clean clone of REVISION, packaged
  local clone=$1/regfit
  mkdir -p "$1"
  git clone --quiet --no-local --no-hardlinks "$project" "$clone"
  git -C "$clone" checkout --quiet --detach "$revision"
  echo "== ./run package in $clone" >&2
  if ! (cd "$clone" && ./run package) >"$1/run-package.log" 2>&1; then
    tail -n 30 "$1/run-package.log" >&2
    echo "./run package failed in $clone; its output is $1/run-package.log" >&2
    exit 1
  fi
  echo "$clone/build-package"
}

[ -n "$first" ] || first=$(package_clone "$work/a")
second=$(package_clone "$work/second/clone/b")
status=0
count=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  count=$((count + 1))
  if [ ! -f "$second/$name" ]; then
    echo "only in the first build: $name"
    status=1
  elif cmp -s "$deb" "$second/$name"; then
    echo "the same bytes: $name"
  else
    echo "differs: $name ($deb and $second/$name; diffoscope shows how)"
    status=1
  fi
done
[ "$count" -ge 4 ] || { echo "expected four packages in $first, found $count"; status=1; }
if [ "$status" = 0 ]; then
  echo "Two clean clones gave the same $count packages."
  [ -n "${REG_REPRODUCIBLE_DIR:-}" ] || rm -rf "$work"
fi
exit $status
