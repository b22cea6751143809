# Fills a template with what describe_program (programs/) wrote of a program, at build time:
# cmake -DDESCRIPTION_FILE=... -DTEMPLATE=... -DOUTPUT=... [-DBATCH=... -DBATCH_RU=...] [-DNAME=...]
# -P fill_template.cmake. Every -D is a variable of the template too; BATCH and BATCH_RU name the
# files of a manual page's lines of the batch options (BATCH_OPTIONS, BATCH_OPTIONS_RU),
# PAGE_STYLE_FILE and PAGE_SCRIPT_FILE those of a web page's style and script (PAGE_STYLE,
# PAGE_SCRIPT), OPENING_PICTURE_RU_FILE and _EN_FILE its opening pictures (below).
include("${DESCRIPTION_FILE}")
if(DEFINED BATCH)
  file(READ "${BATCH}" BATCH_OPTIONS)
endif()
# A page's style and script, written into it: text that would end the element early or open an
# HTML comment in it stops the build.
function(read_page_part file variable ending)
  file(READ "${file}" text)
  string(TOLOWER "${text}" lower)
  foreach(marker "</${ending}" "<!--")
    string(FIND "${lower}" "${marker}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} holds ${marker}, which cannot stand inside a page's <${ending}>")
    endif()
  endforeach()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
if(DEFINED PAGE_STYLE_FILE)
  read_page_part("${PAGE_STYLE_FILE}" PAGE_STYLE style)
endif()
if(DEFINED PAGE_SCRIPT_FILE)
  read_page_part("${PAGE_SCRIPT_FILE}" PAGE_SCRIPT script)
endif()
# A web page's opening pictures (OPENING_PICTURE_RU_FILE, _EN_FILE: PNG files), in base64 for the
# page's data: addresses (OPENING_PICTURE_RU, OPENING_PICTURE_EN).
foreach(language RU EN)
  if(DEFINED OPENING_PICTURE_${language}_FILE)
    execute_process(COMMAND base64 -w0 "${OPENING_PICTURE_${language}_FILE}"
                    OUTPUT_VARIABLE OPENING_PICTURE_${language} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot encode ${OPENING_PICTURE_${language}_FILE} in base64")
    endif()
  endif()
endforeach()
if(DEFINED BATCH_RU)
  file(READ "${BATCH_RU}" BATCH_OPTIONS_RU)
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
