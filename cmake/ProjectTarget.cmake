# Settings every target of the project shares: warnings, and no silent const char* to QString
# conversion, so that a Russian caption can only reach Qt as a UTF-16 literal.
function(project_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# The program's own libraries and executable hold no QObject: without moc and uic their sources
# compile side by side instead of each library after the ones it links.
function(program_target_settings target)
    project_target_settings(${target})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()
