# Build settings of the game library.

# The save password: 16 letters and digits, the same for every install; changing it makes existing
# saves unreadable. The environment variable LUMORA_SAVE_PASSWORD overrides it at run time.
set(LUMORA_SAVE_PASSWORD "Qm4Tz8LwR2vXk7Hn" CACHE STRING "Password the save files' encryption key is derived from (16 letters and digits)")
if(NOT LUMORA_SAVE_PASSWORD MATCHES "^[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]$")
  message(FATAL_ERROR "LUMORA_SAVE_PASSWORD must be exactly 16 letters and digits")
endif()
# Only the one file that reads it is rebuilt when it changes.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/data/SavePassword.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "LUMORA_SAVE_PASSWORD_DEFAULT=\"${LUMORA_SAVE_PASSWORD}\"")

# Hand-written content (level records...) copied into the build's assets folder beside the
# generated art; the game and the tests read it from there. The level records are all
# hand-written, so their folder is copied afresh: a record removed or moved to another stage's
# folder must not linger in the build.
add_custom_target(lumora_content ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${LUMORA_ASSETS_DIR}/Levels
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${LUMORA_ASSETS_DIR}
  COMMENT "Copying assets/ into ${LUMORA_ASSETS_DIR}")
if(TARGET lumora_assets)
  # After the generated tree, so a hand-written file is never overwritten by it.
  add_dependencies(lumora_content lumora_assets)
endif()
add_dependencies(lumora_game lumora_content)
