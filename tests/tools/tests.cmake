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
add_custom_command(OUTPUT ${korvun_gen}/LABELLED.SCP
  COMMAND talvex --script ${PROJECT_SOURCE_DIR}/tests/output/designs/LABELLED.DLG --lang cpp -o ${korvun_gen}/LABELLED.SCP
  DEPENDS talvex ${PROJECT_SOURCE_DIR}/tests/output/designs/LABELLED.DLG
  COMMENT "Writing the script of LABELLED.DLG")
set(korvun_outputs)
foreach(pair "ALLKINDS|${korvun_src}/scripts/ALLKINDS.SCP" "LABELLED|${korvun_gen}/LABELLED.SCP")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 scp)
  add_custom_command(OUTPUT ${korvun_gen}/${name}.SRC
    COMMAND korvun1 ${scp} ${korvun_gen}/${name}.SRC ${korvun_gen}/${name}.1.log
    DEPENDS korvun1 ${scp} COMMENT "korvun1 ${name}")
  list(APPEND korvun_outputs ${korvun_gen}/${name}.SRC)
endforeach()
add_custom_command(OUTPUT ${korvun_gen}/ALLKINDS.CPP
  COMMAND korvun2 ${korvun_src}/scripts/ALLKINDS.SCP ${korvun_gen}/ALLKINDS.CPP ${korvun_gen}/ALLKINDS.2.log
  DEPENDS korvun2 ${korvun_src}/scripts/ALLKINDS.SCP COMMENT "korvun2 ALLKINDS")
list(APPEND korvun_outputs ${korvun_gen}/ALLKINDS.CPP)

file(GLOB korvun_driver_srcs CONFIGURE_DEPENDS ${korvun_src}/generated/*.cpp)
add_executable(test_korvun_generated ${korvun_driver_srcs} ${korvun_outputs})
set_source_files_properties(${korvun_outputs} PROPERTIES HEADER_FILE_ONLY ON)
target_include_directories(test_korvun_generated PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${korvun_src} ${korvun_gen} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_korvun_generated PRIVATE talvex-runtime tv talvex-script GTest::gtest GTest::gtest_main)
target_compile_definitions(test_korvun_generated PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}"
                           KORVUN_GENERATED_DIR="${korvun_gen}")
# The generated code compiles without a warning.
file(GLOB korvun_generated_units CONFIGURE_DEPENDS ${korvun_src}/generated/generated_*.cpp)
set_source_files_properties(${korvun_generated_units} PROPERTIES COMPILE_OPTIONS "-Werror")
gtest_discover_tests(test_korvun_generated DISCOVERY_MODE PRE_TEST)
