# Puts what is under content/ into VEXTORA_ASSETS_DIR.

foreach(copy settings.json Config/PushConfig.json)
  cmake_path(GET copy FILENAME name)
  add_custom_command(
    OUTPUT ${VEXTORA_ASSETS_DIR}/${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${name} ${VEXTORA_ASSETS_DIR}/${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/content/${name}
    VERBATIM)
  list(APPEND copied_settings ${VEXTORA_ASSETS_DIR}/${copy})
endforeach()
add_custom_target(settings DEPENDS ${copied_settings})
add_dependencies(assets settings)

set(fonts ${asset_files} ${VEXTORA_ASSETS_DIR}/Fonts/fonts.conf)
list(FILTER fonts INCLUDE REGEX "/Fonts/[^/]+$")
add_custom_target(fonts DEPENDS ${fonts})

set(content_dir ${PROJECT_SOURCE_DIR}/content)
file(GLOB_RECURSE missions CONFIGURE_DEPENDS RELATIVE ${content_dir} ${content_dir}/Mission/*.json)
foreach(mission IN LISTS missions)
  configure_file(${content_dir}/${mission} ${VEXTORA_ASSETS_DIR}/${mission} COPYONLY)
endforeach()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${content_dir}/*.txt ${content_dir}/*.order)
# Changes when a file is removed, which no remaining file's date would show.
file(CONFIGURE OUTPUT content.list CONTENT "${content_files}")

# One run packs everything and writes packed.list last.
add_custom_command(
  OUTPUT ${VEXTORA_ASSETS_DIR}/packed.list
  COMMAND vextora-pack ${content_dir} ${VEXTORA_ASSETS_DIR}
  DEPENDS vextora-pack ${content_files} ${PROJECT_BINARY_DIR}/content.list ${fonts}
  COMMENT "Packing the content"
  VERBATIM)
add_custom_target(content DEPENDS ${VEXTORA_ASSETS_DIR}/packed.list)
add_dependencies(content fonts)
add_dependencies(assets content)
