# shellcheck shell=bash
# What ./play, ./check and .ci/run share. The caller sets `root` to the top of the checkout.

# Installs those packages of packages.txt that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: going on in the hope that the equivalents of packages.txt are installed." >&2
    return
  fi
  local wanted installed missing sudo=()
  wanted=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/packages.txt")
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  mapfile -t missing < <(grep -vxF "$installed" <<<"$wanted")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  cmake --build "$root/build/$preset" --target "${@:-all}"
}
