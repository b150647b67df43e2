# talvex_add_dialogs(TARGET LANG cpp DESIGNS a.DLG b.DLG ...)
#
# Turns Talvex designs into type 2 C++ sources at build time, with
# `talvex --source2 DESIGN -o OUT --lang cpp`, again whenever a design
# changes. Each design DIR/NAME.DLG becomes NAME.CPP in the target's binary
# directory (talvex_dialogs/), which goes on the target's include path: a
# source of the target includes "NAME.CPP" where it uses the dialog class.
# The target is linked with the Talvex run-time library and Turbo Vision.
#
# TALVEX_EXECUTABLE names the designer; Talvex::runtime is the library
# (both set by TalvexConfig.cmake).
function(talvex_add_dialogs target)
  cmake_parse_arguments(TAD "" "LANG" "DESIGNS" ${ARGN})
  if(NOT TAD_LANG)
    set(TAD_LANG cpp)
  endif()
  if(NOT TAD_LANG STREQUAL "cpp")
    message(FATAL_ERROR "talvex_add_dialogs: LANG ${TAD_LANG}: only cpp sources build with CMake")
  endif()
  if(NOT TAD_DESIGNS)
    message(FATAL_ERROR "talvex_add_dialogs: no DESIGNS given")
  endif()
  if(NOT TALVEX_EXECUTABLE)
    message(FATAL_ERROR "talvex_add_dialogs: TALVEX_EXECUTABLE is not set (find_package(Talvex))")
  endif()
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/talvex_dialogs)
  file(MAKE_DIRECTORY ${outdir})
  set(outputs)
  foreach(design ${TAD_DESIGNS})
    get_filename_component(path ${design} ABSOLUTE)
    get_filename_component(name ${design} NAME_WE)
    set(out ${outdir}/${name}.CPP)
    add_custom_command(OUTPUT ${out}
      COMMAND ${TALVEX_EXECUTABLE} --source2 ${path} -o ${out} --lang ${TAD_LANG}
      DEPENDS ${path} ${TALVEX_EXECUTABLE}
      COMMENT "Talvex: ${name}.DLG -> ${name}.CPP"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  # Compiled where they are included, so that the dialog class is known there.
  set_source_files_properties(${outputs} PROPERTIES HEADER_FILE_ONLY ON GENERATED ON)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PRIVATE ${outdir})
  target_link_libraries(${target} PRIVATE Talvex::runtime)
endfunction()
