# cmake -DDATA_TEXTS=<kav_data_texts> -DLUPDATE=<lupdate> -DPROGRAM_ROOT=<filterapp folder>
#       -DTS_FOLDER=<folder of the .ts files> -DWORK_FOLDER=<folder> -P UpdateTranslations.cmake
#
# Brings every text of the program into the translation files KavCollection_<code>.ts of
# TS_FOLDER, one for each language of the table (res/translations/languages.tsv); a language
# without its file yet gets a new one. The texts are those of the program's C++ and QML code
# (every program folder but the tests and benchmarks) and of its data files, which kav_data_texts
# writes as WORK_FOLDER/DataTexts.cpp. New texts arrive unfinished; texts the program no longer
# has are dropped. No source locations are kept, so that a change of code alone changes no
# translation file.
cmake_minimum_required(VERSION 3.25)
foreach(variable DATA_TEXTS LUPDATE PROGRAM_ROOT TS_FOLDER WORK_FOLDER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "UpdateTranslations.cmake needs -D${variable}=…")
  endif()
endforeach()

set(data_texts ${WORK_FOLDER}/DataTexts.cpp)
execute_process(COMMAND ${DATA_TEXTS} ${PROGRAM_ROOT}/res ${data_texts}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kav_data_texts failed (${status})")
endif()

set(sources)
file(GLOB entries LIST_DIRECTORIES true ${PROGRAM_ROOT}/*)
foreach(entry IN LISTS entries)
  get_filename_component(name ${entry} NAME)
  if(IS_DIRECTORY ${entry} AND NOT name MATCHES "^(tests|benchmarks)$")
    list(APPEND sources ${entry})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/LanguageTable.cmake)
kav_read_language_table(${PROGRAM_ROOT}/res/translations/languages.tsv)
set(ts_files)
foreach(code locale IN ZIP_LISTS KAV_LANGUAGE_CODES KAV_LANGUAGE_LOCALES)
  set(ts_file ${TS_FOLDER}/KavCollection_${code}.ts)
  if(NOT EXISTS ${ts_file})
    message(STATUS "New translation file ${ts_file}")
    file(WRITE ${ts_file} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"${locale}\">\n</TS>\n")
  endif()
  list(APPEND ts_files ${ts_file})
endforeach()
execute_process(COMMAND ${LUPDATE} -I ${PROGRAM_ROOT} -locations none -no-obsolete
                        ${sources} ${data_texts} -ts ${ts_files}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
