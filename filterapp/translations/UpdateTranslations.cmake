# cmake -DDATA_TEXTS=<kav_data_texts> -DLUPDATE=<lupdate> -DPROGRAM_ROOT=<filterapp folder>
#       -DTS_FOLDER=<folder of the .ts files> -DWORK_FOLDER=<folder> -P UpdateTranslations.cmake
#
# Brings every text of the program into the translation files KavCollection_*.ts of TS_FOLDER:
# the texts of its C++ and QML code (every program folder but the tests and benchmarks) and the
# texts of its data files, which kav_data_texts writes as WORK_FOLDER/DataTexts.cpp. New texts
# arrive unfinished; texts the program no longer has are dropped. No source locations are kept,
# so that a change of code alone changes no translation file.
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

file(GLOB ts_files ${TS_FOLDER}/KavCollection_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no KavCollection_*.ts in ${TS_FOLDER}")
endif()
execute_process(COMMAND ${LUPDATE} -I ${PROGRAM_ROOT} -locations none -no-obsolete
                        ${sources} ${data_texts} -ts ${ts_files}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
