# The program's version, taken from the project's VERSION alone: the four numbers of the version
# record ("1,0,0,0") and the version as the program gives it, the major number and the minor in
# two digits ("1.00").
set(PROGRAM_VERSION_NUMBERS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
string(LENGTH "${PROJECT_VERSION_MINOR}" minorDigits)
if(minorDigits EQUAL 1)
    set(PROGRAM_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(PROGRAM_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
