# talvex --script, run as the real program on the fixture designs.
add_test(NAME output.batch_script
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_script.sh $<TARGET_FILE:talvex> ${CMAKE_CURRENT_LIST_DIR})
# talvex --source1 and --source2 with korvun1 and korvun2 and with fake programs.
add_test(NAME output.batch_source
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_source.sh $<TARGET_FILE:talvex> ${CMAKE_CURRENT_LIST_DIR}
                 ${PROJECT_SOURCE_DIR}/examples/dialogs)
# talvex --resource with lemnaxr and korvunr and with fake programs.
add_test(NAME output.batch_resource
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_resource.sh $<TARGET_FILE:talvex> ${CMAKE_CURRENT_LIST_DIR})
# talvex --from-script: the round trip script -> design -> script of every fixture design.
add_test(NAME output.batch_from_script
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_from_script.sh $<TARGET_FILE:talvex> ${CMAKE_CURRENT_LIST_DIR})
