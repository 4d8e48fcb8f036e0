# Finds the JDK the native side is built against: javac for the Java classes
# of java/, jni.h for the bridge and libjvm for the programs that host a VM.
# Included by every directory that needs one of them; results of find_package
# are per directory, the JDK location is cached once.

find_package(Java 17 REQUIRED COMPONENTS Development)

# Debian installs the JDK without a default-java link when only the versioned
# package is present; FindJNI then looks in the wrong places. The JDK that
# compiles the Java classes is the one whose headers and VM we use.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  get_filename_component(_morvik_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_morvik_jdk_bin "${_morvik_javac}" DIRECTORY)
  get_filename_component(_morvik_jdk "${_morvik_jdk_bin}" DIRECTORY)
  set(JAVA_HOME "${_morvik_jdk}" CACHE PATH "JDK used for the Java side and the JNI headers")
endif()

if(MORVIK_JVM AND NOT CMAKE_CROSSCOMPILING)
  find_package(JNI REQUIRED COMPONENTS JVM)
else()
  # jni.h describes the target's VM as well: the JDK's headers serve any
  # architecture, its libjvm only the build machine's.
  set(JNI_INCLUDE_DIRS ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)
  # A cross build links the target's own VM, found by its absolute path at
  # run time as the build machine's is.
  if(MORVIK_JVM AND NOT TARGET JNI::JVM)
    add_library(JNI::JVM SHARED IMPORTED GLOBAL)
    set_target_properties(JNI::JVM PROPERTIES
      IMPORTED_LOCATION "${MORVIK_TARGET_JAVA_HOME}/lib/server/libjvm.so"
      INTERFACE_INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}")
  endif()
endif()
