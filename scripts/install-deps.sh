#!/usr/bin/env bash
# Installs the Debian packages that building the generator needs and, with
# --tests, those that the tests and benchmarks need too, when any is missing
# (as root; otherwise it names them and stops).
set -euo pipefail
packages=(cmake g++ make libunistring-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libbenchmark-dev libyaml-cpp-dev locales nodejs npm)
fi
missing=()
for p in "${packages[@]}"; do
  # Node.js and npm may also come from outside Debian's packages.
  case "$p" in nodejs|npm) command -v "${p/nodejs/node}" >/dev/null 2>&1 && continue ;; esac
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  # apt's own chatter (debconf notes among it) is kept in a log that is shown
  # only when the installation fails.
  echo "Installing Debian packages: ${missing[*]}" >&2
  log="$(mktemp)"
  if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
