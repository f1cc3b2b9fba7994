include_guard(GLOBAL)

# zet_bake_svg(TARGET name SOURCES a.svg b.svg ...)
# Bakes SVG art sources to PNG at build time with rsvg-convert. Each source under assets/art/ becomes
# ${ZET_BAKED_DIR}/<its path below assets/art, with .png for .svg>, so "assets/art/debug/circle.svg" is
# loaded as the sprite "debug/circle". One custom command per file: only a changed source is baked again.
# `name` is a target that builds them all; make every target that reads the images depend on it.
function(zet_bake_svg)
  cmake_parse_arguments(ARG "" "TARGET" "SOURCES" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_SOURCES)
    message(FATAL_ERROR "zet_bake_svg needs TARGET and SOURCES")
  endif()
  set(art_root ${CMAKE_SOURCE_DIR}/assets/art)
  set(outputs)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source_path ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${art_root} ${source_path})
    if(relative MATCHES "^\\.\\./")
      message(FATAL_ERROR "zet_bake_svg: ${source} is not under assets/art/")
    endif()
    string(REGEX REPLACE "\\.svg$" ".png" relative_png ${relative})
    set(output ${ZET_BAKED_DIR}/${relative_png})
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${RSVG_CONVERT} --output=${output} ${source_path}
      DEPENDS ${source_path}
      COMMENT "Baking ${relative}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
endfunction()
