# End-to-end tests: the real program in a tmux terminal. Each scenario runs
# with tmux's own TERM (tmux-256color) and again with xterm-256color, as many
# users have it inside tmux.
find_program(TMUX_PROGRAM tmux)
if(TMUX_PROGRAM)
  file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_e2e.sh)
  foreach(script ${e2e_scripts})
    get_filename_component(name ${script} NAME_WE)
    foreach(term tmux-256color xterm-256color)
      add_test(NAME e2e.${name}.${term} COMMAND bash ${script} $<TARGET_FILE:talvex>)
      set_tests_properties(e2e.${name}.${term} PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE ENVIRONMENT "E2E_TERM=${term}")
    endforeach()
  endforeach()
endif()
