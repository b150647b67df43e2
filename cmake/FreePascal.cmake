# Free Pascal for the Pascal run-time units and the programs that use them.
#
# Free Vision is not taken from an installed package: it is compiled from the
# Free Pascal sources (the fpc-source package) into the build tree, and the
# compiler runs with -n so that no system configuration can put another Free
# Vision on the unit path. Only the compiler's run-time library directories,
# our Free Vision and our units are searched.
#
# Sets:
#   TALVEX_PASCAL          ON when Pascal programs can be built
#   TALVEX_PASCAL_REASON   why not, when TALVEX_PASCAL is OFF
#   TALVEX_FPC_FLAGS       -n and the compiler's run-time library directories
#   TALVEX_FV_DIR          Free Vision's compiled units (build/pascal/fv)
#   TALVEX_PASCAL_UNIT_DIR our run-time units (build/pascal/units)
#   TALVEX_FPC_CONFIG      an options file with all unit directories
# Provides talvex_pascal_program() (below).

set(TALVEX_PASCAL OFF)
set(TALVEX_PASCAL_REASON "")

# The Free Vision units generated dialogs use, and those they pull in. All of
# them must be in the sources: a missing one turns the Pascal build off as a
# whole (with a message naming it) rather than failing half-way.
set(TALVEX_FV_UNITS fvconsts fvcommon sysmsg drivers views validate histlist dialogs msgbox menus
    app stddlg editors memory)

find_program(FPC_EXECUTABLE fpc)
set(TALVEX_FV_SOURCE_DIR "" CACHE PATH
    "Free Vision sources (packages/fv/src of the Free Pascal sources); found from the compiler's version when empty")

