# End-to-end tests: the real program in a tmux terminal. Each scenario runs
# with tmux's own TERM (tmux-256color) and again with xterm-256color, as many
# users have it inside tmux; a scenario that sets E2E_TERM itself runs once.
find_program(TMUX_PROGRAM tmux)
if(TMUX_PROGRAM)
  file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_e2e.sh)
  foreach(script ${e2e_scripts})
    get_filename_component(name ${script} NAME_WE)
    file(STRINGS ${script} own_term REGEX "^E2E_TERM=")
    if(own_term)
      set(terms own)  # the scenario picks its terminal
    else()
      set(terms tmux-256color xterm-256color)
    endif()
    foreach(term ${terms})
      add_test(NAME e2e.${name}.${term} COMMAND bash ${script} $<TARGET_FILE:talvex>)
      set_tests_properties(e2e.${name}.${term} PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)
      if(NOT term STREQUAL "own")
        set_tests_properties(e2e.${name}.${term} PROPERTIES ENVIRONMENT "E2E_TERM=${term}")
      endif()
    endforeach()
  endforeach()
endif()
