# The example project under examples/dialogs, configured against the designer
# installed into a directory of its own and built with talvex_add_dialogs.
# Not in sanitizer builds: the example is built with the plain compiler
# flags a user has, which cannot link libraries built for the sanitizers.
if(NOT TALVEX_SANITIZE AND NOT TALVEX_FUZZ)
  add_test(NAME examples.dialogs_project
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dialogs_project.sh ${PROJECT_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR}/examples/dialogs)
  set_tests_properties(examples.dialogs_project PROPERTIES TIMEOUT 300)
endif()
