# Everything the game loads at run time is made here, into VEXTORA_ASSETS_DIR.
# art/README.md describes what a picture's file name and root attributes mean.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CWEBP cwebp REQUIRED)

set(art_dir ${PROJECT_SOURCE_DIR}/art)
set(render_script ${CMAKE_CURRENT_LIST_DIR}/RenderSvg.cmake)
set(asset_files "")

# The top, bottom and lip colour of each tint.
set(tints green orange blue violet red cream grey)
set(tint_green "#8be04e,#43b02a,#2a7a1c")
set(tint_orange "#ffc93c,#ff8f1f,#b85c0a")
set(tint_blue "#6cc7ff,#2f8df0,#1c57a8")
set(tint_violet "#b48cff,#7d4fe8,#4d2ba3")
set(tint_red "#ff8a7a,#ee4438,#a32620")
set(tint_cream "#fffdf5,#ffe9bd,#c99b55")
set(tint_grey "#c9cbd6,#9598ab,#62657a")

# Adds the rule that renders `svg` as the sprite `name`. Further arguments go to the render script.
function(add_sprite svg name slice)
  set(sprite ${VEXTORA_ASSETS_DIR}/${name})
  set(outputs ${sprite}.webp)
  if(slice)
    list(APPEND outputs ${sprite}.slice)
  endif()
  get_filename_component(folder ${svg} DIRECTORY)
  file(GLOB shared_parts ${folder}/_*.svg ${art_dir}/_*.svg)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DCWEBP=${CWEBP} -DSVG=${svg} -DSPRITE=${sprite}
            -DSCRATCH=${PROJECT_BINARY_DIR}/art/${name} -DSLICE=${slice} ${ARGN} -P ${render_script}
    DEPENDS ${svg} ${shared_parts} ${render_script} ${CMAKE_CURRENT_LIST_DIR}/PasteParts.cmake
    COMMENT "Drawing ${name}"
    VERBATIM)
  set(asset_files ${asset_files} ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)
list(FILTER pictures EXCLUDE REGEX "(^|/)_[^/]*$")
# The desktop's icon is no sprite: Desktop.cmake draws it in the icon sizes.
set(desktop_icon mascot/desktop-icon.svg)
list(REMOVE_ITEM pictures ${desktop_icon})
foreach(picture IN LISTS pictures)
  set(svg ${art_dir}/${picture})
  string(REGEX REPLACE "(\\.tinted)?\\.svg$" "" name ${picture})

  # The root's attributes decide which files a picture yields, so an edit has to configure again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
  file(READ ${svg} text)
  set(slice "")
  if(text MATCHES "data-slice=\"([^\"]*)\"")
    set(slice "${CMAKE_MATCH_1}")
    if(NOT slice MATCHES "^[0-9]+ [0-9]+ [0-9]+ [0-9]+$")
      message(FATAL_ERROR "art/${picture}: data-slice must be \"left top right bottom\" in whole units")
    endif()
  endif()

  if(picture MATCHES "\\.tinted\\.svg$")
    foreach(tint IN LISTS tints)
      add_sprite(${svg} ${name}/${tint} "${slice}" -DTINT=${tint_${tint}})
    endforeach()
  elseif(text MATCHES "data-frames=\"([^\"]*)\"")
    string(REGEX REPLACE "[^|]" "" separators "${CMAKE_MATCH_1}")
    string(LENGTH "${separators}" last_frame)
    foreach(frame RANGE ${last_frame})
      add_sprite(${svg} ${name}/${frame} "${slice}" -DFRAME=${frame})
    endforeach()
  else()
    add_sprite(${svg} ${name} "${slice}")
  endif()
endforeach()

# The game carries its own fonts, so text looks the same whatever else is installed.
foreach(font Mplus2-ExtraBold.otf NanumSquareRoundB.ttf NotoSans-Bold.ttf NotoSansArabic-Bold.ttf
             NotoSansDevanagari-Bold.ttf NotoSansThai-Bold.ttf NotoColorEmoji.ttf)
  string(MAKE_C_IDENTIFIER "VEXTORA_FONT_${font}" source)
  find_file(${source} ${font}
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/mplus truetype/nanum truetype/noto
    NO_DEFAULT_PATH)
  if(NOT ${source})
    message(FATAL_ERROR "The font ${font} is not installed. Install the font packages of packages.txt, "
                        "or give its path with -D${source}=FILE.")
  endif()
  add_custom_command(
    OUTPUT ${VEXTORA_ASSETS_DIR}/Fonts/${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${${source}} ${VEXTORA_ASSETS_DIR}/Fonts/${font}
    DEPENDS ${${source}}
    COMMENT "Copying ${font}"
    VERBATIM)
  list(APPEND asset_files ${VEXTORA_ASSETS_DIR}/Fonts/${font})
endforeach()

configure_file(${art_dir}/fonts.conf ${VEXTORA_ASSETS_DIR}/Fonts/fonts.conf COPYONLY)

add_custom_target(assets ALL DEPENDS ${asset_files})
