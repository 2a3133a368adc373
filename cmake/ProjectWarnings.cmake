# Warnings that every target of the project builds with; errors under
# FIXEDPOINT_WARNINGS_AS_ERRORS, which is on where this is the top-level project.
set(project_warning_options
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wold-style-cast -Wcast-align -Wnull-dereference -Wdouble-promotion)
if(FIXEDPOINT_WARNINGS_AS_ERRORS)
  list(APPEND project_warning_options -Werror)
endif()

function(project_warnings target)
  target_compile_options(${target} PRIVATE ${project_warning_options})
endfunction()
