# Checks the dynamic symbol table of the shared library: the symbols the program
# imports must be exported, and file-local helpers must not be.
# Usage: cmake -DLIBRARY=<path to libkav_params.so> -P CheckExports.cmake
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

set(required
  "kav::text::FormatStream::FormatStream(char const*)"
  "kav::text::FormatStream::add(kav::text::FastString<char> const&) const"
  "kav::text::FormatStream::string() const"
  "kav::text::FormatStream::~FormatStream()"
  "str::format(char const*, ...)"
  "str::casecompare(char const*, char const*)")
foreach(symbol IN LISTS required)
  string(FIND "${symbols}" " ${symbol}\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "not exported: ${symbol}")
  endif()
endforeach()

string(FIND "${symbols}" "(anonymous namespace)" hidden)
if(NOT hidden EQUAL -1)
  message(SEND_ERROR "file-local symbols are exported")
endif()
message(STATUS "all imported symbols are exported")
