# Puts what is under content/ into VEXTORA_ASSETS_DIR.

add_custom_command(
  OUTPUT ${VEXTORA_ASSETS_DIR}/settings.json
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/settings.json ${VEXTORA_ASSETS_DIR}/settings.json
  DEPENDS ${PROJECT_SOURCE_DIR}/content/settings.json
  VERBATIM)
add_custom_target(settings DEPENDS ${VEXTORA_ASSETS_DIR}/settings.json)
add_dependencies(assets settings)
