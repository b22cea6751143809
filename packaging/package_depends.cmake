# Read by cpack when it makes the Debian package: Depends from dpkg-shlibdeps over the programs
# (and the libraries they open on demand), Recommends what the window module needs beyond them and
# the on-demand libraries a program does without. PACKAGE_PROGRAMS, PACKAGE_WINDOW_MODULE,
# PACKAGE_ON_DEMAND_DEPENDS and PACKAGE_ON_DEMAND_RECOMMENDS are set by the includer.
cmake_policy(SET CMP0057 NEW)

# The shlibs:Depends of `files`, as dpkg-shlibdeps gives it (it wants a debian/control to read).
function(shlibs_depends files out)
  set(work "${CPACK_PACKAGE_DIRECTORY}/shlibdeps")
  file(MAKE_DIRECTORY "${work}/debian")
  file(WRITE "${work}/debian/control" "Source: circuit-teaching\n\nPackage: circuit-teaching\nArchitecture: any\n")
  set(arguments)
  foreach(file IN LISTS files)
    list(APPEND arguments "-e${file}")
  endforeach()
  execute_process(COMMAND dpkg-shlibdeps -O ${arguments} WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_VARIABLE errors)
  file(REMOVE_RECURSE "${work}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
  endif()
  string(REGEX REPLACE "^.*shlibs:Depends=" "" output "${output}")
  string(STRIP "${output}" output)
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  shlibs_depends("${PACKAGE_PROGRAMS}" programs)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${programs}, ${PACKAGE_ON_DEMAND_DEPENDS}")
  set(recommends "${PACKAGE_ON_DEMAND_RECOMMENDS}")
  if(PACKAGE_WINDOW_MODULE)
    shlibs_depends("${PACKAGE_WINDOW_MODULE}" module)
    # What the programs need already stays in Depends.
    string(REPLACE ", " ";" depends_list "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
    set(depends_names)
    foreach(entry IN LISTS depends_list)
      string(REGEX REPLACE " .*" "" name "${entry}")
      list(APPEND depends_names "${name}")
    endforeach()
    string(REPLACE ", " ";" module_list "${module}")
    foreach(entry IN LISTS module_list)
      string(REGEX REPLACE " .*" "" name "${entry}")
      if(NOT name IN_LIST depends_names)
        list(APPEND recommends "${entry}")
      endif()
    endforeach()
  endif()
  list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
endif()
