# The libraries of the browser build, from the prefix scripts/web-deps.sh prints
# (LUMORA_WEB_DEPS), under the target names the desktop build gets from its packages, so the
# rest of the build is the same for both.
if(NOT LUMORA_WEB_DEPS OR NOT EXISTS "${LUMORA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "LUMORA_WEB_DEPS must name the prefix built by scripts/web-deps.sh (make web does this)")
endif()
set(_web "${LUMORA_WEB_DEPS}")

# Inside the page the assets are a preloaded bundle mounted at /assets.
set(LUMORA_ASSETS_DIR "/assets")

add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_web}/include" INTERFACE_COMPILE_DEFINITIONS "FMT_HEADER_ONLY=1")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_web}/include")
# The Ogg Vorbis decoder's header (Debian's libstb-dev), copied into the prefix.
add_library(stb::vorbis INTERFACE IMPORTED)
set_target_properties(stb::vorbis PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_web}/include")
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES
  IMPORTED_LOCATION "${_web}/lib/libcrypto.a" INTERFACE_INCLUDE_DIRECTORIES "${_web}/include")

# SDL2 with its image (PNG through libpng and zlib) and text (freetype) libraries, by full path.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_web}/include/SDL2;${_web}/include"
  INTERFACE_LINK_LIBRARIES
    "${_web}/lib/libSDL2_ttf.a;${_web}/lib/libSDL2_image.a;${_web}/lib/libSDL2.a;${_web}/lib/libfreetype.a;${_web}/lib/libpng16.a;${_web}/lib/libz.a")
set(SDL2_FOUND TRUE)

# The game catches exceptions (malformed files); emscripten leaves catching off by default.
# Coroutines hand over to each other by tail calls (a sequence resuming the one that awaited
# it), which WebAssembly has as its tail-call feature (Chrome 112, Firefox 121, Safari 18.2);
# the page tells an older browser so.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
