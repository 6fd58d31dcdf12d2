# Pastes the shared parts that a picture borrows (`_parts.svg#id`, `../_props.svg#id`) into its own text, because
# rsvg-convert loses the gradients of a shape taken from another file. `folder` is the picture's folder.
function(paste_shared_parts text_var folder)
  set(text "${${text_var}}")
  while(text MATCHES "[\"(]([./]*_[A-Za-z0-9_-]+\\.svg)#")
    set(parts_file ${CMAKE_MATCH_1})
    file(READ ${folder}/${parts_file} parts)
    string(FIND "${text}" "</svg>" end REVERSE)
    string(SUBSTRING "${text}" 0 ${end} text)
    string(REPLACE "${parts_file}#" "#" text "${text}<defs>${parts}</defs></svg>")
  endwhile()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()
