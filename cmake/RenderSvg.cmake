# Renders one sprite; Assets.cmake runs this as a script.
#   SVG      the picture
#   SPRITE   the output's path, without an ending
#   SCRATCH  the same for the intermediate files
#   SLICE    the four nine-slice borders, or empty
#   TINT     "top,bottom,lip" colours, for a tinted picture
#   FRAME    an index into data-frames, for a picture with frames
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PasteParts.cmake)

file(READ ${SVG} text)

set(quality -lossless -z 3)
if(text MATCHES "data-quality=\"([0-9]+)\"")
  set(quality -q ${CMAKE_MATCH_1} -sharp_yuv)
endif()

get_filename_component(folder ${SVG} DIRECTORY)
paste_shared_parts(text ${folder})

if(DEFINED FRAME)
  string(REPEAT "[^|\"]*\\|" ${FRAME} earlier_frames)
  string(REGEX MATCH "data-frames=\"${earlier_frames}([^|\"]*)" found "${text}")
  string(REPLACE "@FRAME@" "${CMAKE_MATCH_1}" text "${text}")
endif()

if(TINT MATCHES "^(.+),(.+),(.+)$")
  string(REPLACE "@TOP@" ${CMAKE_MATCH_1} text "${text}")
  string(REPLACE "@BOTTOM@" ${CMAKE_MATCH_2} text "${text}")
  string(REPLACE "@LIP@" ${CMAKE_MATCH_3} text "${text}")
endif()

get_filename_component(sprite_folder ${SPRITE} DIRECTORY)
file(MAKE_DIRECTORY ${sprite_folder})
file(WRITE ${SCRATCH}.svg "${text}")
execute_process(COMMAND ${RSVG_CONVERT} ${SCRATCH}.svg -o ${SCRATCH}.png COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CWEBP} -quiet ${quality} ${SCRATCH}.png -o ${SPRITE}.webp COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${SCRATCH}.svg ${SCRATCH}.png)

if(SLICE)
  file(WRITE ${SPRITE}.slice "${SLICE}\n")
else()
  file(REMOVE ${SPRITE}.slice)
endif()
