# libUEMF (EMF records) has no CMake or pkg-config files: headers and library
# are looked up by name. Defines UEMF_FOUND and the imported target UEMF::UEMF.
find_path(UEMF_INCLUDE_DIR NAMES uemf.h)
find_library(UEMF_LIBRARY NAMES uemf libuemf)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(UEMF REQUIRED_VARS UEMF_LIBRARY UEMF_INCLUDE_DIR)
mark_as_advanced(UEMF_INCLUDE_DIR UEMF_LIBRARY)

if(UEMF_FOUND AND NOT TARGET UEMF::UEMF)
  add_library(UEMF::UEMF UNKNOWN IMPORTED)
  set_target_properties(UEMF::UEMF PROPERTIES
    IMPORTED_LOCATION "${UEMF_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${UEMF_INCLUDE_DIR}")
endif()
