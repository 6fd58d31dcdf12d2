# The game's place on a desktop: its menu entry, its icon in the usual sizes and its listing in software centres.

# The entry, the icon and the listing share this name. example.org is reserved for names that belong to no one.
set(VEXTORA_APP_ID org.example.vextora)
set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)

configure_file(${PROJECT_SOURCE_DIR}/desktop/vextora.desktop.in ${desktop_dir}/${VEXTORA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/desktop/vextora.metainfo.xml.in ${desktop_dir}/${VEXTORA_APP_ID}.metainfo.xml @ONLY)

set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_files ${desktop_dir}/icon/scalable.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${desktop_dir}/icon/${size}.png)
endforeach()
string(REPLACE ";" "," size_list "${icon_sizes}")
set(icon_svg ${art_dir}/${desktop_icon})
get_filename_component(icon_folder ${icon_svg} DIRECTORY)
file(GLOB icon_parts ${icon_folder}/_*.svg ${art_dir}/_*.svg)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${icon_svg} -DOUT=${desktop_dir}/icon
          -DSIZES=${size_list} -P ${CMAKE_CURRENT_LIST_DIR}/DrawIcon.cmake
  DEPENDS ${icon_svg} ${icon_parts} ${CMAKE_CURRENT_LIST_DIR}/DrawIcon.cmake ${CMAKE_CURRENT_LIST_DIR}/PasteParts.cmake
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(desktop-icon ALL DEPENDS ${icon_files})

install(FILES ${desktop_dir}/${VEXTORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${VEXTORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${desktop_dir}/icon/scalable.svg DESTINATION ${icon_theme}/scalable/apps RENAME ${VEXTORA_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  install(FILES ${desktop_dir}/icon/${size}.png DESTINATION ${icon_theme}/${size}x${size}/apps
          RENAME ${VEXTORA_APP_ID}.png)
endforeach()
