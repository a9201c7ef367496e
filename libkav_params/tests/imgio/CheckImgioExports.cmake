# Checks that the shared library exports the parameter-tag calls that the
# program and other libtiff users in the process import.
# Usage: cmake -DLIBRARY=<path to libkav_params.so> -P CheckImgioExports.cmake
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

set(required
  "kav::readKavParameters(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, unsigned int)"
  "kav::writeKavParameters(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, unsigned int)"
  "augment_libtiff_with_custom_tags()")
foreach(symbol IN LISTS required)
  string(FIND "${symbols}" " ${symbol}\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "not exported: ${symbol}")
  endif()
endforeach()

# The file access and file-type helpers stay inside the library.
foreach(hidden "kav::imgio::detail::TiffHandler" "kav::imgio::IsTiff")
  string(FIND "${symbols}" "${hidden}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "exported although internal: ${hidden}")
  endif()
endforeach()
message(STATUS "parameter-tag calls are exported")
