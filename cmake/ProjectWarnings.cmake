# Warnings that every target of the project builds with, as errors.
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wold-style-cast -Wcast-align -Wnull-dereference -Wdouble-promotion
    -Werror)
endfunction()
