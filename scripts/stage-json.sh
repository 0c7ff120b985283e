# Sourced by the Windows build scripts.
# nlohmann-json is header-only, but its CMake package lives under the build
# machine's /usr, which a cross build must not search (its include folder would
# bring glibc's headers along). stage_nlohmann_json DIR stages its headers
# alone in DIR/include and its package files in DIR/share/cmake/nlohmann_json,
# where they find the headers relative to themselves.
stage_nlohmann_json() {
  local deps=$1 config
  config=$(dirname "$(find /usr/share/cmake /usr/lib/cmake /usr/lib/*/cmake \
    -name nlohmann_jsonConfig.cmake -print -quit 2>/dev/null)")
  if [ ! -f "$config/nlohmann_jsonConfig.cmake" ]; then
    echo "nlohmann-json's CMake package not found (package nlohmann-json3-dev)" >&2
    return 1
  fi
  mkdir -p "$deps/include" "$deps/share/cmake/nlohmann_json"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  cp "$config"/*.cmake "$deps/share/cmake/nlohmann_json/"
}
