# The Talvex package as installed: the designer (TALVEX_EXECUTABLE), its
# run-time library with our Turbo Vision (Talvex::runtime, static) and the
# talvex_add_dialogs function (TalvexDialogs.cmake).
get_filename_component(_talvex_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(TALVEX_EXECUTABLE "${_talvex_prefix}/bin/talvex")

if(NOT TARGET Talvex::runtime)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TALVEX_NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
  # Each library uses the ones after it.
  set(_talvex_libs talvex-runtime tv_controls tv_views tv_objects tv_platform tv_base)
  set(_talvex_previous)
  foreach(_lib IN LISTS _talvex_libs)
    add_library(Talvex::${_lib} STATIC IMPORTED)
    set_target_properties(Talvex::${_lib} PROPERTIES
      IMPORTED_LOCATION "${_talvex_prefix}/lib/lib${_lib}.a"
      INTERFACE_INCLUDE_DIRECTORIES "${_talvex_prefix}/include")
    if(_talvex_previous)
      set_property(TARGET Talvex::${_talvex_previous} APPEND PROPERTY INTERFACE_LINK_LIBRARIES Talvex::${_lib})
    endif()
    set(_talvex_previous ${_lib})
  endforeach()
  set_property(TARGET Talvex::tv_platform APPEND PROPERTY INTERFACE_LINK_LIBRARIES PkgConfig::TALVEX_NCURSESW)
  add_library(Talvex::runtime INTERFACE IMPORTED)
  set_property(TARGET Talvex::runtime PROPERTY INTERFACE_LINK_LIBRARIES Talvex::talvex-runtime)
  set_property(TARGET Talvex::runtime PROPERTY INTERFACE_COMPILE_FEATURES cxx_std_20)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/TalvexDialogs.cmake")
