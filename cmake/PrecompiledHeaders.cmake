# Precompiled Qt, GoogleTest and standard headers. Parsing them is most of the compile time of a small
# source file of the sanitized build, and the test build compiles over a thousand such files.
# Only headers from outside this tree are precompiled: an edit of the tree's own headers must not
# rebuild a header that every source of a library sees.
option(ORVANTA_PCH "Precompile the Qt and GoogleTest headers of the libraries and test programs" ON)

# What a Qt library's sources include most. The headers that a source did not ask for only add names;
# none defines a macro the tree tests (no QT_* or GTEST_* switch is set or tested by the sources).
set(ORVANTA_PCH_LIBRARY_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <memory> <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QObject> <QPointer> <QString> <QStringList> <QVector>
  <QHBoxLayout> <QLabel> <QPushButton> <QVBoxLayout> <QWidget>)

set(ORVANTA_PCH_TEST_HEADERS ${ORVANTA_PCH_LIBRARY_HEADERS}
  <atomic> <map> <thread>
  <gtest/gtest.h>
  <QAction> <QApplication> <QCheckBox> <QImage> <QLineEdit> <QMainWindow> <QMenu> <QSignalSpy> <QTest>
  <QTimer>)

# orvanta_precompile_library_headers(<target>...)
# Each library gets a header of its own: a precompiled header is only taken by sources compiled with
# the same flags, and the libraries differ in their Qt modules (each one's QT_*_LIB definitions).
function(orvanta_precompile_library_headers)
  if(NOT ORVANTA_PCH)
    return()
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} PRIVATE ${ORVANTA_PCH_LIBRARY_HEADERS})
  endforeach()
endfunction()

function(_orvanta_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _orvanta_targets_under(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# orvanta_precompile_test_headers(<owner> <library> <directory>)
# Every test program under <directory> (an executable that links <library>, as <owner> does) takes the
# header precompiled once for <owner>. clang refuses a header precompiled with other code-generation
# options (-fPIC against an executable's -fPIE) and silently keeps a definition the using program
# lacks, so the owner is itself an executable that links nothing but that library: its definitions
# are the ones every test program has. A program with compile options beyond the owner's keeps parsing.
function(orvanta_precompile_test_headers owner library directory)
  if(NOT ORVANTA_PCH)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${ORVANTA_PCH_TEST_HEADERS})
  get_target_property(owner_options ${owner} COMPILE_OPTIONS)
  _orvanta_targets_under(${directory} targets)
  foreach(target ${targets})
    if(target STREQUAL owner)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT library IN_LIST libraries
        OR NOT "${options}" STREQUAL "${owner_options}")
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
