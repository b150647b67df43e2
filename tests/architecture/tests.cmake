# The designer's folders include only their own headers and those of the
# folders below them.
add_test(NAME architecture.layers
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layers.sh ${PROJECT_SOURCE_DIR}/src)
