# Pictures rendered at build time from our vector sources (rsvg-convert of Debian's librsvg2-bin;
# icotool of icoutils packs icons).

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# quilo_render_svg(OUTPUT png SOURCE svg WIDTH w HEIGHT h [COLORS NAME=#RRGGBB ...])
# Renders SOURCE at WIDTH x HEIGHT; each @NAME@ of the source becomes its colour first.
function(quilo_render_svg)
  cmake_parse_arguments(ARG "" "OUTPUT;SOURCE;WIDTH;HEIGHT" "COLORS" ${ARGN})
  set(svg ${ARG_SOURCE})
  if(ARG_COLORS)
    file(READ ${ARG_SOURCE} text)
    foreach(pair IN LISTS ARG_COLORS)
      string(REPLACE "=" ";" pair "${pair}")
      list(GET pair 0 name)
      list(GET pair 1 colour)
      string(REPLACE "@${name}@" "${colour}" text "${text}")
    endforeach()
    set(svg ${ARG_OUTPUT}.svg)
    file(CONFIGURE OUTPUT ${svg} CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_SOURCE})
  endif()
  add_custom_command(OUTPUT ${ARG_OUTPUT}
                     COMMAND ${RSVG_CONVERT} -w ${ARG_WIDTH} -h ${ARG_HEIGHT} -o ${ARG_OUTPUT} ${svg}
                     DEPENDS ${svg} VERBATIM)
endfunction()

# quilo_make_icon(OUTPUT ico SOURCE svg SIZES 16 20 ...): one picture a size, the largest kept as PNG.
function(quilo_make_icon)
  cmake_parse_arguments(ARG "" "OUTPUT;SOURCE" "SIZES" ${ARGN})
  set(pngs)
  foreach(size IN LISTS ARG_SIZES)
    set(png ${ARG_OUTPUT}-${size}.png)
    quilo_render_svg(OUTPUT ${png} SOURCE ${ARG_SOURCE} WIDTH ${size} HEIGHT ${size})
    if(size GREATER_EQUAL 256)
      list(APPEND pngs --raw=${png})
    else()
      list(APPEND pngs ${png})
    endif()
    list(APPEND files ${png})
  endforeach()
  add_custom_command(OUTPUT ${ARG_OUTPUT} COMMAND ${ICOTOOL} -c -o ${ARG_OUTPUT} ${pngs} DEPENDS ${files} VERBATIM)
endfunction()

# quilo_skin_value(VAR ini SECTION KEY): the value of KEY in [SECTION] of a skin description.
function(quilo_skin_value var ini section key)
  file(STRINGS ${ini} lines)
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[(.*)\\]$")
      set(current ${CMAKE_MATCH_1})
    elseif(current STREQUAL section AND line MATCHES "^${key}=(.*)$")
      set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${ini}: no ${key} in [${section}]")
endfunction()
