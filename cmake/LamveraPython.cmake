# Python for the tests that run scripts; a test whose interpreter is missing is
# not registered (and says so at configure time).
#   Python3::Interpreter  any Python 3 (FindPython3), for scripts that need only
#                         the standard library;
#   LAMVERA_PYTHON_DOCX   the first python3 that can import python-docx, or
#                         false. The python3 first on PATH may be another
#                         interpreter that does not see the system's modules.
find_package(Python3 COMPONENTS Interpreter QUIET)

function(lamvera_python_imports_docx result candidate)
  execute_process(COMMAND "${candidate}" -c "import docx" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

find_program(LAMVERA_PYTHON_DOCX NAMES python3 python NAMES_PER_DIR
             VALIDATOR lamvera_python_imports_docx
             DOC "Python 3 interpreter that can import python-docx")
if(NOT LAMVERA_PYTHON_DOCX)
  message(STATUS "No Python with python-docx: the .docx reader tests are left out")
endif()
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "No Python 3: the tests that run Python scripts are left out")
endif()