function(_talvex_fpc_query option out)
  execute_process(COMMAND ${FPC_EXECUTABLE} ${option} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(NOT FPC_EXECUTABLE)
  set(TALVEX_PASCAL_REASON "the Free Pascal compiler (fpc) was not found; `make test` installs it as root")
else()
  _talvex_fpc_query(-iV FPC_VERSION)
  _talvex_fpc_query(-iTP FPC_TARGET_CPU)
  _talvex_fpc_query(-iTO FPC_TARGET_OS)
  _talvex_fpc_query(-PB FPC_BACKEND)
  set(FPC_TARGET "${FPC_TARGET_CPU}-${FPC_TARGET_OS}")

  # The run-time library lies beside the real compiler binary (ppcx64 ...):
  # <dir>/units/<cpu>-<os>/rtl. Debian and upstream installs both keep that.
  set(FPC_UNITS_ROOT "")
  if(FPC_BACKEND)
    get_filename_component(backend_real "${FPC_BACKEND}" REALPATH)
    get_filename_component(backend_dir "${backend_real}" DIRECTORY)
    if(EXISTS "${backend_dir}/units/${FPC_TARGET}/rtl/system.ppu")
      set(FPC_UNITS_ROOT "${backend_dir}/units/${FPC_TARGET}")
    endif()
  endif()
  if(NOT FPC_UNITS_ROOT)
    file(GLOB candidates /usr/lib/*/fpc/${FPC_VERSION}/units/${FPC_TARGET}
         /usr/lib/fpc/${FPC_VERSION}/units/${FPC_TARGET} /usr/local/lib/fpc/${FPC_VERSION}/units/${FPC_TARGET})
    foreach(c ${candidates})
      if(EXISTS "${c}/rtl/system.ppu")
        set(FPC_UNITS_ROOT "${c}")
        break()
      endif()
    endforeach()
  endif()

  if(NOT TALVEX_FV_SOURCE_DIR)
    foreach(root /usr/share/fpcsrc /usr/local/share/fpcsrc)
      if(EXISTS "${root}/${FPC_VERSION}/packages/fv/src")
        set(fv_found "${root}/${FPC_VERSION}/packages/fv/src")
        break()
      endif()
    endforeach()
  else()
    set(fv_found "${TALVEX_FV_SOURCE_DIR}")
  endif()

  if(NOT FPC_VERSION OR NOT FPC_UNITS_ROOT)
    set(TALVEX_PASCAL_REASON "the run-time library of ${FPC_EXECUTABLE} (version '${FPC_VERSION}', target ${FPC_TARGET}) was not found")
  elseif(NOT fv_found)
    set(TALVEX_PASCAL_REASON "no Free Vision sources for Free Pascal ${FPC_VERSION} in /usr/share/fpcsrc/${FPC_VERSION}/packages/fv/src (package fpc-source; or set TALVEX_FV_SOURCE_DIR)")
  else()
    set(missing "")
    foreach(u ${TALVEX_FV_UNITS})
      if(NOT EXISTS "${fv_found}/${u}.pas")
        list(APPEND missing ${u}.pas)
      endif()
    endforeach()
    if(missing)
      list(JOIN missing ", " missing)
      set(TALVEX_PASCAL_REASON "the Free Vision sources in ${fv_found} lack ${missing}")
    else()
      set(TALVEX_PASCAL ON)
      set(TALVEX_FV_SOURCES "${fv_found}")
    endif()
  endif()
endif()

if(TALVEX_PASCAL)
  # Where src/runtime/pascal builds Free Vision, our units and the options
  # file (fpc -n @${TALVEX_FPC_CONFIG} program.pas) that finds them.
  set(TALVEX_PASCAL_DIR "${CMAKE_BINARY_DIR}/pascal")
  set(TALVEX_FV_DIR "${TALVEX_PASCAL_DIR}/fv")
  set(TALVEX_PASCAL_UNIT_DIR "${TALVEX_PASCAL_DIR}/units")
  set(TALVEX_FPC_CONFIG "${TALVEX_PASCAL_DIR}/fpc.cfg")
  file(GLOB TALVEX_PASCAL_RUNTIME_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/runtime/pascal/*.pas")
  set(TALVEX_PASCAL_RUNTIME_STAMP)
  foreach(src ${TALVEX_PASCAL_RUNTIME_SOURCES})
    get_filename_component(u "${src}" NAME_WE)
    list(APPEND TALVEX_PASCAL_RUNTIME_STAMP "${TALVEX_PASCAL_UNIT_DIR}/${u}.ppu")
  endforeach()

  set(TALVEX_FPC_FLAGS -n)
  foreach(d rtl rtl-objpas rtl-extra rtl-console rtl-unicode)
    if(EXISTS "${FPC_UNITS_ROOT}/${d}")
      list(APPEND TALVEX_FPC_FLAGS "-Fu${FPC_UNITS_ROOT}/${d}")
    endif()
  endforeach()
  message(STATUS "Free Pascal ${FPC_VERSION}: Free Vision from ${TALVEX_FV_SOURCES}")
else()
  message(STATUS "Pascal run-time units and their tests are not built: ${TALVEX_PASCAL_REASON}")
endif()

# talvex_pascal_program(<target> <source.pas> [OUTPUT_DIR dir] [UNIT_DIRS dir...]
#                       [FLAGS opt...] [DEPENDS file...])
#
# Compiles a Pascal program against Free Vision built from the sources and
# our run-time units. Units the program uses from UNIT_DIRS (a generated
# dialog unit, say) are compiled with it. The executable (named after the
# source) goes to OUTPUT_DIR, by default the current binary directory; its
# path is returned in <target>_PROGRAM.
function(talvex_pascal_program target source)
  cmake_parse_arguments(P "" "OUTPUT_DIR" "UNIT_DIRS;FLAGS;DEPENDS" ${ARGN})
  get_filename_component(name "${source}" NAME_WE)
  string(TOLOWER "${name}" name)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}")
  if(P_OUTPUT_DIR)
    set(out_dir "${P_OUTPUT_DIR}")
  endif()
  set(obj_dir "${out_dir}/${target}.units")
  set(unit_flags)
  set(unit_sources)
  foreach(d ${P_UNIT_DIRS})
    list(APPEND unit_flags "-Fu${d}")
    file(GLOB s CONFIGURE_DEPENDS "${d}/*.pas" "${d}/*.pp" "${d}/*.inc")
    list(APPEND unit_sources ${s})
  endforeach()
  add_custom_command(
    OUTPUT "${out_dir}/${name}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}" "${obj_dir}"
    COMMAND ${FPC_EXECUTABLE} -n @${TALVEX_FPC_CONFIG} ${unit_flags} ${P_FLAGS} -FU${obj_dir} -FE${out_dir}
            -o${name} "${source}"
    DEPENDS "${source}" ${unit_sources} ${P_DEPENDS} talvex-pascal-runtime ${TALVEX_PASCAL_RUNTIME_STAMP}
    COMMENT "Compiling Pascal program ${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${out_dir}/${name}")
  set(${target}_PROGRAM "${out_dir}/${name}" PARENT_SCOPE)
endfunction()
