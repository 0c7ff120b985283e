# cmake -DFOLDER=dir -DPROGRAM=exe -P RunInFreshFolder.cmake
# Empties FOLDER (made anew) and runs PROGRAM with FOLDER as its one argument;
# fails when the program does.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND "${PROGRAM}" "${FOLDER}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${rc}")
endif()
