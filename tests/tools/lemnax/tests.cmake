# Tests of the Pascal conversion programs lemnax1 and lemnax2 (included by
# tests/tools/tests.cmake).

# The back end in-process, the programs' command-line contract, golden outputs.
file(GLOB lemnax_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(test_lemnax ${lemnax_test_srcs})
target_include_directories(test_lemnax PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(test_lemnax PRIVATE lemnax-core GTest::gtest GTest::gtest_main)
target_compile_definitions(test_lemnax PRIVATE TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/.."
                           TALVEX_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(test_lemnax lemnax1 lemnax2)
gtest_discover_tests(test_lemnax DISCOVERY_MODE PRE_TEST)

# The Pascal lemnax1 and lemnax2 write, compiled with Free Pascal against Free
# Vision built from the sources and our run-time units (warnings are errors):
# the designer writes the Pascal script of fixture designs, lemnax1 converts
# them; a hand-written script of every kind and validator goes through both
# programs. Small Pascal drivers build the dialogs and write their views
# (pascal/viewdump.pas); test_lemnax_generated compares them with the scripts.
if(NOT TALVEX_PASCAL)
  add_test(NAME lemnax.generated COMMAND sh -c "echo \"Skipped: $1\"; exit 77" sh "${TALVEX_PASCAL_REASON}")
  set_tests_properties(lemnax.generated PROPERTIES SKIP_RETURN_CODE 77)
  return()
endif()

set(lemnax_gen ${CMAKE_CURRENT_BINARY_DIR}/lemnax_generated)
set(lemnax_src ${CMAKE_CURRENT_LIST_DIR})
file(MAKE_DIRECTORY ${lemnax_gen})
set(lemnax_drivers)

# talvex --script writes the design's Pascal script, lemnax1 converts it, a driver builds it.
set(lemnax_designs LABELLED TEXTS)
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/output/designs/KINDS.DLG)
  list(APPEND lemnax_designs KINDS)
endif()
foreach(design ${lemnax_designs})
  set(dlg ${PROJECT_SOURCE_DIR}/tests/output/designs/${design}.DLG)
  add_custom_command(OUTPUT ${lemnax_gen}/${design}.SCP
    COMMAND talvex --script ${dlg} --lang pascal -o ${lemnax_gen}/${design}.SCP
    DEPENDS talvex ${dlg} COMMENT "Writing the Pascal script of ${design}.DLG")
  add_custom_command(OUTPUT ${lemnax_gen}/${design}.SRC
    COMMAND lemnax1 ${lemnax_gen}/${design}.SCP ${lemnax_gen}/${design}.SRC ${lemnax_gen}/${design}.1.log
    DEPENDS lemnax1 ${lemnax_gen}/${design}.SCP COMMENT "lemnax1 ${design}")
  string(TOLOWER ${design} driver)
  list(APPEND lemnax_drivers "${driver}1:${lemnax_gen}/${design}.SRC")
endforeach()

# The hand-written script of every kind, through both programs.
set(allkinds ${lemnax_src}/scripts/ALLKINDS.SCP)
add_custom_command(OUTPUT ${lemnax_gen}/ALLKINDS.SRC
  COMMAND lemnax1 ${allkinds} ${lemnax_gen}/ALLKINDS.SRC ${lemnax_gen}/ALLKINDS.1.log
  DEPENDS lemnax1 ${allkinds} COMMENT "lemnax1 ALLKINDS")
add_custom_command(OUTPUT ${lemnax_gen}/ALLKINDS.PAS
  COMMAND lemnax2 ${allkinds} ${lemnax_gen}/ALLKINDS.PAS ${lemnax_gen}/ALLKINDS.2.log
  DEPENDS lemnax2 ${allkinds} COMMENT "lemnax2 ALLKINDS")
list(APPEND lemnax_drivers "allkinds1:${lemnax_gen}/ALLKINDS.SRC" "allkinds2:${lemnax_gen}/ALLKINDS.PAS")

set(lemnax_driver_targets)
set(lemnax_driver_defs)
foreach(entry ${lemnax_drivers})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 driver)
  list(GET parts 1 generated)
  talvex_pascal_program(lemnax-${driver} ${lemnax_src}/pascal/${driver}.pas OUTPUT_DIR ${lemnax_gen}/bin
                        UNIT_DIRS ${lemnax_src}/pascal FLAGS -vw -Sew -Fi${lemnax_gen} -Fu${lemnax_gen}
                        DEPENDS ${generated})
  list(APPEND lemnax_driver_targets lemnax-${driver})
  string(TOUPPER ${driver} DRIVER)
  list(APPEND lemnax_driver_defs LEMNAX_DRIVER_${DRIVER}="${lemnax-${driver}_PROGRAM}")
endforeach()

file(GLOB lemnax_generated_srcs CONFIGURE_DEPENDS ${lemnax_src}/generated/*.cpp)
add_executable(test_lemnax_generated ${lemnax_generated_srcs})
target_include_directories(test_lemnax_generated PRIVATE ${lemnax_src})
target_link_libraries(test_lemnax_generated PRIVATE talvex-script GTest::gtest GTest::gtest_main)
target_compile_definitions(test_lemnax_generated PRIVATE ${lemnax_driver_defs}
                           TALVEX_TOOLS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/.." LEMNAX_GENERATED_DIR="${lemnax_gen}")
add_dependencies(test_lemnax_generated ${lemnax_driver_targets})
gtest_discover_tests(test_lemnax_generated DISCOVERY_MODE PRE_TEST)
