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
  "str::casecompare(char const*, char const*)"
  "kav::text::base64Encode[abi:cxx11](std::basic_string_view<char, std::char_traits<char> >, kav::text::Base64Padding)"
  "kav::text::base64Decode(std::basic_string_view<char, std::char_traits<char> >, kav::text::Base64Padding, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
  "kav::filesystem::replaceFile(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, std::function<bool (std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&)> const&)"
  "kav::filesystem::replaceFileContent(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, std::basic_string_view<char, std::char_traits<char> >)")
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
