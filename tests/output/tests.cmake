# talvex --script, run as the real program on the fixture designs.
add_test(NAME output.batch_script
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_script.sh $<TARGET_FILE:talvex> ${CMAKE_CURRENT_LIST_DIR})
