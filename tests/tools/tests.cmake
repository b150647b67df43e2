# Tests of the tools under tools/, one program per tool.

# The help compiler, run in-process.
file(GLOB_RECURSE helpc_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/helpc/*.cpp)
if(helpc_test_srcs AND TARGET talvex-helpc-core)
  add_executable(test_tools ${helpc_test_srcs})
  target_include_directories(test_tools PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(test_tools PRIVATE talvex-helpc-core GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_tools PRIVATE TALVEX_HELP_SOURCE_DIR="${PROJECT_SOURCE_DIR}/help")
  gtest_discover_tests(test_tools DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TALVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endif()

# The script reader and its model.
file(GLOB script_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/script/*.cpp)
if(script_test_srcs)
  add_executable(test_script ${script_test_srcs})
  target_include_directories(test_script PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(test_script PRIVATE talvex-script GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_script PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")
  gtest_discover_tests(test_script DISCOVERY_MODE PRE_TEST)
endif()

# The C++ conversion programs: the back end in-process, the programs' command
# line contract, and golden outputs.
file(GLOB korvun_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/korvun/*_test.cpp)
if(korvun_test_srcs)
  add_executable(test_korvun ${korvun_test_srcs})
  target_include_directories(test_korvun PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(test_korvun PRIVATE korvun-core GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_korvun PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}"
                             TALVEX_BUILD_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(test_korvun korvun1 korvun2)
  gtest_discover_tests(test_korvun DISCOVERY_MODE PRE_TEST)
endif()

# The code korvun1 and korvun2 write, compiled against our Turbo Vision and
# the run-time library: the designer writes the script of a fixture design
# (hand-written scripts stand in for the kinds it cannot write in C++ mode,
# the validators), the programs convert it at build time, and a driver builds
# the dialogs and compares their views with the script.
set(korvun_gen ${CMAKE_CURRENT_BINARY_DIR}/korvun_generated)
set(korvun_src ${CMAKE_CURRENT_LIST_DIR}/korvun)
file(MAKE_DIRECTORY ${korvun_gen})
set(korvun_outputs)
# Designs the designer writes the C++ script of, converted by korvun1. The
# design of clusters, list boxes, memos and scroll bars joins when its kinds
# are in the designer (its fixture comes with them).
set(korvun_designs LABELLED TEXTS)
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/output/designs/KINDS.DLG)
  list(APPEND korvun_designs KINDS)
endif()
foreach(design ${korvun_designs})
  set(dlg ${PROJECT_SOURCE_DIR}/tests/output/designs/${design}.DLG)
  add_custom_command(OUTPUT ${korvun_gen}/${design}.SCP
    COMMAND talvex --script ${dlg} --lang cpp -o ${korvun_gen}/${design}.SCP
    DEPENDS talvex ${dlg} COMMENT "Writing the script of ${design}.DLG")
  add_custom_command(OUTPUT ${korvun_gen}/${design}.SRC
    COMMAND korvun1 ${korvun_gen}/${design}.SCP ${korvun_gen}/${design}.SRC ${korvun_gen}/${design}.1.log
    DEPENDS korvun1 ${korvun_gen}/${design}.SCP COMMENT "korvun1 ${design}")
  list(APPEND korvun_outputs ${korvun_gen}/${design}.SRC)
endforeach()
# The hand-written script of every kind, converted by both programs.
set(allkinds ${korvun_src}/scripts/ALLKINDS.SCP)
add_custom_command(OUTPUT ${korvun_gen}/ALLKINDS.SRC
  COMMAND korvun1 ${allkinds} ${korvun_gen}/ALLKINDS.SRC ${korvun_gen}/ALLKINDS.1.log
  DEPENDS korvun1 ${allkinds} COMMENT "korvun1 ALLKINDS")
add_custom_command(OUTPUT ${korvun_gen}/ALLKINDS.CPP
  COMMAND korvun2 ${allkinds} ${korvun_gen}/ALLKINDS.CPP ${korvun_gen}/ALLKINDS.2.log
  DEPENDS korvun2 ${allkinds} COMMENT "korvun2 ALLKINDS")
list(APPEND korvun_outputs ${korvun_gen}/ALLKINDS.SRC ${korvun_gen}/ALLKINDS.CPP)

file(GLOB korvun_driver_srcs CONFIGURE_DEPENDS ${korvun_src}/generated/*.cpp)
add_executable(test_korvun_generated ${korvun_driver_srcs} ${korvun_outputs})
set_source_files_properties(${korvun_outputs} PROPERTIES HEADER_FILE_ONLY ON)
target_include_directories(test_korvun_generated PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${korvun_src} ${korvun_gen} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_korvun_generated PRIVATE talvex-runtime tv talvex-script GTest::gtest GTest::gtest_main)
target_compile_definitions(test_korvun_generated PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}"
                           KORVUN_GENERATED_DIR="${korvun_gen}")
if(KINDS IN_LIST korvun_designs)
  target_compile_definitions(test_korvun_generated PRIVATE KORVUN_KINDS_DESIGN=1)
endif()
# The generated code compiles without a warning.
file(GLOB korvun_generated_units CONFIGURE_DEPENDS ${korvun_src}/generated/generated_type*.cpp ${korvun_src}/generated/generated_designs.cpp)
set_source_files_properties(${korvun_generated_units} PROPERTIES COMPILE_OPTIONS "-Werror")
gtest_discover_tests(test_korvun_generated DISCOVERY_MODE PRE_TEST)

# The Pascal conversion programs.
include(${CMAKE_CURRENT_LIST_DIR}/lemnax/tests.cmake)

# The resource conversion programs lemnaxr and korvunr: run as the designer
# runs them, their files read back with our Turbo Vision and compared with
# the script view by view.
file(GLOB resource_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/resource/*_test.cpp)
if(resource_test_srcs)
  add_executable(test_resource ${resource_test_srcs} ${CMAKE_CURRENT_LIST_DIR}/korvun/generated/dialog_check.cpp)
  target_include_directories(test_resource PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_resource PRIVATE talvex-runtime tv talvex-script GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_resource PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}"
                             TALVEX_BUILD_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(test_resource lemnaxr korvunr)
  gtest_discover_tests(test_resource DISCOVERY_MODE PRE_TEST)
endif()
