# Sourced by the other scripts (not run on its own).
# Temporary folders made through qw_temp_dir are removed when the script ends.

qw_cleanup=()
qw_on_exit() {
  if ((${#qw_cleanup[@]})); then rm -rf -- "${qw_cleanup[@]}"; fi
}
trap qw_on_exit EXIT

# qw_temp_dir <variable> <name>: a new private folder (mode 0700) in <variable>.
qw_temp_dir() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/qwendolrake-$2-XXXXXX")
  chmod 0700 "$dir"
  qw_cleanup+=("$dir")
  printf -v "$1" '%s' "$dir"
}

# Qt wants a private runtime folder; a session without one (a container, ssh,
# CI) gets a temporary one instead of a shared /tmp/runtime-$USER.
qw_runtime_dir() {
  if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    qw_temp_dir XDG_RUNTIME_DIR runtime
    export XDG_RUNTIME_DIR
  fi
}
