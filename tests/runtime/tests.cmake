# The Pascal run-time units: checks in Pascal, and the stream exchange with
# the C++ classes (pascalexchange_test.cpp runs runtimecheck).
if(TALVEX_PASCAL)
  # -gh: the heap tracer fails the run on a block written past its end or
  # freed with the wrong size, and on a leak.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/runtime/pascal)
  talvex_pascal_program(pascal-runtimecheck ${CMAKE_CURRENT_LIST_DIR}/pascal/runtimecheck.pas
                        OUTPUT_DIR ${dir} UNIT_DIRS ${CMAKE_CURRENT_LIST_DIR}/pascal FLAGS -gh -gl -Cr -Sew)
  talvex_pascal_program(pascal-dialogcheck ${CMAKE_CURRENT_LIST_DIR}/pascal/dialogcheck.pas
                        OUTPUT_DIR ${dir} UNIT_DIRS ${CMAKE_CURRENT_LIST_DIR}/pascal FLAGS -gh -gl -Cr -Sew)
  add_test(NAME pascal.runtimecheck COMMAND ${pascal-runtimecheck_PROGRAM})
  add_test(NAME pascal.dialogcheck COMMAND ${pascal-dialogcheck_PROGRAM})
  if(TARGET test_runtime)
    target_compile_definitions(test_runtime PRIVATE TALVEX_PASCAL_RUNTIMECHECK="${pascal-runtimecheck_PROGRAM}")
    add_dependencies(test_runtime pascal-runtimecheck)
  endif()
else()
  add_test(NAME pascal.runtime COMMAND sh -c "echo \"Skipped: $1\"; exit 77" sh "${TALVEX_PASCAL_REASON}")
  set_tests_properties(pascal.runtime PROPERTIES SKIP_RETURN_CODE 77)
endif()
