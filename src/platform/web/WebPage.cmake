# The game as a web page. Included by src/app when building with emscripten: the program
# (lumora.js + lumora.wasm), the asset bundle the first start needs (lumora.data, preloaded at
# /assets), the later stages' pictures (lumora-later.data + lumora-later.js, fetched by the page
# once the game runs), the page (index.html, loader.js, page.css, manifest, icons, the service
# worker sw.js) and the precompressed copies all land in LUMORA_WEB_SITE.
set(LUMORA_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is assembled")
set(LUMORA_WEB_ASSETS "" CACHE PATH "The assets the first start needs (scripts/web-split.py's first/)")
set(LUMORA_WEB_LATER "" CACHE PATH "The assets fetched after the start (scripts/web-split.py's later/)")
if(NOT EXISTS "${LUMORA_WEB_ASSETS}/Levels")
  message(FATAL_ERROR "LUMORA_WEB_ASSETS must name a generated assets tree (make web builds one natively)")
endif()
if(NOT IS_DIRECTORY "${LUMORA_WEB_LATER}")
  message(FATAL_ERROR "LUMORA_WEB_LATER must name the later stages' assets (make web splits them off)")
endif()
set(_page "${PROJECT_SOURCE_DIR}/src/platform/web/page")
set(_stamp "${LUMORA_WEB_ASSETS}/../split.stamp")
find_program(LUMORA_PYTHON3 python3 REQUIRED)

# The later stages' pictures as a second bundle: the page loads it in the background after the
# first frame, into the same /assets folder.
add_custom_command(OUTPUT "${LUMORA_WEB_SITE}/lumora-later.data" "${LUMORA_WEB_SITE}/lumora-later.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMORA_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E chdir "${LUMORA_WEB_SITE}" ${LUMORA_PYTHON3}
          "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" lumora-later.data
          "--preload" "${LUMORA_WEB_LATER}@/assets" "--js-output=lumora-later.js" "--no-node"
  DEPENDS "${_stamp}"
  COMMENT "Packing the later stages' pictures into lumora-later.data"
  VERBATIM)
add_custom_target(lumora_later DEPENDS "${LUMORA_WEB_SITE}/lumora-later.data" "${LUMORA_WEB_SITE}/lumora-later.js")
add_dependencies(lumora lumora_later)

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
  "${_page}/sync.js" "${_page}/runtime.js" "${_page}/screen.js" "${_page}/library_audio_helpers.js" "${_stamp}")

# The page around the program and the home-screen icons drawn by artgen; then the build id in
# index.html and the service worker, and the precompressed copies (scripts/web-site.py).
add_custom_command(TARGET lumora POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_page}/loader.js" "${_page}/offline.js" "${_page}/onetab.js" "${_page}/page.css"
          "${_page}/manifest.webmanifest" "${LUMORA_WEB_SITE}/"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LUMORA_WEB_ASSETS}/Web/Icon192.png" "${LUMORA_WEB_SITE}/icon-192.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LUMORA_WEB_ASSETS}/Web/Icon512.png" "${LUMORA_WEB_SITE}/icon-512.png"
  COMMAND ${LUMORA_PYTHON3} "${PROJECT_SOURCE_DIR}/scripts/web-site.py" --site "${LUMORA_WEB_SITE}" --page "${_page}"
  VERBATIM)
