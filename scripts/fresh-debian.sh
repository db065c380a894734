#!/usr/bin/env bash
# The README's promise, checked where nothing of a developer's machine helps:
# a fresh Debian 12 (debootstrap --variant=minbase bookworm), a clean clone
# of this repository's HEAD in it with the reference data beside it as
# ../shared, and there `./run test` and `./run polyreg --version`, as root.
#   scripts/fresh-debian.sh [REVISION]        (default: HEAD)
# Needs root, debootstrap and a Debian mirror: REG_DEBIAN_MIRROR, else the
# first one apt's sources name, else deb.debian.org. The minbase root is
# made once and kept in REG_FRESH_CACHE (default /var/cache/regfit-fresh-debian);
# every run starts from a new copy of it, left in REG_FRESH_CACHE/root for a
# look afterwards. Takes about half an hour (apt and two builds); the
# output of each step is in REG_FRESH_CACHE/root/log-*.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
revision=${1:-HEAD}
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

base="$cache/bookworm-minbase"
if [ ! -d "$base" ]; then
  echo "== making the minbase root from $mirror (once; kept in $base)"
  mkdir -p "$cache"
  rm -rf "$base.partial"
  debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; exit 1; }
  mv "$base.partial" "$base"
fi

root="$cache/root"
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
step run-test ./run test
step run-polyreg-version ./run polyreg --version
echo "./run polyreg --version printed on stdout: $(./run polyreg --version 2>/dev/null)"
echo "packages installed: $(dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed')"
exit $status
EOF
chmod 755 "$root/src/steps.sh"

echo "== ./run test and ./run polyreg --version in the fresh root"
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
