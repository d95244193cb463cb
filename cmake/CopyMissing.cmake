# Copies each file of SOURCE into DEST where DEST has no file of that name:
# a rebuild never replaces a model the program saved next to itself.
file(GLOB _files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(f ${_files})
  if(NOT IS_DIRECTORY ${SOURCE}/${f} AND NOT EXISTS ${DEST}/${f})
    file(COPY ${SOURCE}/${f} DESTINATION ${DEST})
  endif()
endforeach()
