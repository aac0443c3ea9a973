# The game as a web page. Included by src/app when building with emscripten: the program
# (lumora.js + lumora.wasm), the asset bundle (lumora.data, preloaded at /assets), the page
# (index.html, loader.js, page.css, manifest, icons) all land in LUMORA_WEB_SITE.
set(LUMORA_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is assembled")
set(LUMORA_WEB_ASSETS "" CACHE PATH "The generated assets tree (a native build's assets folder)")
if(NOT EXISTS "${LUMORA_WEB_ASSETS}/Levels")
  message(FATAL_ERROR "LUMORA_WEB_ASSETS must name a generated assets tree (make web builds one natively)")
endif()
set(_page "${PROJECT_SOURCE_DIR}/src/platform/web/page")

set_target_properties(lumora PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LUMORA_WEB_SITE}" SUFFIX ".js")
target_link_options(lumora PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=5242880
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  "SHELL:--js-library ${_page}/library_audio_helpers.js"
  # SHELL: keeps each flag with its value (CMake folds repeated options otherwise).
  "SHELL:--pre-js ${_page}/sync.js"
  "SHELL:--pre-js ${_page}/runtime.js"
  "SHELL:--pre-js ${_page}/screen.js"
  "SHELL:--preload-file ${LUMORA_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file '*/Web/*'")
set_property(TARGET lumora APPEND PROPERTY LINK_DEPENDS
  "${_page}/sync.js" "${_page}/runtime.js" "${_page}/screen.js" "${_page}/library_audio_helpers.js" "${LUMORA_WEB_ASSETS}/../assets.stamp")

# The page around the program and the home-screen icons drawn by artgen.
add_custom_command(TARGET lumora POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_page}/index.html" "${_page}/loader.js" "${_page}/page.css"
          "${_page}/manifest.webmanifest" "${LUMORA_WEB_SITE}/"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LUMORA_WEB_ASSETS}/Web/Icon192.png" "${LUMORA_WEB_SITE}/icon-192.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LUMORA_WEB_ASSETS}/Web/Icon512.png" "${LUMORA_WEB_SITE}/icon-512.png"
  VERBATIM)
