# Renders one sprite; Assets.cmake runs this as a script.
#   SVG      the picture
#   SPRITE   the output's path, without an ending
#   SCRATCH  the same for the intermediate files
#   SLICE    the four nine-slice borders, or empty
#   TINT     "top,bottom,lip" colours, for a tinted picture
#   FRAME    an index into data-frames, for a picture with frames
cmake_minimum_required(VERSION 3.25)

file(READ ${SVG} text)

set(quality -lossless -z 3)
if(text MATCHES "data-quality=\"([0-9]+)\"")
  set(quality -q ${CMAKE_MATCH_1} -sharp_yuv)
endif()

# Shared parts are pasted in, because rsvg-convert loses the gradients of a shape taken from another file.
get_filename_component(folder ${SVG} DIRECTORY)
while(text MATCHES "[\"(]([./]*_[A-Za-z0-9_-]+\\.svg)#")
  set(parts_file ${CMAKE_MATCH_1})
  file(READ ${folder}/${parts_file} parts)
  string(FIND "${text}" "</svg>" end REVERSE)
  string(SUBSTRING "${text}" 0 ${end} text)
  string(REPLACE "${parts_file}#" "#" text "${text}<defs>${parts}</defs></svg>")
endwhile()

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
