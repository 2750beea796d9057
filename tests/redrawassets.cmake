# Runs the drawing program into an empty folder and compares what it writes, file by file and
# byte for byte, with the committed assets: the same files, the same bytes.
# Expects DRAW (the drawing program), OUTPUT (a scratch folder) and ASSETS (the assets folder).
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${DRAW}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The drawing program failed: ${result}")
endif()

file(GLOB drawn RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB committed RELATIVE "${ASSETS}" "${ASSETS}/*")
list(REMOVE_ITEM committed CMakeLists.txt)
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "Drawn: ${drawn}\nCommitted: ${committed}")
endif()

foreach(name IN LISTS drawn)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${ASSETS}/${name}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(SEND_ERROR "${name} differs from what the drawing program draws")
    endif()
endforeach()
