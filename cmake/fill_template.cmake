# Fills a template with what describe_program (programs/) wrote of a program, at build time:
# cmake -DDESCRIPTION_FILE=... -DTEMPLATE=... -DOUTPUT=... [-DBATCH=... -DBATCH_RU=...] [-DNAME=...]
# -P fill_template.cmake. Every -D is a variable of the template too; BATCH and BATCH_RU name the
# files of a manual page's lines of the batch options (BATCH_OPTIONS, BATCH_OPTIONS_RU),
# PAGE_STYLE_FILE and PAGE_SCRIPT_FILE those of a web page's style and script (PAGE_STYLE,
# PAGE_SCRIPT).
include("${DESCRIPTION_FILE}")
if(DEFINED BATCH)
  file(READ "${BATCH}" BATCH_OPTIONS)
endif()
if(DEFINED PAGE_STYLE_FILE)
  file(READ "${PAGE_STYLE_FILE}" PAGE_STYLE)
endif()
if(DEFINED PAGE_SCRIPT_FILE)
  file(READ "${PAGE_SCRIPT_FILE}" PAGE_SCRIPT)
endif()
if(DEFINED BATCH_RU)
  file(READ "${BATCH_RU}" BATCH_OPTIONS_RU)
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
