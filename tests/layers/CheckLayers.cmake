# The core (every folder of src/ but the ui/ folders, controls/, cli/ and the help viewer) builds
# without widgets: none of its files may include a header of those folders. And the application
# (app/) and the command line (cli/) sit on top: no other folder includes their headers. Run with
# cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake; it names every include that breaks a rule.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No source files under ${SOURCE_DIR}")
endif()
set(broken "")
foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        if(NOT file MATCHES "^(app|cli)/" AND header MATCHES "^(app|cli)/")
            string(APPEND broken "\n  ${file} includes ${header}, of a folder above it")
        elseif(NOT (file MATCHES "(^|/)ui/" OR file MATCHES "^(controls|cli|app/help)/") AND
               (header MATCHES "(^|/)ui/" OR header MATCHES "^(controls|cli|app/help)/"))
            string(APPEND broken "\n  ${file} includes ${header}")
        endif()
    endforeach()
endforeach()
if(broken)
    message(FATAL_ERROR "Includes across the layers:${broken}")
endif()
message(STATUS "${count} files of src/ read: the core includes no widget code, no folder the application's")
