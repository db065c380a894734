#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's promise, checked where nothing of a developer's machine helps:
# a fresh Debian RELEASE (debootstrap --variant=minbase RELEASE), a clean
# clone of this repository's REVISION in it with the reference data beside
# it as ../shared, and there, as root, `./run polyreg --version`, then
# `./run package` (dpkg-buildpackage and lintian), a second clean clone
# packaged elsewhere to the same bytes, `./run test`, the two packages
# installed, and which programs the desktop now opens text files with.
#   scripts/fresh-debian.sh RELEASE [REVISION]
# RELEASE: bookworm (Debian 12) or trixie (Debian 13); REVISION: default HEAD.
# Needs root, debootstrap and a Debian mirror: REG_DEBIAN_MIRROR, else the
# first one apt's sources name, else deb.debian.org. The minbase root is
# made once per release and kept in REG_FRESH_CACHE (default
# /var/cache/regfit-fresh-debian); every run starts from a new copy of it,
# left in REG_FRESH_CACHE/root-RELEASE for a look afterwards, so that the two
# releases can be checked at the same time. Takes about half an hour (apt
# and the builds); the output of each step is in that root's log-*.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
case ${1:-} in
  bookworm | trixie) release=$1 ;;
  *) echo "usage: scripts/fresh-debian.sh bookworm|trixie [REVISION]" >&2; exit 2 ;;
esac
revision=${2:-HEAD}
cache=${REG_FRESH_CACHE:-/var/cache/regfit-fresh-debian}
shared=$(realpath "$project/../shared" 2>/dev/null || true)

[ "$(id -u)" = 0 ] || { echo "scripts/fresh-debian.sh needs root (chroot, mounts)." >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "Install debootstrap first." >&2; exit 2; }

debian_mirror() {  # the first Debian archive apt uses here
  local found
  found=$(grep -hoE '^(URIs:|deb) *(\[[^]]*\] *)?https?://[^ ]*/debian/?( |$)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
    2>/dev/null | grep -oE 'https?://[^ ]*' | head -n 1 || true)
  echo "${found:-http://deb.debian.org/debian}"
}
mirror=${REG_DEBIAN_MIRROR:-$(debian_mirror)}

base="$cache/$release-minbase"
if [ ! -d "$base" ]; then
  echo "== making the minbase root from $mirror (once; kept in $base)"
  mkdir -p "$cache"
  rm -rf "$base.partial"
  debootstrap --variant=minbase "$release" "$base.partial" "$mirror" >"$cache/debootstrap-$release.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap-$release.log" >&2; exit 1; }
  mv "$base.partial" "$base"
fi

root="$cache/root-$release"
echo "== a fresh copy of the minbase root in $root"
rm -rf "$root"
cp -a "$base" "$root"
# Packages installed in the root must not start services on this machine.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== a clean clone of $revision ($(git rev-parse --short "$revision")) in /src/regfit"
mkdir -p "$root/src"
git clone --quiet --no-local --no-hardlinks "$project" "$root/src/regfit"
git -C "$root/src/regfit" checkout --quiet --detach "$(git rev-parse "$revision")"
if [ -n "$shared" ] && [ -d "$shared/nist" ]; then
  cp -a "$shared" "$root/src/shared"
else
  echo "Note: no ../shared beside the project; the NIST tests will skip."
fi

# The steps, each as root in the chroot, its output in a log of its own; a
# mount namespace of its own keeps the mounts from outliving the run.
cat >"$root/src/steps.sh" <<'EOF'
#!/bin/bash
export HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
cd /src/regfit
status=0
step() {  # step NAME COMMAND...: runs it, prints its last lines and its time
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" >"/log-$name.txt" 2>&1 || rc=$?
  tail -n 12 "/log-$name.txt" | sed 's/^/    /'
  echo "-> $name: exit status $rc after $((SECONDS - start)) s"
  [ "$rc" = 0 ] || status=1
}
installed() {  # the count and size of the installed packages
  dpkg-query -W -f='${Status} ${Installed-Size}\n' | awk '/install ok installed/ {n++; kb += $4}
    END {printf "%d packages, %d MB\n", n, kb / 1024}'
}
# A new user's first command; the packages, first with only what building
# needs installed, so that debian/control's build dependencies are checked
# too; then the tests, as the README has them.
echo "installed before: $(installed)"
step run-polyreg-version ./run polyreg --version
echo "./run polyreg --version printed on stdout: $(./run polyreg --version 2>/dev/null)"
echo "installed after ./run polyreg: $(installed)"
if readelf --wide --dyn-syms build/polyreg/windows/polyreg 2>/dev/null | grep -q '__[a-z_]*_chk@'; then
  echo "./run polyreg built polyreg with Debian's hardening (fortified calls)"
else
  echo "./run polyreg built polyreg without Debian's hardening"
  status=1
fi
step run-package ./run package
# A second clean clone, elsewhere, gives the same packages (git makes the
# clone).
step install-git apt-get install -y --no-install-recommends git
step reproducible scripts/check-reproducible.sh HEAD /src/regfit/build-package
step run-test ./run test
# Nothing but the program's output on stdout: one JSON document, one line.
json=$(./run regfit poly --degree 2 --json --out-dir /tmp examples/quadratic_clean.txt 2>/dev/null)
if [[ $json == "{"*"}" ]] && [ "$(printf '%s\n' "$json" | wc -l)" = 1 ]; then
  echo "./run regfit --json printed one JSON line and nothing else"
else
  echo "./run regfit --json printed more than the document: ${json:0:200}"
  status=1
fi
echo "installed after ./run test: $(installed)"
# The packages as a user installs them; the text files keep their owner.
step install-packages apt-get install -y --no-install-recommends ./build-package/regfit_*.deb \
  ./build-package/regfit-gui_*.deb xdg-utils
for type in text/plain text/csv application/x-regfit-points application/x-regfit-table; do
  echo "xdg-mime query default $type: '$(xdg-mime query default "$type")'"
done
echo "/usr/bin/regfit --help: $(/usr/bin/regfit --help 2>&1 | head -n 1)"
echo "regfit's Depends: $(dpkg-query -W -f='${Depends}' regfit)"
echo "regfit-gui's Depends: $(dpkg-query -W -f='${Depends}' regfit-gui)"
exit $status
EOF
chmod 755 "$root/src/steps.sh"

echo "== ./run test and ./run polyreg --version in the fresh root"
# The script in single quotes is expanded by the inner bash, with its own $1.
# shellcheck disable=SC2016
unshare --mount --propagation private bash -c '
  set -e
  root=$1
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount -t tmpfs tmpfs "$root/tmp"
  # Nothing of this shell'"'"'s environment but the number of jobs.
  exec chroot "$root" /usr/bin/env -i \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    /src/steps.sh
' fresh-debian "$root"
