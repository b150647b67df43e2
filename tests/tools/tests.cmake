# Tests of the tools under tools/ (the help compiler for now), run in-process.
file(GLOB_RECURSE tools_test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(tools_test_srcs AND TARGET talvex-helpc-core)
  add_executable(test_tools ${tools_test_srcs})
  target_include_directories(test_tools PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(test_tools PRIVATE talvex-helpc-core GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_tools PRIVATE TALVEX_HELP_SOURCE_DIR="${PROJECT_SOURCE_DIR}/help")
  gtest_discover_tests(test_tools DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TALVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endif()
