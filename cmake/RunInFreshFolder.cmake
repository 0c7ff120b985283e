# cmake -DFOLDER=dir -DPROGRAM=exe [-DEMULATOR=wine] -P RunInFreshFolder.cmake
# Empties FOLDER (made anew) and runs PROGRAM with FOLDER as its one argument
# (through EMULATOR, when given, for a program built for another system);
# fails when the program does.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "${FOLDER}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${rc}")
endif()
