# Draws the game's desktop icon; Desktop.cmake runs this as a script.
#   SVG     the picture, which may borrow shared parts like any other
#   OUT     the folder for `scalable.svg` and `<size>.png`
#   SIZES   the square sizes in pixels, separated by commas
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PasteParts.cmake)

file(READ ${SVG} text)
get_filename_component(folder ${SVG} DIRECTORY)
paste_shared_parts(text ${folder})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/pasted.svg "${text}")

# The installed SVG is flattened into plain paths, so that icon themes whose renderers know no styles, `use` or
# nested pictures draw it as the game does.
execute_process(COMMAND ${RSVG_CONVERT} --format svg ${OUT}/pasted.svg -o ${OUT}/scalable.svg COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "," ";" SIZES "${SIZES}")
foreach(size IN LISTS SIZES)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${OUT}/pasted.svg -o ${OUT}/${size}.png
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${OUT}/pasted.svg)
